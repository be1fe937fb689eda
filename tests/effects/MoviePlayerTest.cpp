/*
 * Movies are encoded in memory, written into the test's package or data folder and played while
 * the tests step the clock by hand. The first test drives a VideoStream directly, and the others
 * go through prepared(), which shows a player, sets it up and lets a few steps pass. A test then
 * calls play() or forceStop() and looks at pixels, bounds, sound or the log. The end callbacks of
 * all players in one test add to the same counter, so its expected values are running totals.
 */
#include "effects/movie/MoviePlayer.h"

#include "platform/host/video/VideoStream.h"
#include "resources/RsrcManager.h"
#include "support/base/LogCapture.h"
#include "support/effects/EffectsFixture.h"
#include "support/platform/host/audio/MixRecorder.h"
#include "tools/content/Mp4Writer.h"

namespace vyx {
namespace {

constexpr std::uint32_t RED = 0xFF0000;
constexpr std::uint32_t BLUE = 0x0000FF;
// Tolerance for colors that went through the video encoder, which does not give back exact values.
constexpr int LOSSY = 12;

/// One second with a tone: red for its first half, then blue.
Bytes movieOf(int width, int height) {
  const content::Icons icons("");
  const auto filled = [&](const char* color) {
    const std::string svg = fmt::format(R"(<rect width="{}" height="{}" fill="{}"/>)", width, height, color);
    return content::Canvas::of(Json::object({{"width", width}, {"height", height}, {"shapes", svg}}), 1, icons);
  };
  // Ten frames a second and five frames per color make one second, with the change to blue at 0.5
  // s.
  content::Mp4Writer writer(width, height, 10);
  for (const char* color : {"#ff0000", "#0000ff"}) {
    const content::Canvas frame = filled(color);
    for (int i = 0; i < 5; ++i) writer.addFrame(frame);
  }
  content::Samples tone(content::SAMPLE_RATE);
  // Half amplitude, one wave in about 100 samples (2π × 16).
  for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = std::sin(static_cast<float>(i) / 16) / 2;
  return writer.finish(tone);
}

class MoviePlayerTest : public EffectsFixture {
protected:
  Ref<MoviePlayer> prepared(const std::string& name, double forceFinishTime = 15) {
    // The callback is set before setup(), so an end reported too early would be counted as well.
    auto player = show(make<MoviePlayer>(forceFinishTime));
    player->setFinishedCallback(bind([this] { ++ends; }));
    isSmall = player->setup(name);
    step(5);
    return player;
  }

  int ends = 0;
  bool isSmall = false;
};

TEST_F(MoviePlayerTest, AStreamGivesItsNoticesInOrderAndNeverInsideACall) {
  packageDir.write("a.mp4", movieOf(50, 30));
  std::vector<std::string> notices;
  const auto stream = make<VideoStream>();
  stream->onStatus = bind([&](std::string_view status) { notices.emplace_back(status); });
  stream->onMetaData = bind([&](const VideoMetadata& data) {
    notices.push_back(fmt::format("{} s, {} points, {}", data.duration, data.seekPoints.size(), data.seekPoints[3]));
  });
  stream->onFrame =
      bind([&](const Ref<Bitmap>& picture) { notices.push_back(fmt::format("{} wide", picture->width())); });
  stream->connect();
  stream->play(packageDir / "a.mp4");
  stream->pause();
  // play() has been called, yet nothing may arrive before the clock is stepped.
  EXPECT_THAT(notices, testing::IsEmpty());
  stepMillis(500);
  // Paused, the stream still shows its first picture. Ten frames give ten seek points 0.1 s apart,
  // so the one at index 3 is 0.3.
  EXPECT_THAT(notices, testing::ElementsAre("connected", "1 s, 10 points, 0.3", "started", "50 wide"));
  stream->resume();
  stepMillis(2000);
  // The four notices from before, the nine remaining frames and the final "stopped".
  EXPECT_EQ(notices.size(), 4 + 9 + 1);
  EXPECT_EQ(notices.back(), "stopped");
}

TEST_F(MoviePlayerTest, AFullMovieWaitsSilentlyCoversTheCanvasCallsBackAndRemovesItself) {
  packageDir.write("rsrc/movie/movie-a.mp4", movieOf(1280, 720));
  MixRecorder mix;
  const auto player = prepared("movie-a", 1);
  stepMillis(2000);
  EXPECT_TRUE(player->isPlaying() && !player->visible() && !isSmall && !Display::skipUnchangedFrames());
  EXPECT_EQ(player->getPlayTime(), 1);
  // The movie lies on its side: 720 becomes the width and is scaled to 700, so 1280 becomes 700 ×
  // 1280 / 720 = 1244.44. The middle is at (320, 568), that of a 640 by 1136 canvas.
  EXPECT_THAT(player->bounds(), isRect(-30, -54, 700, 1244.4444));
  EXPECT_THAT(mix.frames, testing::Each(testing::Field(&AudioFrame::left, 0)));

  player->play();
  stepMillis(200);
  EXPECT_THAT(pixelAt(320, 1130), isColor(RED, LOSSY));
  EXPECT_GT(mix.hear(*this), 0.5);
  stepMillis(300);
  EXPECT_THAT(pixelAt(5, 5), isColor(BLUE, LOSSY));
  stepMillis(300);
  EXPECT_EQ(ends, 0);
  stepMillis(100);
  EXPECT_TRUE(player->isDisposed() && !player->parent() && Display::skipUnchangedFrames());
  // Further time must not bring a second end report.
  stepMillis(2000);
  EXPECT_EQ(ends, 1);
}

TEST_F(MoviePlayerTest, ASmallMovieComesFirstEvenFromTheCacheAndKeepsItsLastFrame) {
  // Not a movie, so the checks below could not pass if the player chose this full-size file over
  // the small one.
  packageDir.write("rsrc/movie/movie-a.mp4", "never opened");
  const std::string cached = *RsrcManager::getInstance().getCacheFile("rsrc/movie/movie-a_s.mp4");
  // The cache path is absolute while write() takes one relative to the folder, so the folder and
  // the separator are cut off.
  dataDir.write(cached.substr(dataDir.path().size() + 1), movieOf(400, 300));
  const auto player = prepared("movie-a");
  EXPECT_TRUE(isSmall && !MoviePlayer::isSmallMovie("movie-a"));
  // Upright at its own size, its top under the battle log's line, its middle on the player's position.
  EXPECT_THAT(player->bounds(), isRect(-30, 150, 400, 300));
  // The middle of the bounds: -30 + 400 / 2 = 170 and 150 + 300 / 2 = 300.
  EXPECT_EQ(player->position(), Point(170, 300));

  player->play();
  stepMillis(3000);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_THAT(pixelAt(100, 300), isColor(BLUE, LOSSY));
  // The ended player is still there, and stopping it reports once more.
  player->forceStop();
  EXPECT_EQ(ends, 2);
}

TEST_F(MoviePlayerTest, ATrimJumpsOnceAndOneWithoutASeekPointIsSkipped) {
  packageDir.write("rsrc/movie/movie-a.mp4", movieOf(64, 36));
  // At 0.7 s the first trim goes back to 0.1 s, so at 0.75 s the picture is red again. The second
  // asks for 7 s in a movie of one second, so it plays on in blue.
  for (const auto& [seekTime, color] : {std::pair(0.1, RED), {7, BLUE}}) {
    const auto player = prepared("movie-a");
    player->play(MovieTrim{0.7, seekTime});
    stepMillis(750);
    EXPECT_THAT(pixelAt(320, 500), isColor(color, LOSSY));
    // The longer run takes 0.7 s plus the 0.9 s left after the jump, 1.6 s in all. Jumping at
    // every pass of 0.7 s would never end.
    stepMillis(850);
    EXPECT_TRUE(player->isDisposed());
  }
}

TEST_F(MoviePlayerTest, MissingAndDamagedFilesAreLoggedAndBothStillEnd) {
  const LogCapture log;
  dataDir.write("outside.mp4", "");
  for (const std::string name : {"movie-missing", "../../../outside"}) {
    const int before = ends;
    const auto player = prepared(name);
    // A failed setup() does not report an end by itself; the report waits for play() or
    // forceStop().
    EXPECT_EQ(ends, before);
    player->play();
    player->forceStop();
    EXPECT_TRUE(log.has("not found resource video file : " + name));
  }
  // Each reports its end once, when it was told to play.
  EXPECT_EQ(ends, 2);
  const auto stopped = prepared("movie-missing");
  // Stopped first and played afterwards, the pair again adds a single end.
  stopped->forceStop();
  stopped->play();
  EXPECT_EQ(ends, 3);
  ends = 0;

  packageDir.write("rsrc/movie/movie-a.mp4", "no movie");
  // Both open the same damaged file. The one with the short limit is gone after a second, while
  // the one with the default 15 s lives on and ends only once it is told to play.
  const auto impatient = prepared("movie-a", 1.9);
  const auto patient = prepared("movie-a");
  stepMillis(1000);
  EXPECT_TRUE(impatient->isDisposed() && log.has("!!! asyncErrorHandler !!!"));
  stepMillis(1000);
  EXPECT_TRUE(log.has("MoviePlayer reconnect."));
  patient->play();
  step();
  EXPECT_EQ(ends, 2);
}

}  // namespace
}  // namespace vyx
