#pragma once

#include "base/ByteReader.h"
#include "base/ByteWriter.h"

/// The layout of an archive on disk: a header, an allocation table and a directory in framed blocks, and raw data.
namespace vyx::arfs {

constexpr std::size_t BLKSIZE = 2048;
/// The payload of a framed block.
constexpr std::size_t DATASIZE = 2036;

using BlockNo = std::int32_t;

/// Even an empty file takes one.
constexpr std::size_t blocksFor(std::size_t byteCount) {
  return byteCount == 0 ? 1 : (byteCount + BLKSIZE - 1) / BLKSIZE;
}

void writeInt3(ByteWriter& out, std::int32_t value);
std::int32_t readInt3(ByteReader& in);
/// Fills `out` with zeros up to `size`.
void padTo(ByteWriter& out, std::size_t size);

/// A block that begins with its own number, the next block of its chain (0 for none) and its payload's length.
struct Frame {
  BlockNo own = 0;
  BlockNo next = 0;
  Bytes payload;

  Bytes toBlock() const;
  /// Throws for a length that no block can hold.
  static Frame fromBlock(ByteView block);
};

}  // namespace vyx::arfs
