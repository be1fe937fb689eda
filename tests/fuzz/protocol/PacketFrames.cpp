#include "protocol/PacketFrames.h"

#include <algorithm>

/// The first byte sets the size of the pieces in which the rest arrives.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t pieceSize = data[0] + std::size_t{1};
  vyx::PacketFrames frames;
  try {
    for (std::size_t at = 1; at < size; at += pieceSize) {
      frames.append({data + at, std::min(pieceSize, size - at)});
      while (frames.next()) continue;
    }
  } catch (const vyx::Error&) {
    // A malformed frame ends the connection.
  }
  return 0;
}
