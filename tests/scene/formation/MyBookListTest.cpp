/*
 * Checks how a list of owned books is split into pages, sorted, filtered and marked as editable.
 * The list is built from book records whose master data decides the deck they can join. A sorted
 * or filtered order is made outside the list, on what getSortBookDataList returns, and takes
 * effect once it is passed to applySortedBook.
 */
#include <gmock/gmock.h>

#include "scene/formation/MyBookList.h"
#include "support/data/TestData.h"
#include "support/platform/host/HostTest.h"

namespace vyx {
namespace {

// Book 1 joins the knight's deck only, book 2 the healer's only.
constexpr std::string_view MASTER = R"({"bookMap": {
  "1": {"id": 1, "name": "Bestiary", "job": 0, "jobBits": 1, "rarity": 1},
  "2": {"id": 2, "name": "Atlas", "job": 1, "jobBits": 2, "rarity": 1}}})";

class MyBookListTest : public HostTest {
protected:
  MyBookListTest() { useMasterData(MASTER); }

  /// Books with keys 1 to `count`, the knight's first; the level rises with the key.
  static BookSortUtil::BookList books(int count, int knights) {
    BookSortUtil::BookList made;
    for (int key = 1; key <= count; ++key) {
      auto book = make<BookData>();
      book->uniqueKey = key;
      book->bookId = key <= knights ? 1 : 2;
      book->level = key;
      made.push_back(book);
    }
    return made;
  }

  // Counts the filled places of the current page; a place past the last book gives an empty
  // reference, so a short page counts less than DISPLAY_BOOKS_NUM.
  static int shownOnPage(const MyBookList& list) {
    int shown = 0;
    for (int i = 0; i < MyBookList::DISPLAY_BOOKS_NUM; ++i) shown += list.getDisplayBook(i) ? 1 : 0;
    return shown;
  }
};

TEST_F(MyBookListTest, PagesHoldFifteenBooksAndTheLastTheRest) {
  struct Case {
    int books;
    int lastPage;
    int onLastPage;
  };
  // totalPage is the index of the last page, not a number of pages: 15 books give 0, 16 give 1 and
  // 31 give 2. No books at all still leave page 0.
  for (const Case& it : {Case{0, 0, 0}, {1, 0, 1}, {15, 0, 15}, {16, 1, 1}, {31, 2, 1}}) {
    SCOPED_TRACE(it.books);
    MyBookList list(books(it.books, it.books));
    EXPECT_EQ(list.totalPage(), it.lastPage);
    EXPECT_FALSE(list.canTurnPage(false));
    EXPECT_EQ(list.canTurnPage(true), it.lastPage > 0);
    while (list.turnPage(true)) {
    }
    EXPECT_EQ(list.currentPage(), it.lastPage);
    EXPECT_EQ(shownOnPage(list), it.onLastPage);
    // Past the end the page stays.
    EXPECT_FALSE(list.turnPage(true));
    EXPECT_EQ(list.currentPage(), it.lastPage);
  }
}

TEST_F(MyBookListTest, ShowsTheHighestLevelFirstAndAFilteredOrderFromItsFirstPage) {
  MyBookList list(books(20, 10));
  EXPECT_EQ(list.getDisplayBook(0)->uniqueKey, 20);
  list.turnPage(true);
  // The first page holds keys 20 to 6 and the second 5 to 1, so the lowest key stands at place 4.
  EXPECT_EQ(list.getDisplayBook(4)->uniqueKey, 1);

  // The healer's books only: one page of ten, and the owned count stays.
  BookSortUtil::BookList healers = list.getSortBookDataList();
  BookSortUtil::processSort(healers, false, BookSortUtil::FILTER_LOVE, BookSortUtil::SORTTYPE_LEVEL);
  list.applySortedBook(healers);
  EXPECT_EQ(list.currentPage(), 0);
  EXPECT_EQ(list.totalPage(), 0);
  EXPECT_EQ(shownOnPage(list), 10);
  // Keys 11 to 20 are the healer's. With false as the second argument of processSort the lowest
  // level leads, unlike the order the list starts with.
  EXPECT_EQ(list.getDisplayBook(0)->uniqueKey, 11);
  EXPECT_EQ(list.getBookNum(), 20);

  // A filter that keeps nothing leaves one empty page.
  BookSortUtil::BookList none = list.getSortBookDataList();
  BookSortUtil::processSort(none, true, 0, BookSortUtil::SORTTYPE_LEVEL);
  list.applySortedBook(none);
  EXPECT_EQ(list.totalPage(), 0);
  EXPECT_EQ(shownOnPage(list), 0);
}

TEST_F(MyBookListTest, AKeyThatIsNotHeldIsNeitherEditableNorFound) {
  MyBookList list(books(3, 3));
  list.setUnEditable(2);
  EXPECT_FALSE(list.isBookEditable(2));
  EXPECT_TRUE(list.isBookEditable(3));
  // Key 9 was never marked; it is refused because no book has it.
  EXPECT_FALSE(list.isBookEditable(9));
  EXPECT_FALSE(list.getBookData(9));
  list.initEditable();
  EXPECT_TRUE(list.isBookEditable(2));
}

}  // namespace
}  // namespace vyx
