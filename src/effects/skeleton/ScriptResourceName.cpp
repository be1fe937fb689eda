#include "effects/skeleton/ScriptResourceName.h"

#include "base/Logger.h"
#include "base/Path.h"

namespace vyx {

std::string scriptResourceName(std::string_view name) {
  if (name.empty()) return {};
  // The naming rule puts each name into a folder of its own, so a name is whole only when it is one clean step.
  constexpr std::string_view FOLDER = "rsrc/folder";
  const std::optional<std::string> path = confinePath(FOLDER, name);
  if (path && *path == std::string(FOLDER) + "/" + std::string(name) && name.find('/') == std::string_view::npos)
    return std::string(name);
  Logger::warn("A script names a resource outside its folder: {}", name);
  return {};
}

}  // namespace vyx
