/*
 * Converts block numbers and framed blocks to and from their stored bytes.
 */
#include "resources/archive/Blocks.h"

#include <algorithm>

namespace vyx::arfs {

void writeInt3(ByteWriter& out, std::int32_t value) {
  out.writeI8(value >> 16);
  out.writeI16(value);
}

// The high byte is signed and the low half is not: -1 is stored as FF FF FF and read as -65536 +
// 65535.
std::int32_t readInt3(ByteReader& in) {
  const std::int32_t high = in.readI8() * 65536;
  return high + in.readU16();
}

void padTo(ByteWriter& out, std::size_t size) {
  static constexpr std::uint8_t ZEROS[BLKSIZE] = {};
  if (out.size() < size) out.writeBytes(ByteView(ZEROS).first(size - out.size()));
}

Bytes Frame::toBlock() const {
  // Payload beyond `DATASIZE` is cut off, which keeps the block at 12 + 2036 = 2048 bytes.
  const ByteView kept = ByteView(payload).first(std::min(payload.size(), DATASIZE));
  ByteWriter out;
  out.writeI32(own);
  out.writeI32(next);
  out.writeI32(std::ssize(kept));
  out.writeBytes(kept);
  padTo(out, BLKSIZE);
  return out.take();
}

Frame Frame::fromBlock(ByteView block) {
  ByteReader in(block);
  return {.own = in.readI32(), .next = in.readI32(), .payload = toBytes(in.readBytes(in.readU32()))};
}

}  // namespace vyx::arfs
