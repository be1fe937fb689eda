#include <gmock/gmock.h>

#include "support/data/TestData.h"
#include "support/platform/host/HostTest.h"
#include "ui/book/BookSortUtil.h"

namespace vyx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Sort = BookSortUtil;

// Book 1 is a brave rarity-2 "Bestiary", 2 a logic rarity-3 "Atlas", 3 a rarity-3 "Codex" of every job, 4 one of no
// job.
constexpr std::string_view MASTER = R"({"bookMap": {
  "1": {"id": 1, "name": "Bestiary", "job": 0, "jobBits": 1, "rarity": 2},
  "2": {"id": 2, "name": "Atlas", "job": 2, "jobBits": 4, "rarity": 3},
  "3": {"id": 3, "name": "Codex", "job": 2, "jobBits": -1, "rarity": 3},
  "4": {"id": 4, "name": "Blank", "job": 0, "jobBits": 0, "rarity": 0}}})";

Ref<BookData> book(std::int32_t key, std::int32_t bookId, std::int32_t level, std::int32_t hp = 100) {
  auto made = make<BookData>();
  made->uniqueKey = key;
  made->bookId = bookId;
  made->level = level;
  made->status = make<StatusParam>();
  made->status->maxHp = hp;
  return made;
}

std::vector<std::int32_t> keysOf(const Sort::BookList& books) {
  std::vector<std::int32_t> keys;
  for (const auto& owned : books) keys.push_back(owned->uniqueKey);
  return keys;
}

class BookSortTest : public HostTest {
protected:
  BookSortTest() { useMasterData(MASTER); }

  std::vector<std::int32_t> sorted(bool descending, std::int32_t filter, std::int32_t key) {
    Sort::BookList books = library;
    Sort::processSort(books, descending, filter, key);
    return keysOf(books);
  }

  // Keys 10 and 11 are two copies of one book alike in all but their key.
  Sort::BookList library{book(10, 2, 5), book(11, 2, 5), book(12, 1, 5), book(13, 3, 7), book(14, 4, 5, 50)};
};

TEST_F(BookSortTest, BreaksTiesByTheOtherKeysInTheirOrderAndReversesThemAll) {
  // Level 5 for four books: then rarity high first (Atlas twice), then job high first, then the name, the unique key.
  EXPECT_THAT(sorted(true, Sort::FILTER_ALL, Sort::SORTTYPE_LEVEL), ElementsAre(13, 11, 10, 12, 14));
  EXPECT_THAT(sorted(false, Sort::FILTER_ALL, Sort::SORTTYPE_LEVEL), ElementsAre(14, 12, 10, 11, 13));
  // Names run in ascending order when descending.
  EXPECT_THAT(sorted(true, Sort::FILTER_ALL, Sort::SORTTYPE_NAME), ElementsAre(11, 10, 12, 14, 13));
  EXPECT_THAT(sorted(true, Sort::FILTER_ALL, Sort::SORTTYPE_HP), ElementsAre(13, 11, 10, 12, 14));
  EXPECT_THAT(sorted(true, Sort::FILTER_ALL, Sort::SORTTYPE_UNIQUEKEY), ElementsAre(14, 13, 12, 11, 10));
}

TEST_F(BookSortTest, FiltersByJobBits) {
  EXPECT_THAT(sorted(true, Sort::FILTER_BRAVE, Sort::SORTTYPE_UNIQUEKEY), ElementsAre(13, 12));
  EXPECT_THAT(sorted(true, Sort::FILTER_LOGIC | Sort::FILTER_LOVE, Sort::SORTTYPE_UNIQUEKEY), ElementsAre(13, 11, 10));
  EXPECT_THAT(sorted(true, 0, Sort::SORTTYPE_UNIQUEKEY), IsEmpty());
  // All keeps even a book of no job.
  EXPECT_EQ(sorted(true, Sort::FILTER_ALL, Sort::SORTTYPE_UNIQUEKEY).size(), 5U);
}

TEST_F(BookSortTest, AShorterListAfterALongerSortsOnlyItsOwnBooks) {
  sorted(true, Sort::FILTER_ALL, Sort::SORTTYPE_LEVEL);
  Sort::BookList few{library[2], library[0]};
  Sort::processSort(few, false, Sort::FILTER_ALL, Sort::SORTTYPE_RARITY);
  EXPECT_THAT(keysOf(few), ElementsAre(12, 10));
  Sort::dispose();
  Sort::BookList none;
  Sort::processSort(none, true, Sort::FILTER_ALL, Sort::SORTTYPE_LEVEL);
  EXPECT_THAT(none, IsEmpty());
}

TEST_F(BookSortTest, ShortensNamesOfSixCharactersOrMore) {
  EXPECT_EQ(Sort::shortName("Atlas"), "Atlas");
  EXPECT_EQ(Sort::shortName("Atlases"), "Atla...");
  EXPECT_EQ(Sort::shortName("図書館の本だ"), "図書館の...");
}

}  // namespace
}  // namespace vyx
