/*
 * Lists a folder's entries by bare name, filtering on the full name before stripping it.
 */
#include "resources/FileListingHelper.h"

#include <algorithm>

#include "base/StringUtil.h"
#include "platform/host/Files.h"

namespace vyx {
namespace {

bool hasSuffixOf(const std::string& name, const std::vector<std::string>& suffixes) {
  const std::size_t dot = name.rfind('.');
  // Only the entry's suffix is lowered, so the listed suffixes must be in lower case already:
  // "A.PNG" matches "png".
  return dot != std::string::npos && std::ranges::count(suffixes, StringUtil::toLower(name.substr(dot + 1))) > 0;
}

}  // namespace

std::vector<std::string> FileListingHelper::getFileList(const std::string& root, const std::string& path,
                                                        const std::optional<std::vector<std::string>>& postfix) {
  std::vector<std::string> names;
  for (const std::string& name : Files::list(root + "/" + path)) {
    // "a.png" and "a.json" both become "a", and duplicates are kept.
    if (!name.starts_with('.') && (!postfix || hasSuffixOf(name, *postfix))) names.push_back(stripPostfix(name));
  }
  return names;
}

}  // namespace vyx
