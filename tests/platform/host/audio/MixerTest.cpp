/*
 * Plays generated tones through the mixer, both streamed from a file and decoded in memory, and
 * checks the mixed frames, the channels' peaks and how long a channel takes to complete. MixerTest
 * steps the frame loop while its recorder collects the mix. MixerInRealTime has no recorder and
 * waits on the real clock instead, to show that completion does not depend on an audio device.
 */
#include "platform/host/audio/Mixer.h"

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "base/Clock.h"
#include "platform/host/audio/Mp3Stream.h"
#include "platform/host/audio/PcmQueue.h"
#include "platform/host/audio/Sound.h"
#include "support/platform/host/audio/MixRecorder.h"

namespace vyx {
namespace {

struct MixerTest : HostTest {
  MixRecorder mix;

  Ref<AudioSource> streamOf(const Bytes& mp3) {
    packageDir.write("tone.mp3", mp3);
    return make<Mp3Stream>(packageDir / "tone.mp3");
  }

  /// How long the channel takes to complete.
  double millisOf(const Ref<SoundChannel>& channel) {
    const std::int64_t start = Clock::millis();
    bool complete = false;
    channel->onComplete = bind([&] { complete = true; });
    stepUntil([&] { return complete; });
    return static_cast<double>(Clock::millis() - start);
  }
};

TEST_F(MixerTest, LoopsReturnToTheStartPositionWithoutAGap) {
  const Bytes mp3 = toneMp3(0.2, 0.1);
  const PlayOptions options{.startMillis = 100, .loops = 2};
  for (const bool streamed : {true, false}) {
    // Emptied so that index 0 is the first frame of this playing.
    mix.frames.clear();
    // Two loops make three passes of 200 ms, 600 in all. Returning to the start of the file
    // instead of to 100 ms would add 100 ms for each loop, 800 in all, far outside the range.
    EXPECT_NEAR(millisOf(streamed ? Mixer::play(streamOf(mp3), options) : make<Sound>(mp3)->play(options)), 608, 9);
    // Each pass holds whole periods, so three of them are one unbroken tone.
    double worst = 0;
    // At 500 Hz a pass of 0.2 s holds 100 periods, so a gap or a repeated frame at a seam would
    // shift the phase of all that follows. If less than 0.6 s was recorded, at() throws.
    for (std::size_t i = 0; i < AUDIO_RATE * 6 / 10; ++i) {
      const double expected = TONE_LEVEL * std::sin(2 * M_PI * 500 * static_cast<double>(i) / AUDIO_RATE);
      worst = std::max(worst, std::abs(mix.frames.at(i).right - expected));
    }
    EXPECT_LT(worst, 0.03) << (streamed ? "streamed" : "in memory");
  }
}

TEST_F(MixerTest, OtherSampleRatesKeepTheirLengthAndStartsPastTheEndComplete) {
  for (const int rate : {22050, 48000}) EXPECT_NEAR(make<Sound>(toneMp3(1, 0, rate))->length(), AUDIO_RATE, 4) << rate;
  // With nothing left to play, a pass is empty. The huge loop count shows that empty passes are
  // not worked through one by one.
  const PlayOptions pastTheEnd{.startMillis = 5000, .loops = INT32_MAX};
  EXPECT_LT(millisOf(Mixer::play(streamOf(toneMp3(0.2)), pastTheEnd)), 20);
  EXPECT_LT(millisOf(make<Sound>(toneMp3(0.2))->play(pastTheEnd)), 20);
}

TEST_F(MixerTest, SumsChannelsAtTheirVolumesAndAStoppedOneNeverCompletes) {
  const auto sound = make<Sound>(toneMp3(1));
  const Ref<SoundChannel> first = sound->play({.volume = 0.5});
  const Ref<SoundChannel> second = sound->play({.volume = 0.25});
  EXPECT_NEAR(mix.hear(*this), 0.75, 0.01);

  first->onComplete = bind([] { ADD_FAILURE(); });
  first->stop();
  second->setVolume(1, 0);
  step();
  EXPECT_NEAR(second->leftPeak(), TONE_LEVEL, 0.01);
  EXPECT_EQ(second->rightPeak() + first->leftPeak(), 0);

  // Starts at 1 because the second channel still plays, while the stopped first one no longer
  // takes a place. The next play then finds no free channel and returns an empty reference.
  for (std::size_t i = 1; i < Mixer::MAX_CHANNELS; ++i) ASSERT_TRUE(sound->play());
  EXPECT_FALSE(sound->play());
  step(2);
  // Together the channels add up to more than full level, and the mix is held at exactly 1.
  EXPECT_EQ(std::ranges::max(mix.frames, {}, &AudioFrame::left).left, 1);
}

TEST_F(MixerTest, AMonoSoundIsKeptOnceAndPlaysOnBothSidesWhileAStereoOneKeepsBoth) {
  // Each case: the file, the memory that a second of it takes in frames' worth of samples, and the level on each side.
  struct Case {
    Bytes mp3;
    std::size_t samplesPerFrame;
    double left;
    double right;
  };
  const std::vector<Case> cases = {{toneMp3(1), 1, TONE_LEVEL, TONE_LEVEL}, {leftToneMp3(1), 2, TONE_LEVEL, 0}};
  for (const Case& one : cases) {
    const auto sound = make<Sound>(one.mp3);
    EXPECT_NEAR(sound->length(), AUDIO_RATE, 4);
    // The length counts frames, so 16-bit samples take 2 bytes per frame when mono and 4 when
    // stereo.
    EXPECT_EQ(sound->bytes(), sound->length() * one.samplesPerFrame * sizeof(std::int16_t));
    const Ref<SoundChannel> channel = sound->play();
    step(2);
    EXPECT_NEAR(channel->leftPeak(), one.left, 0.02) << one.samplesPerFrame;
    EXPECT_NEAR(channel->rightPeak(), one.right, 0.02) << one.samplesPerFrame;
  }
}

TEST_F(MixerTest, AQueueWaitsForMoreUntilItIsFinished) {
  const auto queue = make<PcmQueue>();
  const Ref<SoundChannel> channel = Mixer::play(queue);
  // An empty queue that is not finished yields silence and keeps its channel playing.
  EXPECT_EQ(mix.hear(*this), 0);
  queue->push(std::vector<AudioFrame>(AUDIO_RATE / 10, {0.25F, -0.5F}));
  queue->finish();
  step();
  EXPECT_EQ(mix.frames.back().right, -0.5F);
  // 100 ms were queued and one step has already played part of them.
  EXPECT_NEAR(millisOf(channel), 92, 9);
}

TEST_F(MixerTest, DamagedFilesThrowOrEndEarly) {
  for (const Bytes& junk : {Bytes{}, toBytes("<html>not found</html>"), Bytes(5000, 0xFF)}) {
    EXPECT_THROW(make<Sound>(junk), Error);
    EXPECT_THROW(streamOf(junk), Error);
  }
  // Half the file still opens, and plays for about half of its second before the channel
  // completes.
  Bytes cut = toneMp3(1);
  cut.resize(cut.size() / 2);
  EXPECT_NEAR(millisOf(Mixer::play(streamOf(cut))), 500, 100);
}

class MixerInRealTime : public testing::TestWithParam<const char*> {};

TEST_P(MixerInRealTime, CompletesWithAndWithoutADevice) {
  // Set before the first sound, since SDL reads the driver's name when it starts its audio. No
  // driver is called "missing", so that case runs without a device.
  setenv("SDL_AUDIODRIVER", GetParam(), 1);
  bool complete = false;
  // Neither the sound nor the channel is held here, so the mixer has to keep what it plays until
  // it completes.
  make<Sound>(toneMp3(0.05))->play()->onComplete = bindStatic([&] { complete = true; });
  for (int frame = 0; frame < 5000 && !complete; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    FrameLoop::runFrame();
  }
  EXPECT_TRUE(complete);
}

INSTANTIATE_TEST_SUITE_P(Driver, MixerInRealTime, testing::Values("dummy", "missing"));

}  // namespace
}  // namespace vyx
