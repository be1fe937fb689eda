#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vyx {

class FileListingHelper {
public:
  /// The name up to its first dot.
  static std::string stripPostfix(std::string_view name) { return std::string(name.substr(0, name.find('.'))); }

  /// The entries of the folder `path` under `root`, stripped, without those that begin with a dot. With `postfix`,
  /// only those whose last suffix, in lower case and without its dot, is listed there.
  static std::vector<std::string> getFileList(const std::string& root, const std::string& path,
                                              const std::optional<std::vector<std::string>>& postfix = {});
};

}  // namespace vyx
