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
#include "sound/SoundManager.h"

namespace vyx {

void SceneCaches::release(bool forceTextures) {
  // The process's resident memory, not the heap alone: where the renderer works in software its textures lie there
  // too, and the heap's count missed the pictures of the screens before, which then stayed through a battle.
  if (const std::size_t memory = System::privateMemory(); forceTextures || memory > MEMORY_THRESHOLD) {
    Logger::info("clearCache {} mem {} {}", System::os(), memory / 1024, TextureRegistry::summary());
    PartialBitmapFont::disposeKeepBitmapData();
    TextureCollector::clearAll(TextureCollector::CACHEMODE_SCENE);
    AssetMediator::clearTextureCache();
    RsrcManager::clearCache();
  }
  EffectPlayerManager::disposeCache();
  ParticleSystem::disposeConfigPool();
  BookImageCreator::disposeCache();
  Shell::get().disposeBalloons();
  // Each voice heard stays decoded until it is let go: over an hour of battles and talks, every book's voice would.
  // The next screen preloads its own after this, and a voice asked for again is loaded again.
  SoundManager::unloadAllVoice();
  // Behind the cover nothing is drawn that would take the freed memory again in the next frame, and the set-up's peak
  // comes: what the old screens and the set-up itself free goes back at once.
  System::returnFreedAtOnce(true);
}

void SceneCaches::returnFreed() {
  System::returnFreePages();
  System::returnFreedAtOnce(false);
}

}  // namespace vyx
