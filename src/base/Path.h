#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vyx {

/// `root`/`path` with "." and ".." resolved, or none when `path` is absolute, climbs out of the root, names the root
/// itself, or holds a backslash or a control character. With an empty root, the cleaned path alone.
/// Every path that comes from a server or a file passes through here.
std::optional<std::string> confinePath(std::string_view root, std::string_view path);

}  // namespace vyx
