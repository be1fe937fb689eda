/*
 * Looks up the engine's own pictures by name prefix among the assets already loaded, and throws
 * instead of returning an empty list. Nothing here loads them, so the embedded folder must have
 * been loaded before the first call.
 */
#include "engine/EmbeddedAssets.h"

#include "base/Error.h"
#include "platform/display/assets/AssetManager.h"
#include "platform/host/Files.h"
#include "platform/host/Folders.h"

namespace vyx {
namespace {

TextureList required(const std::string& prefix) {
  TextureList textures = AssetManager::global().getTextures(prefix);
  if (!textures.empty()) return textures;
  const std::string folder = Folders::package() + "/" + std::string(EmbeddedAssets::FOLDER);
  // An unreadable folder is told apart from a missing picture, so that the error names the cause.
  if (!Files::canRead(folder)) throw Error("the package's folder \"" + folder + "\" cannot be read");
  throw Error("the package lacks the picture \"" + prefix + "\"");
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
