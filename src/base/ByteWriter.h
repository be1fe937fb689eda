#pragma once

#include <bit>
#include <utility>

#include "base/Bytes.h"
#include "base/Error.h"

namespace vyx {

/// Big-endian writes to a growing buffer. A narrow write keeps the low bits of its argument.
class ByteWriter {
public:
  const Bytes& bytes() const { return bytes_; }
  Bytes take() { return std::exchange(bytes_, {}); }
  std::size_t size() const { return bytes_.size(); }

  void writeBytes(ByteView bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
  void writeI8(std::int64_t value) { write(value, 1); }
  void writeI16(std::int64_t value) { write(value, 2); }
  void writeI32(std::int64_t value) { write(value, 4); }
  void writeI64(std::int64_t value) { write(value, 8); }
  void writeF32(float value) { writeI32(std::bit_cast<std::int32_t>(value)); }
  void writeF64(double value) { writeI64(std::bit_cast<std::int64_t>(value)); }
  void writeBool(bool value) { writeI8(value ? 1 : 0); }

  /// An unsigned 16-bit byte count, then the text. A longer text throws.
  void writeUtf(std::string_view text) {
    if (text.size() > UINT16_MAX) throwError("a text of more than 65535 bytes cannot be written");
    writeI16(static_cast<std::int64_t>(text.size()));
    writeBytes(asBytes(text));
  }

private:
  void write(std::int64_t value, int size) {
    for (int shift = (size - 1) * 8; shift >= 0; shift -= 8)
      bytes_.push_back(static_cast<std::uint8_t>(value >> shift));
  }

  Bytes bytes_;
};

}  // namespace vyx
