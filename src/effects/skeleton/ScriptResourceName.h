#pragma once

#include <string>
#include <string_view>

namespace vyx {

/// A resource name that a script or a server gave, as it may be loaded: the name itself while it stays in the folder
/// that the naming rule gives it. A name that would leave that folder is logged and comes back empty, as a missing one.
std::string scriptResourceName(std::string_view name);

}  // namespace vyx
