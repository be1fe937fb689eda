/*
 * Checks that a finished effect can be played again without a single `new`, but not on a channel
 * that somebody still holds. The fixture writes a tone of 0.1 seconds and starts the sound
 * manager; `playOnce` then steps 300 ms, well past the tone's end. The callbacks make the
 * difference between the tests: `note` only looks at the handle, while `keepLast` stores it and so
 * keeps the channel alive.
 */
#include "platform/host/audio/SoundChannel.h"
#include "sound/SoundManager.h"
#include "support/base/AllocationCount.h"
#include "support/platform/host/HostTest.h"
#include "support/platform/host/audio/Tone.h"
#include "support/resources/EngineFrames.h"

namespace vyx {
namespace {

struct SoundEffectReuseTest : HostTest {
  EngineFrames engine;
  int played = 0;
  bool playing = false;
  SoundHandle last;
  // Made once, as a caller that plays the same effect again and again keeps its callback. It keeps no handle.
  SoundManager::PlayCallback note = bind([this](const SoundHandle& handle) {
    ++played;
    playing = handle.channel && handle.channel->isPlaying();
  });
  SoundManager::PlayCallback keepLast = bind([this](const SoundHandle& handle) { last = handle; });

  SoundEffectReuseTest() {
    packageDir.write("rsrc/sound/battle_log_long_name.mp3", toneMp3(0.1));
    SoundManager::init(Json::object());
  }

  /// Plays the effect once to its end.
  void playOnce(const SoundManager::PlayCallback& callback) {
    SoundManager::playEffect("battle_log_long_name", 0, 0, callback);
    stepMillis(300);
  }
};

TEST_F(SoundEffectReuseTest, PlayingALoadedEffectAgainAllocatesNothing) {
  // Two plays go uncounted, so that neither the loading nor the first replay weighs on the rounds
  // below.
  playOnce(note);
  playOnce(note);
  for (int round = 0; round < 3; ++round) {
    playing = false;
    const std::size_t before = allocationCount();
    SoundManager::playEffect("battle_log_long_name", 0, 0, note);
    // Taken before the expectations and the stepping, so that only the call itself is measured.
    const std::size_t allocations = allocationCount() - before;
    EXPECT_TRUE(playing);
    EXPECT_EQ(allocations, 0U);
    stepMillis(300);
  }
  EXPECT_EQ(played, 5);
}

TEST_F(SoundEffectReuseTest, AChannelThatIsStillHeldIsNeverPlayedAgain) {
  playOnce(keepLast);
  // A second reference, as the next `keepLast` overwrites `last`. The play after it leaves a
  // channel that nobody holds.
  const SoundHandle kept = last;
  playOnce(note);
  SoundManager::playEffect("battle_log_long_name", 0, 0, keepLast);
  ASSERT_TRUE(last.channel);
  EXPECT_NE(last.channel.get(), kept.channel.get());
  EXPECT_FALSE(kept.channel->isPlaying());
  EXPECT_TRUE(last.channel->isPlaying());
  // Several at once each get a voice of their own.
  std::vector<SoundHandle> handles;
  const SoundManager::PlayCallback keep = bind([&](const SoundHandle& handle) { handles.push_back(handle); });
  for (int i = 0; i < 3; ++i) SoundManager::playEffect("battle_log_long_name", 0, 0, keep);
  ASSERT_EQ(handles.size(), 3U);
  EXPECT_NE(handles[0].channel.get(), handles[1].channel.get());
  EXPECT_NE(handles[1].channel.get(), handles[2].channel.get());
  EXPECT_NE(handles[0].channel.get(), handles[2].channel.get());
}

}  // namespace
}  // namespace vyx
