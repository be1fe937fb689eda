/*
 * Suspends game time and sound when the focus is lost, and decides on its return what becomes of
 * the time away. That time is skipped, given up as too long, or replayed step by step, and each of
 * these ways ends in finish. A replay can pause for a load and call itself again later, so its
 * progress is kept in the run-long State.
 */
#include "engine/FocusReturn.h"

#include "base/Clock.h"
#include "base/SequentialCallbacks.h"
#include "data/master/GameSetting.h"
#include "engine/SceneStack.h"
#include "platform/display/Display.h"
#include "platform/host/FrameLoop.h"
#include "resources/RsrcManager.h"
#include "sound/SoundManager.h"

namespace vyx {
namespace {

constexpr std::int64_t STEP_MILLIS = 100;
constexpr double LOADING_WAIT = 0.1;

struct State {
  bool returning = false;
  std::int64_t remaining = 0;
  std::uint32_t replayedUpTo = 0;
};

std::uint32_t timer() {
  return static_cast<std::uint32_t>(Clock::millis());
}

std::int64_t replayLimit() {
  return GameSetting::rule()->focusGainedLimitTimeMinites * std::int64_t{60000};
}

/// One scene's error must not leave the game suspended.
void tellScenes(void (BaseScene::*hook)()) {
  for (const auto& scene : SceneStack::getScenes()) FrameLoop::guard([&] { (*scene.*hook)(); });
}

}  // namespace

void FocusReturn::onFocusLost() {
  if (!suspendOnFocusLostEnabled()) return;
  // A suspension already in force keeps its start and is not marked as caused by the focus, so
  // finish will not end it.
  if (!isSuspended()) suspend(true, true);
  SoundManager::pause();
}

void FocusReturn::onFocusGained() {
  if (isAndroidPlatform()) addSequentialCallback(bindStatic(&Display::setRequiresRedraw));
  if (!suspendOnFocusLostEnabled()) return;

  auto& state = runLong<State>();
  // If the focus returns again during a replay, the mark stays, and only the time not yet replayed
  // is counted. Without a suspension the mark is now, which leaves nothing to replay.
  if (!state.returning) state.replayedUpTo = suspendTime.value_or(timer());
  state.remaining = timer() - state.replayedUpTo;
  // The replay under way carries on with the new remainder, and the scenes are not told of a
  // second start.
  if (std::exchange(state.returning, true)) return;

  tellScenes(&BaseScene::onFocusGainedStart);
  const auto top = SceneStack::getTopScene();
  if (!top || !top->usesGradualFocusGained()) return finish(false);
  if (state.remaining > replayLimit()) return finish(true);
  replay();
}

void FocusReturn::replay() {
  // With 250 ms remaining the steps take 100, 100 and 50 ms before scaling. The remainder falls
  // here and not in replayStep, so a step that throws still counts and the loop ends.
  for (auto& state = runLong<State>(); state.remaining > 0; state.remaining -= STEP_MILLIS) {
    // A load that asks the player cannot go on while time stands still: the dialog's own tweens need it.
    if (RsrcManager::getInstance().isLoadingUnasked()) {
      // Real time goes on while the game is suspended; a call on the game's clock would not come.
      readlTimeJuggler().delayCall(bindStatic(&replay), LOADING_WAIT);
      return;
    }
    FrameLoop::guard(replayStep);
  }
  finish(false);
}

void FocusReturn::replayStep() {
  auto& state = runLong<State>();
  elapsed = toInt32(static_cast<double>(std::min(state.remaining, STEP_MILLIS)) * Display::timeScale());
  state.replayedUpTo += elapsed;
  now += elapsed;

  const double step = elapsed / 1000.0;
  for (const auto& scene : SceneStack::getScenes()) scene->advanceTimeOnFocusGained(step, state.replayedUpTo);
  tweenJuggler().advanceTime(step);
  Display::advanceTime(step);
  SequentialCallbacks::runAll();
}

void FocusReturn::finish(bool interrupted) {
  SoundManager::resume();
  if (isSuspendedByFocusLoss()) suspend(false);
  // Both are set to the present, so that the next frame does not count the time away once more.
  currentTime = lastTime = timer();
  Display::setFrameTimestamp(static_cast<double>(Clock::millis()) / 1000);
  tellScenes(interrupted ? &BaseScene::onFocusGainedInterrupt : &BaseScene::onFocusGainedFinish);
  runLong<State>().returning = false;
}

}  // namespace vyx
