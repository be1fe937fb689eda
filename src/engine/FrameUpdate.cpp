#include "engine/FrameUpdate.h"

#include "base/Clock.h"
#include "base/Logger.h"
#include "base/SequentialCallbacks.h"
#include "engine/SceneStack.h"
#include "platform/display/Display.h"
#include "protocol/ResponseMismatchError.h"
#include "runtime/DialogTypes.h"
#include "runtime/Shell.h"
#include "sound/SoundManager.h"

namespace vyx {
namespace {

constexpr std::int32_t MAX_FRAME_MILLIS = 10000;

struct State {
  JugglerEx realTime;
  bool focusLost = false;
  /// Whether the player is being told of a server's data that did not fit.
  bool tellingOfMismatch = false;
};

}  // namespace

/// Data of the server that a scene finds unfit only later, in its own time, is told as an answer that does not fit is:
/// with the error dialog, after which the player is taken back. Else the scene would wait for good on what it could not
/// build, often under a cover or a loading sign.
void FrameUpdate::tellOfMismatch() {
  auto& state = runLong<State>();
  if (std::exchange(state.tellingOfMismatch, true)) return;
  Shell::get().showMessage(DialogTypes::TYPE_ERROR, Shell::get().getUIText("message.error.response_mismatch"),
                           bindStatic([&state](int) {
                             state.tellingOfMismatch = false;
                             Shell::get().recoverScene();
                           }));
}

void FrameUpdate::suspend(bool on, bool focusLost) {
  suspendTime = on ? std::optional(static_cast<std::uint32_t>(Clock::millis())) : std::nullopt;
  runLong<State>().focusLost = on && focusLost;
  Display::setSuspended(on);
}

bool FrameUpdate::isSuspendedByFocusLoss() {
  return runLong<State>().focusLost;
}

JugglerEx& FrameUpdate::readlTimeJuggler() {
  return runLong<State>().realTime;
}

void FrameUpdate::update() try {
  const std::int64_t deadline = Clock::millis() + QUEUE_CALLBACK_INTERVAL;
  if (!measureFrame()) return;
  const double gameStep = elapsed / 1000.0;
  const double realStep = (currentTime - lastTime) / 1000.0;

  if (gameStep > 0) {
    if (!SceneStack::isSceneTransitioning()) SceneStack::advanceScenes(gameStep);
    tweenJuggler().advanceTime(gameStep);
  }
  if (realStep > 0) {
    readlTimeJuggler().advanceTime(realStep);
    SoundManager::advanceTime(realStep);
  }
  SequentialCallbacks::runUntil(deadline);
} catch (const ResponseMismatchError& error) {
  traceLog(error);
  tellOfMismatch();
} catch (const std::exception& error) {
  traceLog(error);
}

/// False for a frame in which nothing is to be done.
bool FrameUpdate::measureFrame() {
  lastTime = std::exchange(currentTime, static_cast<std::uint32_t>(Clock::millis()));
  elapsed = isSuspended() ? 0 : static_cast<std::int32_t>(currentTime - lastTime);
  if (elapsed <= 0) return isSuspended();
  if (elapsed > MAX_FRAME_MILLIS) {
    Logger::info("too long elapsed {} {} {} {}", elapsed, currentTime, lastTime, suspendTime.value_or(0));
    elapsed = MAX_FRAME_MILLIS;
  }
  elapsed = toInt32(elapsed * Display::timeScale());
  now += elapsed;
  return true;
}

}  // namespace vyx
