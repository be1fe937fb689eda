/*
 * Keeps the owned books in entries that are filled once, and shows them through a separate list of
 * pointers cut into pages. A new sort or filter replaces that list and returns to the first page,
 * while the editable flags stay with the entries.
 */
#include "scene/formation/MyBookList.h"

#include <algorithm>

namespace vyx {

MyBookList::MyBookList(const BookSortUtil::BookList& books) : sorted_(books) {
  entries_.reserve(books.size());
  for (const auto& book : books) entries_.push_back({book, true});
  BookSortUtil::processSort(sorted_, true, BookSortUtil::FILTER_ALL, BookSortUtil::SORTTYPE_LEVEL);
  applySortedBook(sorted_);
}

bool MyBookList::turnPage(bool next) {
  if (!canTurnPage(next)) return false;
  currentPage_ += next ? 1 : -1;
  fillPage();
  return true;
}

Ref<BookData> MyBookList::getBookData(std::int32_t key) const {
  const Entry* entry = find(key);
  return entry ? entry->book : nullptr;
}

bool MyBookList::isBookEditable(std::int32_t key) const {
  const Entry* entry = find(key);
  return entry && entry->editable;
}

void MyBookList::initEditable() {
  for (Entry& entry : entries_) entry.editable = true;
}

// The pointers lead into `entries_`, which must not grow or shrink after the constructor, or they
// would dangle.
void MyBookList::applySortedBook(const BookSortUtil::BookList& list) {
  display_.clear();
  for (const auto& book : list) {
    if (const Entry* entry = book ? find(book->uniqueKey) : nullptr) display_.push_back(entry);
  }
  // The last page's index, not a count: 15 books give 14 / 15 = 0, 16 give 15 / 15 = 1.
  totalPage_ = display_.empty() ? 0 : (static_cast<int>(display_.size()) - 1) / DISPLAY_BOOKS_NUM;
  currentPage_ = 0;
  fillPage();
}

const MyBookList::Entry* MyBookList::find(std::int32_t key) const {
  const auto found = std::ranges::find_if(entries_, [key](const Entry& entry) { return entry.book->uniqueKey == key; });
  return found == entries_.end() ? nullptr : &*found;
}

void MyBookList::setFlag(std::int32_t key, bool editable) {
  for (Entry& entry : entries_) {
    if (entry.book->uniqueKey == key) entry.editable = editable;
  }
}

void MyBookList::fillPage() {
  for (int i = 0; i < DISPLAY_BOOKS_NUM; ++i) {
    // On page 1, `i` = 2 is position 17. Places past the end are set to null, so no book of the
    // former page remains.
    const std::size_t position = static_cast<std::size_t>(currentPage_) * DISPLAY_BOOKS_NUM + i;
    pageBooks_[i] = position < display_.size() ? display_[position]->book : nullptr;
  }
}

}  // namespace vyx
