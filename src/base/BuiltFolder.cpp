/*
 * Resolves the running program's real path, so /opt/vyx/bin/vyx gives /opt/vyx/package for
 * "package".
 */
#include "base/BuiltFolder.h"

#include <filesystem>

namespace vyx {

std::string builtFolder(std::string_view name) {
  return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / name;
}

}  // namespace vyx
