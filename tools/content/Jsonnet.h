#pragma once

#include "base/Json.h"
#include "tools/content/Files.h"

namespace vyx::content {

/// The value of the Jsonnet file `root`/`file`. Imports are looked for beside the importing file, then in `root`/lib.
/// The value is kept in `cacheFile` and taken from there for as long as the file and its imports stay the same.
Json evaluateJsonnet(const Path& root, const std::string& file, const Path& cacheFile);

}  // namespace vyx::content
