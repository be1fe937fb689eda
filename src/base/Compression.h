#pragma once

#include "base/Bytes.h"

namespace vyx {

/// Whether the bytes begin 78 DA, as those of `compress` do.
bool isCompressed(ByteView bytes);
Bytes compress(ByteView bytes);
/// Inflates a zlib stream. Throws when it is damaged, cut short or would grow past `limit`.
Bytes uncompress(ByteView bytes, std::size_t limit = std::size_t{256} << 20);

}  // namespace vyx
