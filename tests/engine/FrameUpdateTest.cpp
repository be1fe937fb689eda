/*
 * Drives the engine a frame at a time with step() and checks what one update does with the clock,
 * with queued callbacks and with errors thrown in them. The phone tests go through
 * OnAPhone::leaveFor, which takes the focus away, lets the clock run on and gives the focus back.
 * The engine then calls the focus hooks of the Battle scene on top, and Battle notes them in
 * `heard` for the test to compare.
 */
#include "base/Clock.h"
#include "data/master/GameSetting.h"
#include "net/ApplicationSettings.h"
#include "protocol/ResponseMismatchError.h"
#include "resources/RsrcManager.h"
#include "support/engine/EngineTest.h"
#include "support/net/TestShell.h"
#include "support/server/TestServer.h"

namespace vyx {
namespace {

using testing::ElementsAre;

using Frames = EngineTest;

TEST_F(Frames, ALongGapCountsTenSecondsOfGameTime) {
  struct Clocks : Engine {
    using Engine::readlTimeJuggler;
  };
  const auto before = Engine::now;
  const double realBefore = Clocks::readlTimeJuggler().elapsedTime();
  Clock::step(25000);
  step();
  // The one frame sees a gap of some 25 s: game time takes 10000 ms of it, the real-time juggler
  // all 25 s, with 0.02 s allowed for the step itself.
  EXPECT_EQ(Engine::now - before, 10000U);
  EXPECT_NEAR(Clocks::readlTimeJuggler().elapsedTime() - realBefore, 25, 0.02);
  EXPECT_TRUE(log.has("too long elapsed"));
}

TEST_F(Frames, AnErrorEndsOneUpdateAndIsReported) {
  bool ran = false;
  Engine::addSequentialCallback(bind([] { throw Error("in a frame"); }));
  Engine::addSequentialCallback(bind([&ran] { ran = true; }));
  expectWarning("Engine#traceLog in a frame");
  step();
  EXPECT_FALSE(ran);
  step();
  EXPECT_TRUE(ran);
}

TEST_F(Frames, DataOfTheServerThatDoesNotFitIsToldOnceAndLeadsBack) {
  TestShell shell;
  // An error ends its update, so the second callback throws only in the second frame. Both fall
  // before the dialog is answered, hence one event for two errors.
  for (int i = 0; i < 2; ++i) Engine::addSequentialCallback(bind([] { throw ResponseMismatchError("no such job"); }));
  expectWarning("no such job");
  step(2);
  const std::string told = "dialog " + std::to_string(DialogTypes::TYPE_ERROR) + " <message.error.response_mismatch>";
  EXPECT_THAT(shell.events, ElementsAre(told));
  shell.press(DialogTypes::RESULT_POSITIVE);
  EXPECT_THAT(shell.events, ElementsAre(told, "recover"));

  // Once it is answered, the next is told again.
  Engine::addSequentialCallback(bind([] { throw ResponseMismatchError("no such job"); }));
  step();
  EXPECT_THAT(shell.events, ElementsAre(told, "recover", told));
}

TEST_F(Frames, SequentialCallbacksStopAtTheFramesBudgetButOneAlwaysRuns) {
  int runs = 0;
  // 200 ms use up the first frame, 50 and 40 share the second, and the 0 waits for the third. So
  // the budget is still open after 50 ms and spent after 90.
  for (const int millis : {200, 50, 40, 0}) {
    Engine::addSequentialCallback(bind([&runs, millis] {
      ++runs;
      Clock::step(millis);
    }));
  }
  for (const int expected : {1, 3, 4}) {
    step();
    EXPECT_EQ(runs, expected);
  }
}

TEST_F(Frames, ADesktopRunsOnWithoutTheFocus) {
  Input::setActive(false);
  EXPECT_FALSE(Engine::isSuspended());
}

struct Battle : PlainScene {
  std::vector<std::string> heard;
  bool gradual = true;
  bool unfit = false;

  bool usesGradualFocusGained() const override { return gradual; }
  void onFocusGainedStart() override { heard.emplace_back("start"); }
  void advanceTimeOnFocusGained(double dt, std::uint32_t) override {
    if (unfit) throw ResponseMismatchError("no such enemy");
    heard.push_back(numberText(dt));
  }
  void onFocusGainedFinish() override { heard.emplace_back("finish"); }
  void onFocusGainedInterrupt() override { heard.emplace_back("interrupt"); }
};

struct OnAPhone : EngineTest {
  OnAPhone() : EngineTest({.platform = "ios"}) { Engine::pushScene(battle); }

  /// The game time that the absence added.
  std::uint32_t leaveFor(std::int64_t millis) {
    const auto before = Engine::now;
    // The moment of return is fixed first, because the three frames spent away also move the
    // clock; only the rest is stepped below. An absence must therefore be longer than those
    // frames.
    const auto back = Clock::millis() + millis;
    battle->heard.clear();
    Input::setActive(false);
    step(3);
    EXPECT_TRUE(Engine::isSuspended());
    Clock::step(back - Clock::millis());
    Input::setActive(true);
    EXPECT_FALSE(Engine::isSuspended());
    return Engine::now - before;
  }

  Ref<Battle> battle = make<Battle>();
};

TEST_F(OnAPhone, AnAbsenceIsReplayedSkippedOrRefused) {
  EXPECT_EQ(leaveFor(250), 250U);
  // The replay goes in slices of at most 0.1 s: 250 ms make 0.1, 0.1 and a rest of 0.05.
  EXPECT_THAT(battle->heard, ElementsAre("start", "0.1", "0.1", "0.05", "finish"));

  const std::uint32_t limit = GameSetting::def()->rule->focusGainedLimitTimeMinites * 60000;
  EXPECT_EQ(leaveFor(limit), limit);
  // The limit itself is still replayed; one millisecond more is interrupted and adds nothing to
  // the game time.
  EXPECT_EQ(leaveFor(limit + 1), 0U);
  EXPECT_THAT(battle->heard, ElementsAre("start", "interrupt"));

  battle->gradual = false;
  EXPECT_EQ(leaveFor(5000), 0U);
  EXPECT_THAT(battle->heard, ElementsAre("start", "finish"));
  step();
  // The 5000 ms that were skipped must not turn up in the next frame either.
  EXPECT_LE(Engine::elapsed, 17);
}

TEST_F(OnAPhone, DataOfTheServerThatDoesNotFitInTheReplayIsToldAsInAFrame) {
  TestShell shell;
  battle->unfit = true;
  expectWarning("no such enemy");
  // leaveFor also expects the suspension to be over, so the throw must not leave the engine
  // halted.
  leaveFor(250);
  step();
  EXPECT_THAT(shell.events,
              ElementsAre("dialog " + std::to_string(DialogTypes::TYPE_ERROR) + " <message.error.response_mismatch>"));
}

TEST_F(OnAPhone, ASuspensionOfItsOwnOutlastsTheReturn) {
  Engine::suspend(true);
  Input::setActive(false);
  Input::setActive(true);
  EXPECT_TRUE(Engine::isSuspended());
}

TEST_F(OnAPhone, AReplayWaitsForLoadsAndTakesInASecondAbsence) {
  TestServer server;
  ApplicationSettings::setHostPattern(server->url());
  server.staticDir.write("rsrc/late.bin", toBytes("late"));
  server.paused = true;
  RsrcManager::getInstance().loadByteArray("rsrc/late.bin", bind([] {}));

  const auto before = Engine::now;
  const auto left = Clock::millis();
  for (int absence = 0; absence < 2; ++absence) {
    Input::setActive(false);
    wait(0.5);
    Input::setActive(true);
  }
  // Taken before the wait below: the game time has to grow by both absences, about 1000 ms, but
  // not by the half second spent waiting for the load after the return.
  const auto away = Clock::millis() - left;
  wait(0.5);
  // The second absence joins the waiting replay and does not start another.
  EXPECT_THAT(battle->heard, ElementsAre("start"));

  server.paused = false;
  stepUntil([] { return !Engine::isSuspended(); });
  EXPECT_EQ(Engine::now - before, away);
  EXPECT_EQ(battle->heard.back(), "finish");
}

// Found by a storm: the download dialog closes in game time, so a replay that waited for its load waited for good and
// the dialog could not be answered.
TEST_F(OnAPhone, AReplayDoesNotWaitForALoadThatAsksThePlayer) {
  TestShell shell;
  TestServer server;
  ApplicationSettings::setHostPattern(server->url());
  expectWarning("loadErrorOccurred");
  RsrcManager::getInstance().loadByteArray("rsrc/missing.bin", bind([] {}));
  stepUntil([&] { return shell.isAsking(); });
  EXPECT_TRUE(RsrcManager::getInstance().isLoading());

  EXPECT_EQ(leaveFor(250), 250U);
  EXPECT_EQ(battle->heard.back(), "finish");
}

}  // namespace
}  // namespace vyx
