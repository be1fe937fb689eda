/*
 * Orders lists of owned books by a chosen key, filters them by job, and supplies the figure, mark
 * and shortened name that go with a book. processSort copies the compared values of each book into
 * shared scratch records, sorts pointers to those records and rebuilds the caller's list from
 * them. The records keep their references to the books until a later sort replaces them or dispose
 * clears them.
 */
#include "ui/book/BookSortUtil.h"

#include <algorithm>
#include <array>

#include "base/Utf.h"
#include "data/master/GameSetting.h"

namespace vyx {
namespace {

/// The values of one book that the keys compare.
struct CompareData {
  std::int32_t uniqueKey = 0;
  std::int32_t level = 0;
  std::int32_t pp = 0;
  std::int32_t job = 0;
  std::int32_t jobBits = 0;
  std::int32_t hp = 0;
  std::int32_t atk = 0;
  std::int32_t def = 0;
  std::int32_t mnd = 0;
  std::int32_t rarity = 0;
  std::u16string name;
  Ref<BookData> book;

  // Must assign every field, because the record may still hold another book from an earlier sort.
  // Without a definition, rarity, job, job bits and name fall back to zero or empty, while level,
  // pp and the status figures still come from the owned book.
  void setup(const Ref<BookData>& owned) {
    book = owned;
    const Ref<BookDef> definition = GameSetting::getBook(owned->bookId);
    uniqueKey = owned->uniqueKey;
    level = owned->level;
    pp = owned->unlockPoint;
    job = definition ? definition->job : 0;
    jobBits = definition ? definition->jobBits : 0;
    const StatusParam none;
    const StatusParam& status = owned->status ? *owned->status : none;
    hp = status.maxHp;
    atk = status.atk;
    def = status.def;
    mnd = status.mnd;
    rarity = definition ? definition->rarity : 0;
    name = definition ? utf::toUtf16(definition->name) : std::u16string();
  }
};

// Compares rather than subtracts, since a difference of two 32-bit values can overflow.
int compareNumbers(std::int32_t a, std::int32_t b) {
  return a < b ? -1 : a > b ? 1 : 0;
}

using Compare = int (*)(const CompareData&, const CompareData&);

// By key. The name runs opposite to the figures: a lower name counts as the greater.
constexpr std::array<Compare, BookSortUtil::SORTTYPE_MAX> COMPARISONS{
    [](const CompareData& a, const CompareData& b) { return compareNumbers(a.rarity, b.rarity); },
    [](const CompareData& a, const CompareData& b) { return compareNumbers(a.job, b.job); },
    [](const CompareData& a, const CompareData& b) { return compareNumbers(a.level, b.level); },
    [](const CompareData& a, const CompareData& b) { return a.name == b.name  ? 0
                                                            : a.name < b.name ? 1
                                                                              : -1; },
    [](const CompareData& a, const CompareData& b) { return compareNumbers(a.hp, b.hp); },
    [](const CompareData& a, const CompareData& b) { return compareNumbers(a.atk, b.atk); },
    [](const CompareData& a, const CompareData& b) { return compareNumbers(a.def, b.def); },
    [](const CompareData& a, const CompareData& b) { return compareNumbers(a.mnd, b.mnd); },
    [](const CompareData& a, const CompareData& b) { return compareNumbers(a.pp, b.pp); },
    [](const CompareData& a, const CompareData& b) { return compareNumbers(a.uniqueKey, b.uniqueKey); },
};

/// Shared by every sort, and grown only where a longer list needs it.
std::vector<CompareData>& compareListData() {
  return runLong<std::vector<CompareData>>();
}

}  // namespace

void BookSortUtil::processSort(BookList& books, bool descending, std::int32_t filter, std::int32_t key) {
  std::vector<CompareData>& records = compareListData();
  records.resize(books.size());
  for (std::size_t i = 0; i < books.size(); ++i) records[i].setup(books[i]);

  std::array<Compare, SORTTYPE_MAX> chain{};
  std::size_t length = 0;
  // The chosen key goes first and the others follow in their order: key 4 gives 4, 0, 1, 2, 3, 5,
  // 6, 7, 8, 9. A key out of range gives plain 0 to 9, so rarity leads.
  if (key >= 0 && key < SORTTYPE_MAX) chain[length++] = COMPARISONS[key];
  for (std::int32_t other = 0; other < SORTTYPE_MAX; ++other) {
    if (other != key) chain[length++] = COMPARISONS[other];
  }
  const auto before = [&](const CompareData& a, const CompareData& b) {
    for (std::size_t i = 0; i < length; ++i) {
      // Descending swaps the arguments: for levels 5 and 9 it compares 9 with 5, gets 1, and so 5
      // does not come first. As the name comparison is reversed, names run from A to Z in
      // descending order and from Z to A in ascending order.
      const int result = descending ? chain[i](b, a) : chain[i](a, b);
      if (result != 0) return result < 0;
    }
    // Records equal in all keys must yield false, as the sort requires a strict ordering.
    return false;
  };
  // Sorting pointers avoids moving whole records with their strings. They stay valid because the
  // records are not resized before the list is rebuilt.
  std::vector<const CompareData*> order;
  order.reserve(records.size());
  for (const CompareData& record : records) order.push_back(&record);
  std::ranges::sort(order, [&](const CompareData* a, const CompareData* b) { return before(*a, *b); });

  // The records hold their own references, so the books outlive this clearing.
  books.clear();
  for (const CompareData* record : order) {
    // Filter 5 keeps a book with job bits 4 and drops one with 2. A book with job bits 0 passes
    // only under FILTER_ALL.
    if (filter == FILTER_ALL || (filter & record->jobBits) != 0) books.push_back(record->book);
  }
}

void BookSortUtil::dispose() {
  compareListData().clear();
}

std::int32_t BookSortUtil::statusValue(const BookData& book, std::int32_t key) {
  // pp lies on the book itself, so it is read before the check for a missing status.
  if (key == SORTTYPE_PP) return book.unlockPoint;
  if (!book.status) return 0;
  switch (key) {
    case SORTTYPE_HP: return book.status->maxHp;
    case SORTTYPE_ATK: return book.status->atk;
    case SORTTYPE_DEF: return book.status->def;
    case SORTTYPE_MND: return book.status->mnd;
    default: return book.level;
  }
}

std::string BookSortUtil::statusMark(std::int32_t key) {
  switch (key) {
    case SORTTYPE_HP: return "hp";
    case SORTTYPE_ATK: return "atk";
    case SORTTYPE_DEF: return "def";
    case SORTTYPE_MND: return "mnd";
    case SORTTYPE_PP: return "pp";
    default: return "lv";
  }
}

std::string BookSortUtil::shortName(const std::string& name) {
  constexpr std::size_t SHORTENED_FROM = 6;
  constexpr std::size_t KEPT = 4;
  // Length is counted in UTF-16 units, not bytes: "Robin", with five, stays whole, while "Merlin",
  // with six, becomes "Merl...".
  if (utf::length16(name) < SHORTENED_FROM) return name;
  return std::string(utf::substr16(name, 0, KEPT)) + "...";
}

}  // namespace vyx
