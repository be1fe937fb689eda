#pragma once

#include <cstdint>

namespace vyx {

/// What the master data says of one file; the hash is `hashValueExt`.
struct FileCheck {
  std::int32_t size = 0;
  std::int32_t hash = 0;
};

}  // namespace vyx
