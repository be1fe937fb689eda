#pragma once

#include "scene/formation/BookUIBase.h"

namespace vyx {

class ColorTextField;

/// A book icon with one figure of the book, chosen by a sort key, and the mark of a book that stands in the deck.
class InventoryBookUI : public BookUIBase {
public:
  InventoryBookUI(const Ref<Sprite>& display, PressListener::Report callback);

  /// Shows the figure of the key kept from the last sort.
  void setBookInfo(const Ref<BookData>& book) override;
  /// After a sort: keeps the key and loads its mark.
  void setBookInfoBySort(const Ref<BookData>& book, std::int32_t sortType);
  void init();
  void setUsed(bool used);
  void startDrag() override;

protected:
  /// The icon and the level; the sub slots show no other figure.
  void showIcon(const Ref<BookData>& book);
  void showFigure();

  Ref<Image> icon_;
  Ref<ColorTextField> levelNum_;
  Ref<ColorTextField> statusNum_;
  Ref<ColorTextField> name_;
  Ref<Image> statusImage_;
  Ref<DisplayObject> used_;
  Ref<BookData> book_;
  std::int32_t sortType_ = 0;
};

}  // namespace vyx
