#pragma once

#include <string>
#include <string_view>

namespace vyx {

/// A folder beside the one that holds the running program: the build leaves "package" and "static" there.
std::string builtFolder(std::string_view name);

}  // namespace vyx
