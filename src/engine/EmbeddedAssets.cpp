#include "engine/EmbeddedAssets.h"

#include "base/Error.h"
#include "platform/display/assets/AssetManager.h"

namespace vyx {
namespace {

TextureList required(const std::string& prefix) {
  TextureList textures = AssetManager::global().getTextures(prefix);
  if (textures.empty()) throw Error("the package lacks the picture \"" + prefix + "\"");
  return textures;
}

}  // namespace

TextureList EmbeddedAssets::loadingFrames() {
  return required("loading_");
}

Ref<Texture> EmbeddedAssets::loadingTips() {
  return required("LoadingTips").front();
}

Ref<Texture> EmbeddedAssets::sidePattern() {
  return required("pat").front();
}

}  // namespace vyx
