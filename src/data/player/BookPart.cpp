/*
 * Measures a book's progress to its next level, without a lookup at the cap.
 */
#include "data/player/BookPart.h"

#include "data/master/GameSetting.h"
#include "data/player/Counts.h"

namespace vyx {

double BookPart::getExpRate(const BookData& book) {
  return isMaxLevel(book) ? 1 : counts::rate(book.exp, GameSetting::getNextExpForBook(book));
}

}  // namespace vyx
