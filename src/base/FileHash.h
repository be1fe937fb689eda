#pragma once

#include "base/Bytes.h"

namespace vyx {

/// The hash that the master data lists for a file: of all its words up to 51,200 bytes, of 4,000 samples above that.
std::int32_t hashValueExt(ByteView bytes);
/// Of `sampleCount - 1` evenly spaced words and the last four bytes.
std::int32_t samplingHash(ByteView bytes, std::int32_t sampleCount);

}  // namespace vyx
