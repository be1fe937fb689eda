/*
 * Pins both file hashes to fixed values, so that a changed algorithm shows.
 */
#include "base/FileHash.h"

#include <gtest/gtest.h>

namespace vyx {
namespace {

TEST(FileHash, IsWholeUpToItsLimitAndSampledAbove) {
  EXPECT_EQ(hashValueExt({}), 0);
  // The missing fourth byte counts as zero.
  EXPECT_EQ(hashValueExt(asBytes("abc")), 0x61626300);
  EXPECT_EQ(hashValueExt(asBytes("abcd")), 0x61626364);
  // 97 * 31 * 31 + 98 * 31 + 99 = 96354.
  EXPECT_EQ(samplingHash(asBytes("abc"), 4000), 96354);

  Bytes bytes(51201);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * i / 7);
  EXPECT_EQ(hashValueExt(ByteView(bytes).first(51200)), -1816428507);
  EXPECT_EQ(hashValueExt(bytes), 786989358);
}

}  // namespace
}  // namespace vyx
