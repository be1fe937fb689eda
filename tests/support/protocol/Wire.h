#pragma once

#include <gmock/gmock.h>

#include "base/Crypto.h"
#include "protocol/CompatibleDataIO.h"

namespace vyx {

/// The value of literal bytes, which it must use up.
inline Value decodeHex(std::string_view hex) {
  const Bytes bytes = crypto::fromHex(hex);
  ByteReader buffer(bytes);
  Value value = CompatibleDataIO::read(buffer);
  EXPECT_EQ(buffer.available(), 0U) << hex;
  return value;
}

/// Compares bytes with literal ones, in which blanks do not count.
MATCHER_P(IsHex, hex, "") {
  *result_listener << "that is " << crypto::toHex(arg);
  return arg == crypto::fromHex(hex);
}

}  // namespace vyx
