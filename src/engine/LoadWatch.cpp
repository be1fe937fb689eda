/*
 * Compares the engine's time with a deadline once a second and, when it has passed, asks the
 * player what to do. Calling start again replaces the running ticks and the deadline.
 */
#include "engine/LoadWatch.h"

#include "engine/InputLocks.h"
#include "engine/SceneStack.h"
#include "runtime/EngineCore.h"
#include "runtime/Shell.h"

namespace vyx {
namespace {

constexpr std::uint32_t TIMEOUT_MILLIS = 35000;
constexpr std::uint32_t ANDROID_TIMEOUT_MILLIS = 45000;
constexpr double CHECK_INTERVAL = 1;

}  // namespace

void LoadWatch::start() {
  stop();
  deadline_ = EngineCore::currentTime + (EngineCore::isAndroidPlatform() ? ANDROID_TIMEOUT_MILLIS : TIMEOUT_MILLIS);
  ticks_ = Juggler::global().repeatCall(bind(&LoadWatch::check), CHECK_INTERVAL);
}

void LoadWatch::stop() {
  if (ticks_) std::exchange(ticks_, nullptr)->dispose();
}

void LoadWatch::check() {
  if (EngineCore::currentTime < deadline_) return;
  // Stopped before the dialog opens, or each later tick would open another.
  stop();
  InputLocks::unlockTouchInputForce();
  Shell::get().showMessage(DialogTypes::TYPE_CONNECTION_ERROR_DOWNLOAD,
                           Shell::get().getUIText("message.connection.error.timeout"), bind(&LoadWatch::onAnswer));
}

void LoadWatch::onAnswer(int result) {
  if (result != DialogTypes::RESULT_POSITIVE) return SceneStack::recoverScene();
  // The setup may have finished while the dialog was open, which leaves nothing to watch.
  if (SceneStack::isSceneTransitioning()) start();
}

}  // namespace vyx
