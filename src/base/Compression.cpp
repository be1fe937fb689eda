/*
 * Packs bytes into a zlib stream in one call and inflates such streams piece by piece, since the
 * plain size is not known beforehand.
 */
#include "base/Compression.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>

#include "base/Error.h"

namespace vyx {

bool isCompressed(ByteView bytes) {
  return bytes.size() >= 2 && bytes[0] == 0x78 && bytes[1] == 0xDA;
}

Bytes compress(ByteView bytes) {
  // The worst-case size; `compress2` then overwrites it with the real one.
  uLongf size = compressBound(bytes.size());
  Bytes packed(size);
  if (compress2(packed.data(), &size, bytes.data(), bytes.size(), Z_BEST_COMPRESSION) != Z_OK) {
    throw Error("compression failed");
  }
  packed.resize(size);
  return packed;
}

Bytes uncompress(ByteView bytes, std::size_t limit) {
  z_stream stream{};
  stream.next_in = bytes.data();
  stream.avail_in = static_cast<uInt>(bytes.size());
  if (inflateInit(&stream) != Z_OK) throw Error("inflation could not start");
  // Frees the inflater's state on the throws below as well.
  const std::unique_ptr<z_stream, int (*)(z_stream*)> closer(&stream, inflateEnd);

  Bytes plain;
  std::array<std::uint8_t, 1 << 16> chunk;
  for (int status = Z_OK; status != Z_STREAM_END;) {
    stream.next_out = chunk.data();
    stream.avail_out = chunk.size();
    status = inflate(&stream, Z_NO_FLUSH);
    // Input that is cut short ends here too: with nothing left to read, `inflate` reports
    // Z_BUF_ERROR.
    if (status != Z_OK && status != Z_STREAM_END) throw Error("damaged compressed data");
    plain.insert(plain.end(), chunk.data(), stream.next_out);
    if (plain.size() > limit) throw Error("compressed data grows past its limit");
  }
  return plain;
}

}  // namespace vyx
