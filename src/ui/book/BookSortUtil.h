#pragma once

#include <string>
#include <vector>

#include "protocol/records/BookRecords.h"

namespace vyx {

/// The one order and job filter of owned-book lists.
class BookSortUtil {
public:
  static constexpr std::int32_t SORTTYPE_RARITY = 0;
  static constexpr std::int32_t SORTTYPE_JOB = 1;
  static constexpr std::int32_t SORTTYPE_LEVEL = 2;
  static constexpr std::int32_t SORTTYPE_NAME = 3;
  static constexpr std::int32_t SORTTYPE_HP = 4;
  static constexpr std::int32_t SORTTYPE_ATK = 5;
  static constexpr std::int32_t SORTTYPE_DEF = 6;
  static constexpr std::int32_t SORTTYPE_MND = 7;
  static constexpr std::int32_t SORTTYPE_PP = 8;
  static constexpr std::int32_t SORTTYPE_UNIQUEKEY = 9;
  static constexpr std::int32_t SORTTYPE_MAX = 10;
  /// The keys by which a tile shows the book's level: rarity, job and level.
  static constexpr std::int32_t SORT_DISPLAY_LEVEL_ICON_MASK = 7;

  static constexpr std::int32_t ORDER_ASCENDING = 1;
  static constexpr std::int32_t ORDER_DESCENDING = 2;

  static constexpr std::int32_t FILTER_BRAVE = 1;
  static constexpr std::int32_t FILTER_LOVE = 2;
  static constexpr std::int32_t FILTER_LOGIC = 4;
  static constexpr std::int32_t FILTER_STRANGE = 8;
  static constexpr std::int32_t FILTER_ALL = 15;

  using BookList = std::vector<Ref<BookData>>;

  /// Keeps, in order, the books that pass the filter. Ties on the key fall to the other keys in their order, the
  /// unique key last, so the order is total; descending reverses every key, ties included. A book without a definition
  /// sorts as one whose values are all 0.
  static void processSort(BookList& books, bool descending, std::int32_t filter, std::int32_t key);
  /// Empties the scratch records that every sort reuses.
  static void dispose();

  static bool showsLevel(std::int32_t key) { return key >= 0 && (SORT_DISPLAY_LEVEL_ICON_MASK >> key & 1) != 0; }
  /// The figure that a tile shows for a key from 4 to 8, and the name of its mark ("hp", "atk", ...).
  static std::int32_t statusValue(const BookData& book, std::int32_t key);
  static std::string statusMark(std::int32_t key);
  /// A name of six or more characters shows its first four and "...".
  static std::string shortName(const std::string& name);
};

}  // namespace vyx
