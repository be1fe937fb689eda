/*
 * Decodes the basic values of a skeleton file on top of `ByteReader`, checking each before it is
 * handed on. Strings, counts and indexes all start from the same varint.
 */
#include "platform/skeleton/DataInput.h"

#include <algorithm>
#include <cmath>

#include "base/Error.h"

namespace vyx {
namespace {

constexpr std::uint8_t FIRST_FORBIDDEN_BYTE = 0xF0;
constexpr std::size_t MAX_EXPANDED = 1 << 24;

}  // namespace

// Takes seven bits a byte, lowest first, and at most five bytes: 0xAC 0x02 gives 44 + 256 = 300.
// In zig-zag form the lowest bit is the sign, so raw 3 gives -2.
std::int32_t DataInput::readIntAdvance(bool optimizePositive) {
  std::uint32_t raw = 0;
  for (int shift = 0; shift <= 28; shift += 7) {
    const std::uint32_t byte = readU8();
    raw |= (byte & 0x7F) << shift;
    if (!(byte & 0x80)) break;
  }
  return static_cast<std::int32_t>(optimizePositive ? raw : (raw >> 1) ^ (0 - (raw & 1)));
}

std::optional<std::string> DataInput::readString() {
  const auto count = static_cast<std::uint32_t>(readIntAdvance(true));
  // The stored count is one too high, which leaves 0 for no string and 1 for an empty one.
  if (count == 0) return std::nullopt;
  const ByteView bytes = readBytes(count - 1);
  if (std::ranges::any_of(bytes, [](std::uint8_t byte) { return byte >= FIRST_FORBIDDEN_BYTE; })) throw Error();
  return std::string(asText(bytes));
}

float DataInput::readFloat() {
  const float value = readF32();
  if (!std::isfinite(value)) throwError("a number is not finite");
  return value;
}

std::size_t DataInput::readCount() {
  const auto count = static_cast<std::uint32_t>(readIntAdvance(true));
  require(count);
  return count;
}

int DataInput::readIndex(std::size_t size) {
  const std::int32_t index = readIntAdvance(true);
  // A varint with the top bit set arrives negative, so that is tested before the cast.
  if (index < 0 || static_cast<std::size_t>(index) >= size) throwError("index out of range");
  return index;
}

void DataInput::expand(std::size_t count) {
  // The limit is on the sum over all calls, not on a single one.
  expanded_ += count;
  if (expanded_ > MAX_EXPANDED) throwError("the skeleton is too large");
}

}  // namespace vyx
