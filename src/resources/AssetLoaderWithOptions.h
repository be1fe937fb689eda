#pragma once

#include <string>

#include "base/Json.h"
#include "platform/display/assets/AssetManager.h"

namespace vyx {

/// Queues assets with the texture scales that a workspace's "settings/texture_options.json" gives them. Its keys are
/// regular expressions over file paths, and the first that matches wins.
class AssetLoaderWithOptions {
public:
  static constexpr std::string_view DEFAULT_OPTION = "default_option";

  AssetLoaderWithOptions(Ref<AssetManager> assetManager, const std::string& workspace);

  /// A file, or a folder with all that is in it.
  void enqueue(const std::string& path);
  /// A file that the program carries with it has no options.
  void enqueue(const std::string& fileName, Bytes content) { assetManager_->enqueue(fileName, std::move(content)); }

private:
  double scaleOf(const std::string& path) const;

  Ref<AssetManager> assetManager_;
  Json options_;
};

}  // namespace vyx
