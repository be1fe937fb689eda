/*
 * Provokes the engine's diagnostics with control letters, touches, impossible textures and frame
 * rate sampling, and reads the results from the captured log. linesWith() counts the lines holding
 * a text, because several checks are about how often something is reported.
 */
#include "platform/display/texture/Texture.h"
#include "platform/display/texture/TextureRegistry.h"
#include "support/engine/EngineTest.h"

namespace vyx {
namespace {

struct EngineDiagnostics : EngineTest {
  auto linesWith(std::string_view part) const {
    return std::ranges::count_if(log.lines, [part](const auto& line) { return line.find(part) != line.npos; });
  }
};

TEST_F(EngineDiagnostics, DeveloperKeysDescribeTheDisplayAndTraceNewTouches) {
  // The name reappears in the traced touch below.
  Engine::getTopScene()->getChildAt(0)->setName("ground");
  for (const char letter : {'t', 'n', 'p'}) Input::onControlLetterUp()(letter);
  EXPECT_TRUE(log.has(TextureRegistry::dump()));
  EXPECT_TRUE(log.has("numChildren: 5"));
  EXPECT_TRUE(log.has("<<< Tracing Touch started >>>"));

  drag(Point(30, 40), Point(90, 40));
  Engine::lockTouchInput(this);
  tap(Point(30, 40));
  Engine::unlockTouchInput(this);
  Input::onControlLetterUp()('p');
  tap(Point(30, 40));
  // Only the start of the drag is traced. The first tap falls under the input lock, and the second
  // comes after another 'p' has switched tracing off.
  EXPECT_EQ(linesWith("%%% Touch target="), 1);
  EXPECT_TRUE(log.has(", name:ground, X:30, Y:40] %%%"));
}

TEST_F(EngineDiagnostics, TheTextureLimitIsReportedOnceAndOtherTextureErrorsEachTime) {
  allowAnyWarning();
  for (const double side : {1e6, 1e6, HUGE_VAL, HUGE_VAL}) EXPECT_THROW(Texture::empty(side, side), Error);
  EXPECT_EQ(linesWith("DumpRegister:\n" + TextureRegistry::dump()), 1);
  // The finite size is reported once for its two failures, the infinite one both times: 1 + 2 = 3.
  EXPECT_EQ(log.problems.size(), 3U);
}

TEST_F(EngineDiagnostics, TheFrameRateIsSampledOnlyWhileTheStatisticsShow) {
  const auto measure = [this](double seconds) {
    Engine::startAggregateFps();
    wait(seconds);
    Engine::finishAggregateFps();
    wait(1);
  };
  measure(1);
  EXPECT_FALSE(log.has("totalFPS"));

  Display::setShowStats(true);
  wait(1);
  // One sample every 0.1 s: 1.05 s gives ten and 0.55 s gives five. The extra 0.05 s keeps the
  // count away from the edge between two samples.
  measure(1.05);
  measure(0.55);
  EXPECT_EQ(linesWith("totalCounter : 10, average fps : "), 1);
  EXPECT_EQ(linesWith("totalCounter : 5, average fps : "), 1);
  EXPECT_THAT(log.lines.back(), testing::ContainsRegex("average fps : (59|60)"));
}

}  // namespace
}  // namespace vyx
