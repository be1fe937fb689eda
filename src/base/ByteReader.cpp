/*
 * Holds the checks that throw, which keep position_ within the data so that available() can't wrap
 * below zero.
 */
#include "base/ByteReader.h"

#include <fmt/core.h>

#include "base/Error.h"

namespace vyx {

void ByteReader::seek(std::size_t position) {
  // The end itself is a valid position, with nothing left to read.
  if (position > bytes_.size()) throw Error(fmt::format("position {} lies past {} bytes", position, bytes_.size()));
  position_ = position;
}

void ByteReader::throwEnd(std::size_t count) const {
  throw Error(fmt::format("end of data: {} bytes wanted at {} of {}", count, position_, bytes_.size()));
}

}  // namespace vyx
