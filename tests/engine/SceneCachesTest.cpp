/*
 * Checks that a voice stays loaded while its screen lasts and has to be loaded again after a scene
 * switch, by comparing SoundManager's count of loads before and after.
 */
#include "engine/SceneCaches.h"

#include "sound/SoundManager.h"
#include "support/engine/EngineTest.h"

namespace vyx {
namespace {

/// One of the sample game's.
const std::string VOICE = "rsrc/voice/1001/1.mp3";

using SceneCachesTest = EngineTest;

TEST_F(SceneCachesTest, ASwitchLetsGoOfTheVoicesThatTheScreensBeforeLoaded) {
  const std::string id = SoundManager::getVoiceId(VOICE);
  std::vector<std::int32_t> results;
  const SoundManager::LoadCallback keep = bindStatic([&results](std::int32_t result) { results.push_back(result); });
  SoundManager::loadVoice(id, VOICE, keep);
  stepUntil([&] { return results.size() == 1; });
  ASSERT_GT(results.back(), 0);
  const std::uint64_t loads = SoundManager::voiceLoadCount();
  // Held: asked again on the same screen, it is at hand.
  SoundManager::loadVoice(id, VOICE, keep);
  EXPECT_EQ(SoundManager::voiceLoadCount(), loads);

  Engine::switchScene(make<PlainScene>("next"), 0);
  stepUntil([] { return !Engine::isSceneTransitioning(); });
  SoundManager::loadVoice(id, VOICE, keep);
  // Three answers: the repeat on the first screen was answered as well, though it loaded nothing,
  // and the last one comes from the new load.
  stepUntil([&] { return results.size() == 3; });
  EXPECT_EQ(SoundManager::voiceLoadCount(), loads + 1);
  EXPECT_GT(results.back(), 0);
}

}  // namespace
}  // namespace vyx
