#pragma once

#include "base/Bytes.h"
#include "base/Json.h"

namespace vyx::content {

/// The binary file of a skeleton as docs/effects.md describes its source. Throws for a name that it does not define.
Bytes writeSkeleton(const Json& skeleton);

}  // namespace vyx::content
