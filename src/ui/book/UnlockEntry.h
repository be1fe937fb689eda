#pragma once

#include "protocol/records/BookRecords.h"
#include "protocol/records/ItemRecords.h"

namespace vyx {

/// One unlock step of a book, as the unlock list shows it.
struct UnlockEntry {
  // Bit n of `filterFlags` puts the entry under filter or state n.
  static constexpr int FILTER_ALL = 1;
  static constexpr int FILTER_POSSIBLE = 2;
  static constexpr int FILTER_UNLOCKED = 3;
  static constexpr int FILTER_LEVEL_CONDITION = 4;
  static constexpr int FILTER_UNLOCKED_CONDITION = 5;
  static constexpr int FILTER_PP_SHORTAGE = 6;
  static constexpr int FILTER_GM_SHORTAGE = 7;
  static constexpr std::int32_t FILTER_UNPOSSIBLE_MASK = 248;
  static constexpr std::int32_t FILTER_PP_GM_SHORTAGE_MASK = 192;
  static constexpr std::int32_t LOCKED_MASK = 1 << FILTER_LEVEL_CONDITION | 1 << FILTER_UNLOCKED_CONDITION;

  Ref<UnlockParam> unlock;
  Ref<BookData> bookData;
  /// The step's place in its own list: for an ability step also its bit in the unlocked bits.
  int index = 0;
  std::int32_t filterFlags = 0;
  /// The step that has to come first, while it is missing.
  Ref<UnlockParam> conditionUnlockedParam;
  /// Unlocked during this visit of the list.
  bool nowUnlocked = false;

  bool has(int bit) const { return (filterFlags >> bit & 1) != 0; }
  bool isLocked() const { return (filterFlags & LOCKED_MASK) != 0; }
  bool canUnlockNow() const { return has(FILTER_POSSIBLE) && (filterFlags & FILTER_PP_GM_SHORTAGE_MASK) == 0; }

  /// The flags of an ability step, by the book's unlocked bits.
  static std::int32_t abilityFlags(const UnlockParam& step, const BookData& book, int index, std::int32_t money);
  /// The flags of a level-cap step: the next one to unlock is always the one at the count done.
  static std::int32_t levelFlags(const UnlockParam& step, const BookData& book, int index, std::int32_t money);
};

}  // namespace vyx
