#include "base/Path.h"

#include <algorithm>

#include "base/StringUtil.h"

namespace vyx {

std::optional<std::string> confinePath(std::string_view root, std::string_view path) {
  const auto forbidden = [](unsigned char byte) { return byte < ' ' || byte == '\\'; };
  if (path.starts_with('/') || std::ranges::any_of(path, forbidden)) return std::nullopt;

  std::vector<std::string> kept;
  for (std::string& segment : StringUtil::split(path, "/")) {
    if (segment == "..") {
      if (kept.empty()) return std::nullopt;
      kept.pop_back();
    } else if (!segment.empty() && segment != ".") {
      kept.push_back(std::move(segment));
    }
  }
  if (kept.empty()) return std::nullopt;
  return std::string(root) + (root.empty() || root.ends_with('/') ? "" : "/") + StringUtil::join(kept, "/");
}

}  // namespace vyx
