#include "engine/SceneCaches.h"

#include "base/Logger.h"
#include "effects/particle/ParticleSystem.h"
#include "effects/player/EffectPlayerManager.h"
#include "layout/AssetMediator.h"
#include "layout/BookImageCreator.h"
#include "layout/TextureCollector.h"
#include "platform/display/texture/TextureRegistry.h"
#include "platform/host/System.h"
#include "resources/RsrcManager.h"
#include "runtime/Shell.h"
#include "sorv/text/PartialBitmapFont.h"

namespace vyx {

void SceneCaches::release(bool forceTextures) {
  // The pictures that the screens before cached go with them: where the renderer works in software, every texture
  // lies in the process's own memory, and the next screen loads what it shows. The loaded files stay while there is
  // room, so that coming back costs no reading.
  TextureCollector::clearAll(TextureCollector::CACHEMODE_SCENE);
  AssetMediator::clearTextureCache();
  if (const std::size_t memory = System::heapInUse(); forceTextures || memory > MEMORY_THRESHOLD) {
    Logger::info("clearCache", System::os(), "mem", memory / 1024, TextureRegistry::summary());
    PartialBitmapFont::disposeKeepBitmapData();
    RsrcManager::clearCache();
  }
  EffectPlayerManager::disposeCache();
  ParticleSystem::disposeConfigPool();
  BookImageCreator::disposeCache();
  Shell::get().disposeBalloons();
}

}  // namespace vyx
