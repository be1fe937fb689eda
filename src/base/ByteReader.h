#pragma once

#include <bit>
#include <string>

#include "base/Bytes.h"

namespace vyx {

/// Big-endian reads from bytes that it does not own. Reading past the end throws.
class ByteReader {
public:
  explicit ByteReader(ByteView bytes) : bytes_(bytes) {}

  std::size_t position() const { return position_; }
  std::size_t available() const { return bytes_.size() - position_; }
  void seek(std::size_t position);

  /// Throws unless that many bytes are left: ask before allocating for a count that came from outside.
  void require(std::size_t count) const {
    if (count > available()) [[unlikely]]
      throwEnd(count);
  }

  ByteView readBytes(std::size_t count) {
    require(count);
    position_ += count;
    return bytes_.subspan(position_ - count, count);
  }

  std::uint8_t readU8() { return read<std::uint8_t>(); }
  std::uint16_t readU16() { return read<std::uint16_t>(); }
  std::uint32_t readU32() { return read<std::uint32_t>(); }
  std::int8_t readI8() { return static_cast<std::int8_t>(readU8()); }
  std::int16_t readI16() { return static_cast<std::int16_t>(readU16()); }
  std::int32_t readI32() { return static_cast<std::int32_t>(readU32()); }
  std::int64_t readI64() { return static_cast<std::int64_t>(read<std::uint64_t>()); }
  float readF32() { return std::bit_cast<float>(readU32()); }
  double readF64() { return std::bit_cast<double>(readI64()); }
  bool readBool() { return readU8() != 0; }
  /// An unsigned 16-bit byte count, then the text.
  std::string readUtf() { return std::string(asText(readBytes(readU16()))); }

private:
  template <class T>
  T read() {
    T value = 0;
    for (const std::uint8_t byte : readBytes(sizeof(T))) value = static_cast<T>(value << 8 | byte);
    return value;
  }

  [[noreturn]] void throwEnd(std::size_t count) const;

  ByteView bytes_;
  std::size_t position_ = 0;
};

}  // namespace vyx
