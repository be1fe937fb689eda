/*
 * Plays music, effects and voices through the sound manager and checks the level of the mix, the
 * name of the current track and what the callbacks receive. The fixture writes its tones and one
 * file that is no sound into the package, then starts the manager with a volume of 0.5 for "jin3".
 * Handles and load results pile up in the order of their callbacks, so the tests address them by
 * index. The last two tests switch to Android, once with the phone services that bring the pool
 * and once without.
 */
#include "sound/SoundManager.h"

#include "net/ApplicationSettings.h"
#include "platform/host/PhoneServices.h"
#include "resources/RsrcManager.h"
#include "sound/SoundPoolExt.h"
#include "support/base/LogCapture.h"
#include "support/platform/host/audio/MixRecorder.h"
#include "support/resources/EngineFrames.h"
#include "support/server/TestServer.h"

namespace vyx {
namespace {

using testing::ElementsAre;

constexpr double TOLERANCE = 0.01;
const std::string VOICE = "rsrc/voice/7/1203.mp3";

struct SoundTest : HostTest {
  LogCapture log;
  EngineFrames engine;
  MixRecorder mix;
  std::vector<SoundHandle> handles;
  std::vector<std::int32_t> results;
  SoundManager::PlayCallback keepHandle = bind([this](const SoundHandle& handle) { handles.push_back(handle); });
  SoundManager::LoadCallback keepResult = bind([this](std::int32_t result) { results.push_back(result); });

  SoundTest() {
    const Bytes tone = toneMp3(1);
    for (const char* name : {"music/1", "music/2", "sound/jin3", "sound/gauge_up"})
      packageDir.write(std::string("rsrc/") + name + ".mp3", tone);
    // This voice is 0.2 seconds of silence and then 0.3 seconds of tone, so it can be playing
    // without being audible.
    packageDir.write(VOICE, toneMp3(0.3, 0.2));
    packageDir.write("rsrc/sound/broken.mp3", "not a sound");
    SoundManager::init(Json::parse(R"({"effect": [{"name": "jin3", "volume": 0.5}]})"));
  }

  double heard() { return mix.hear(*this); }
  void awaitHandles(std::size_t count) {
    stepUntil([&] { return handles.size() == count; });
  }
};

TEST_F(SoundTest, FadesShowInTheMixAndAFadeOutAlsoStopsTheNextTrack) {
  // The tone lasts one second but is still heard after the fade and another 2500 ms, because -1
  // makes the track repeat.
  SoundManager::fadeInMusic("1", 2, -1);
  for (const double factor : {0.25, 0.5, 0.75, 1.0}) {
    SoundManager::advanceTime(0.5);
    // Half a second of a fade over two is a quarter of the way: 0.45 * 0.25 = 0.1125.
    EXPECT_NEAR(heard(), 0.45 * factor, TOLERANCE);
  }
  stepMillis(2500);
  SoundManager::setMusicVolume(1.5);
  EXPECT_NEAR(heard(), 1, TOLERANCE);

  SoundManager::fadeOutMusic(2);
  for (const double factor : {0.75, 0.5, 0.25}) {
    // The first round asks for the track that already plays, the later ones for track 2. The level
    // goes on falling through the change, so the fade belongs to the music as a whole and not to
    // one track.
    SoundManager::playMusicId(factor < 0.75 ? 2 : 1);
    SoundManager::advanceTime(0.5);
    EXPECT_NEAR(heard(), factor, TOLERANCE);
  }
  EXPECT_EQ(SoundManager::getplayingMusicName(), "2");
  SoundManager::advanceTime(0.5);
  EXPECT_EQ(heard(), 0);
  EXPECT_FALSE(SoundManager::stopMusic());
}

TEST_F(SoundTest, ATrackIsNotRestartedWhileItPlaysAndFreesTheSlotAtItsEnd) {
  SoundManager::playMusic("1");
  stepMillis(600);
  // Neither restarts the track nor makes it repeat. It began at 0 ms and lasts 1000, so it is over
  // at 600 + 450 = 1050 ms; restarted here, it would still be playing then.
  SoundManager::playMusic("1", -1);
  SoundManager::setEnableMusic(false);
  SoundManager::playMusic("2");
  EXPECT_EQ(SoundManager::getplayingMusicName(), "1");
  stepMillis(450);
  EXPECT_EQ(SoundManager::getplayingMusicName(), "");
}

TEST_F(SoundTest, APauseSilencesEverythingNewAndResumesTheLatestTrack) {
  SoundManager::playMusic("1", -1);
  SoundManager::pause();
  SoundManager::playEffect("jin3", 0, 0, keepHandle);
  SoundManager::playVoice(VOICE, false, 0, 0, keepHandle);
  step(5);
  EXPECT_EQ(heard(), 0);
  // Requests made during a pause are dropped, not put off: their callbacks have not run after five
  // frames.
  EXPECT_TRUE(handles.empty());
  SoundManager::resume();
  stepMillis(1500);
  EXPECT_EQ(SoundManager::getplayingMusicName(), "1");

  SoundManager::pause();
  // Music differs from effects here: a track asked for during the pause is remembered, and starts
  // on resuming in place of the earlier one.
  SoundManager::playMusic("2");
  EXPECT_EQ(heard(), 0);
  SoundManager::resume();
  EXPECT_EQ(SoundManager::getplayingMusicName(), "2");
}

TEST_F(SoundTest, ATrackThatIsStillBeingDownloadedYieldsToLaterRequests) {
  TestServer server;
  ApplicationSettings::setHostPattern(server->url());
  for (const char* path : {"rsrc/music/3.mp3", "rsrc/music/4.mp3"}) server.staticDir.write(path, toneMp3(1));

  SoundManager::playMusic("3");
  // Track 1 is in the package and track 3 only on the server. When the download of 3 ends, it must
  // not push out the later choice.
  SoundManager::playMusic("1");
  stepUntil([] { return !RsrcManager::getInstance().isLoading(); });
  EXPECT_EQ(SoundManager::getplayingMusicName(), "1");
  EXPECT_NEAR(heard(), 0.45, TOLERANCE);

  SoundManager::playMusic("4");
  SoundManager::pause();
  stepUntil([] { return !RsrcManager::getInstance().isLoading(); });
  EXPECT_EQ(heard(), 0);
  SoundManager::resume();
  EXPECT_EQ(SoundManager::getplayingMusicName(), "4");
}

TEST_F(SoundTest, EffectsPlayAtVolumeTimesFactorTimesRate) {
  const auto queue = make<TaskQueue>();
  SoundManager::loadEffectForTask(queue, "jin3", keepResult);
  SoundManager::loadEffectForTask(queue, "broken", keepResult);
  SoundManager::loadEffectForTask(queue, "../../../outside", keepResult);
  queue->startTask();
  stepUntil([&] { return queue->isFinished(); });
  // In the order of queueing. The good file and the path that leads out of the folder both give
  // -1, so that value alone does not tell that an effect was loaded.
  EXPECT_THAT(results, ElementsAre(-1, 1, -1));

  // The empty name and the broken file get no callback at all. "jin3" is loaded already, so its
  // handle is there without a wait.
  for (const char* name : {"", "broken", "jin3"}) SoundManager::playEffect(name, -1, 0, keepHandle);
  ASSERT_EQ(handles.size(), 1);
  SoundManager::unloadAllEffect();
  // The effect's own 0.5 times the general 0.7 is 0.35, and unloading does not cut off what
  // already plays. "gauge_up" has no volume of its own, so its factor of 0.6 gives 0.7 * 0.6 =
  // 0.42.
  EXPECT_NEAR(heard(), 0.35, TOLERANCE);
  SoundManager::stopEffect(handles[0]);

  SoundManager::playEffect("gauge_up", -1, 0, keepHandle, 0.6);
  awaitHandles(2);
  EXPECT_NEAR(heard(), 0.42, TOLERANCE);
  SoundManager::setEffectVolume(0.9);
  // A new effect volume replaces the level of a playing effect outright: with the factor of 0.6 it
  // would be 0.54.
  EXPECT_NEAR(heard(), 0.9, TOLERANCE);
  stepMillis(1000);
  EXPECT_EQ(heard(), 0);
}

TEST_F(SoundTest, VoicesTellWhetherTheyPlayAndAreAudible) {
  EXPECT_EQ(SoundManager::getVoiceId("rsrc/voice/comic/first/3.mp3"), "comic/first/3");
  for (const bool quickly : {true, false}) {
    handles.clear();
    SoundManager::playVoice(VOICE, quickly, 0, 0, keepHandle);
    awaitHandles(1);
    stepMillis(100);
    EXPECT_TRUE(SoundManager::isPlayingVoice(handles[0]));
    EXPECT_FALSE(SoundManager::isPlayingLoudVoice(handles[0]));
    stepMillis(200);
    EXPECT_TRUE(SoundManager::isPlayingLoudVoice(handles[0]));
    stepMillis(250);
    EXPECT_FALSE(SoundManager::isPlayingVoice(handles[0]) || SoundManager::isPlayingLoudVoice(handles[0]));

    SoundManager::playVoice("rsrc/sound/broken.mp3", quickly, 0, 0, keepHandle);
    awaitHandles(2);
    // Unlike an effect, a voice that cannot be played still calls back, with an empty handle.
    EXPECT_FALSE(handles[1]);
  }

  for (int i = 0; i < 3; ++i) SoundManager::playVoice(VOICE, true, 0, 200);
  SoundManager::setVoiceVolume(0.2);
  // The new volume reaches voices that already play, and the three add up: 3 * 0.2 = 0.6.
  EXPECT_NEAR(heard(), 0.6, TOLERANCE);
  SoundManager::stopVoiceAll();
  EXPECT_FALSE(SoundManager::hasVoicePlayingList());
  EXPECT_EQ(heard(), 0);
}

TEST_F(SoundTest, AndroidPlaysThroughThePool) {
  EngineFrames::usePlatform("android");
  // Without this call there is no pool, and effects on Android go through channels, as the next
  // test shows.
  installPhoneServices();
  std::vector<std::string> statuses;
  SoundPoolExt::instance().addStatusEventListener(
      bind([&](const std::string& code, const std::string& level) { statuses.push_back(code + " " + level); }));

  SoundManager::playEffect("jin3", 0, 0, keepHandle);
  SoundManager::loadEffect("broken", keepResult);
  awaitHandles(1);
  EXPECT_THAT(statuses, ElementsAre("SOUND_LOAD_COMPLETED 1", "SOUND_LOAD_FAILED 2"));
  EXPECT_THAT(results, ElementsAre(-2));
  EXPECT_TRUE(dataDir.has("cache/vyx/rsrc/sound/jin3.mp3"));

  // Streams of the pool are reached by their handles only.
  SoundManager::stopEffectAll();
  SoundManager::setEffectVolume(1);
  EXPECT_NEAR(heard(), 0.35, TOLERANCE);
  SoundPoolExt::instance().volume(handles[0].streamId, 0.8, 0.8);
  EXPECT_NEAR(heard(), 0.8, TOLERANCE);
  SoundManager::stopEffect(handles[0]);
  EXPECT_EQ(heard(), 0);

  SoundManager::unloadAllEffect();
  // The first loaded sound had the number 1; after the unloading the pool no longer knows it and
  // answers 0.
  EXPECT_EQ(SoundPoolExt::instance().play(1), 0);
  SoundManager::playVoice(VOICE, true, 0, 0, keepHandle);
  awaitHandles(2);
  EXPECT_NE(handles[1].streamId, 0);
  // A voice in the pool does not count as playing, although it has a stream.
  EXPECT_FALSE(SoundManager::isPlayingVoice(handles[1]));
}

TEST_F(SoundTest, AndroidWithoutThePoolFallsBackToChannels) {
  EngineFrames::usePlatform("android");
  SoundManager::playEffect("jin3", 0, 0, keepHandle);
  awaitHandles(1);
  EXPECT_TRUE(handles[0].channel);
  EXPECT_EQ(SoundPoolExt::instance().load(packageDir / VOICE), -2);
}

}  // namespace
}  // namespace vyx
