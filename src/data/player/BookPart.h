#pragma once

#include "protocol/records/BookRecords.h"

namespace vyx {

/// The experience of owned books.
class BookPart {
public:
  static bool isMaxLevel(const BookData& book) { return book.level >= book.levelCap; }
  /// The way to the next level, from 0 to 1; 1 at the cap.
  static double getExpRate(const BookData& book);
};

}  // namespace vyx
