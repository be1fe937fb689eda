#pragma once

#include <optional>
#include <string>

#include "base/ByteReader.h"
#include "platform/skeleton/Tint.h"

namespace vyx {

/// The encodings of a skeleton file. Whatever is out of range throws.
class DataInput : public ByteReader {
public:
  DataInput(ByteView bytes, float scale) : ByteReader(bytes), scale_(scale) {}

  /// A varint: as it stands, or in zig-zag form.
  std::int32_t readIntAdvance(bool optimizePositive);
  std::optional<std::string> readString();
  /// A string of which none and the empty text mean the same.
  std::string readText() { return readString().value_or(""); }
  float readFloat();
  /// A float that is a length, and so is scaled.
  float readLength(bool scaled = true) { return readFloat() * (scaled ? scale_ : 1); }
  Tint readColor() { return Tint::fromRgba(readU32()); }

  /// The number of entries that follow, each of which takes at least a byte.
  std::size_t readCount();
  int readIndex(std::size_t size);
  template <class Enum>
  Enum readEnum(Enum last) {
    return static_cast<Enum>(readIndex(last + 1));
  }

  /// Accounts for numbers that the file makes the reader repeat, so that a small file cannot fill the memory.
  void expand(std::size_t count);

private:
  float scale_;
  std::size_t expanded_ = 0;
};

}  // namespace vyx
