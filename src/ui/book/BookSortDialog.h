#pragma once

#include <array>

#include "ui/LayoutDialog.h"
#include "ui/book/BookSortUtil.h"

namespace vyx {

class ColorTextField;
class ContainerButton;
class ToggleButton;
class ToggleGroup;

/// The choice of a book list's order: a key, a direction and the jobs to show.
class BookSortDialog : public LayoutDialog {
public:
  /// On OK the key and the list given, sorted and filtered; on cancel -1 and null.
  using SortCallback = Callback<void(std::int32_t, const BookSortUtil::BookList*)>;

  /// Works on the choice stored on the device, and stores the new one.
  static Ref<BookSortDialog> show(BookSortUtil::BookList books, SortCallback callback);
  /// Starts from the given choice and stores nothing.
  static Ref<BookSortDialog> showAtDeckEdit(BookSortUtil::BookList books, std::int32_t order, std::int32_t filter,
                                            std::int32_t key, SortCallback callback);

  BookSortDialog(BookSortUtil::BookList books, SortCallback callback, bool fromDeckEdit);

  std::int32_t sortOrder() const { return order_; }
  std::int32_t sortFilter() const { return filter_; }
  std::int32_t sortCategory() const { return key_; }

protected:
  void bindLayout(const BuiltLayout& layout) override;
  void addedToContainer() override;
  void onDispose() override;

private:
  void apply(std::int32_t order, std::int32_t filter, std::int32_t key);
  void setOrder(std::int32_t order);
  void setFilter(std::int32_t filter);
  void selectKey(int index);
  void onKeyChange();
  void flipFilter(int index);
  void ok();
  void cancel();
  void hideAndPop();

  BookSortUtil::BookList books_;
  SortCallback callback_;
  const bool fromDeckEdit_;
  std::int32_t order_ = -1;
  std::int32_t filter_ = 0;
  std::int32_t key_ = -1;
  int currentSelectSortIndex_ = -1;
  bool closing_ = false;
  std::array<Ref<ToggleButton>, BookSortUtil::SORTTYPE_MAX> sortButtonList_;
  std::array<Ref<ColorTextField>, BookSortUtil::SORTTYPE_MAX> sortTextList_;
  Ref<ColorTextField> orderText_;
  std::array<Ref<ToggleButton>, 4> filterToggles_;
  Ref<ToggleGroup> keyGroup_;
};

}  // namespace vyx
