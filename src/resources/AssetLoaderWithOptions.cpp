/*
 * Walks files and folders and queues each file with the texture scale found for its path in the
 * workspace's options, which are read once at construction.
 */
#include "resources/AssetLoaderWithOptions.h"

#include <regex>

#include "platform/host/Files.h"

namespace vyx {

AssetLoaderWithOptions::AssetLoaderWithOptions(Ref<AssetManager> assetManager, const std::string& workspace)
    : assetManager_(std::move(assetManager)) {
  const std::string file = workspace + "/settings/texture_options.json";
  if (Files::exists(file)) options_ = Files::readJson(file);
}

void AssetLoaderWithOptions::enqueue(const std::string& path) {
  if (!Files::isFolder(path)) return assetManager_->enqueue(path, scaleOf(path));
  // Folders inside folders are walked by recursion, so patterns see the whole joined path.
  for (const std::string& name : Files::list(path)) enqueue(path + "/" + name);
}

double AssetLoaderWithOptions::scaleOf(const std::string& path) const {
  for (const auto& [pattern, option] : options_.members()) {
    // The search is unanchored, so a pattern may match anywhere in the path. A matching entry
    // without a numeric scale gives 1, not the default option's scale.
    if (pattern != DEFAULT_OPTION && std::regex_search(path, std::regex(pattern))) return option["scale"].numberOr(1);
  }
  return options_[DEFAULT_OPTION]["scale"].numberOr(1);
}

}  // namespace vyx
