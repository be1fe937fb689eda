#pragma once

#include "base/Json.h"
#include "tools/content/Files.h"

namespace vyx::content {

/// The compressed file of the GameDef with these fields, and with the size and hash of each resource in `staticArea`.
Bytes encodeMasterData(const Json& fields, const Path& staticArea);

/// The codec value of a file, compressed or not, as JSON.
Json dump(ByteView file);

}  // namespace vyx::content
