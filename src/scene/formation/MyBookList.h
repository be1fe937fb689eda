#pragma once

#include <array>
#include <vector>

#include "ui/book/BookSortUtil.h"

namespace vyx {

/// The owned books behind the deck editor's inventory: which of them may be dragged, their display order and the
/// page on show.
class MyBookList {
public:
  static constexpr int DISPLAY_BOOKS_NUM = 15;

  /// Sorts the books descending by level, every job shown.
  explicit MyBookList(const BookSortUtil::BookList& books);

  bool canTurnPage(bool next) const { return next ? currentPage_ < totalPage_ : currentPage_ > 0; }
  /// False, with the page unchanged, past either end.
  bool turnPage(bool next);
  /// Null where the display order ends.
  const Ref<BookData>& getDisplayBook(int index) const { return pageBooks_.at(index); }

  Ref<BookData> getBookData(std::int32_t key) const;
  int getBookNum() const { return static_cast<int>(entries_.size()); }
  /// False for a key that is not held.
  bool isBookEditable(std::int32_t key) const;
  void initEditable();
  void setEditable(std::int32_t key) { setFlag(key, true); }
  void setUnEditable(std::int32_t key) { setFlag(key, false); }
  int currentPage() const { return currentPage_; }
  /// The index of the last page.
  int totalPage() const { return totalPage_; }
  /// A copy of the books as sorted at construction.
  BookSortUtil::BookList getSortBookDataList() const { return sorted_; }
  /// The display order becomes that of the list, leaving out books not held; the first page is shown.
  void applySortedBook(const BookSortUtil::BookList& list);

private:
  struct Entry {
    Ref<BookData> book;
    bool editable = true;
  };

  const Entry* find(std::int32_t key) const;
  void setFlag(std::int32_t key, bool editable);
  void fillPage();

  std::vector<Entry> entries_;
  BookSortUtil::BookList sorted_;
  std::vector<const Entry*> display_;
  std::array<Ref<BookData>, DISPLAY_BOOKS_NUM> pageBooks_;
  int currentPage_ = 0;
  int totalPage_ = 0;
};

}  // namespace vyx
