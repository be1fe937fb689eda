/*
 * Turns a step's requirements and the book's progress into the bits of filterFlags. Both public
 * functions decide whether the step is unlocked and whether its predecessor is missing, then leave
 * the shared bits to flagsOf().
 */
#include "ui/book/UnlockEntry.h"

namespace vyx {
namespace {

std::int32_t flagsOf(const UnlockParam& step, const BookData& book, std::int32_t money, bool unlocked,
                     bool missingCondition) {
  std::int32_t flags = 1 << UnlockEntry::FILTER_ALL;
  bool possible = !unlocked;
  if (unlocked) flags |= 1 << UnlockEntry::FILTER_UNLOCKED;
  if (missingCondition) {
    flags |= 1 << UnlockEntry::FILTER_UNLOCKED_CONDITION;
    possible = false;
  }
  if (step.conditionLevel > book.level) {
    flags |= 1 << UnlockEntry::FILTER_LEVEL_CONDITION;
    possible = false;
  }
  // A shortage leaves `possible` alone: an affordable-later step still counts as possible, and
  // canUnlockNow() rules it out by these two bits.
  if (!unlocked && step.unlockPoint > book.unlockPoint) flags |= 1 << UnlockEntry::FILTER_PP_SHORTAGE;
  if (!unlocked && step.price > money) flags |= 1 << UnlockEntry::FILTER_GM_SHORTAGE;
  if (possible) flags |= 1 << UnlockEntry::FILTER_POSSIBLE;
  return flags;
}

bool hasBit(std::int32_t bits, int index) {
  // The range check comes first because shifting a 32-bit value by a negative count or by 32 or
  // more is undefined.
  return index >= 0 && index < 32 && (bits >> index & 1) != 0;
}

}  // namespace

std::int32_t UnlockEntry::abilityFlags(const UnlockParam& step, const BookData& book, int index, std::int32_t money) {
  const bool unlocked = hasBit(book.unlockedIndicesBits, index);
  const bool missing =
      step.conditionUnlockedIndex >= 0 && !hasBit(book.unlockedIndicesBits, step.conditionUnlockedIndex);
  return flagsOf(step, book, money, unlocked, missing);
}

std::int32_t UnlockEntry::levelFlags(const UnlockParam& step, const BookData& book, int index, std::int32_t money) {
  // With a count of 2, steps 0 and 1 are unlocked, step 2 is next and step 3 misses its
  // predecessor.
  return flagsOf(step, book, money, book.levelUnlockedCount > index, book.levelUnlockedCount < index);
}

}  // namespace vyx
