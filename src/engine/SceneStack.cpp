#include "engine/SceneStack.h"

#include <algorithm>

#include "base/Clock.h"
#include "data/player/UserDataWrapper.h"
#include "engine/FrameUpdate.h"
#include "engine/InputLocks.h"
#include "engine/LoadWatch.h"
#include "engine/SceneCaches.h"
#include "engine/SceneDisplay.h"
#include "engine/ScreenCover.h"
#include "engine/ScreenFit.h"
#include "engine/StageInput.h"
#include "net/HttpConnector.h"
#include "platform/host/FrameLoop.h"
#include "runtime/Shell.h"

namespace vyx {
namespace {

/// A scene on its way onto the screen. Disposing this cuts the steps that are still to come.
struct Arrival : Object {
  explicit Arrival(Ref<BaseScene> scene) : scene(std::move(scene)) {}

  Ref<BaseScene> scene;
  /// Kept here and not in the progress callback: it holds the scene, which may keep that callback.
  Action onReady;
};

struct State {
  SceneList stack;
  /// Off the stack but still in view, until the cover of their switch is up.
  SceneList leaving;
  std::vector<Ref<Arrival>> arrivals;
  SceneDisplay display;
  LoadWatch watch;
  Ref<DelayedCall> delayedReveal;
  SceneFactory recovery;
  /// Kept from frame to frame, so that advancing allocates nothing.
  SceneList advancing;
};

State& state() {
  return runLong<State>();
}

Ref<Arrival> beginArrival(const Ref<BaseScene>& scene) {
  return state().arrivals.emplace_back(make<Arrival>(scene));
}

void endArrival(Arrival& arrival) {
  arrival.dispose();
  std::erase(state().arrivals, &arrival);
  if (state().arrivals.empty()) state().watch.stop();
}

/// Of one scene, or of all without one. False when there was none.
bool cancelArrivals(const Ref<BaseScene>& scene = nullptr) {
  bool cancelled = false;
  for (const auto& arrival : std::vector(state().arrivals)) {
    if (scene && arrival->scene != scene) continue;
    endArrival(*arrival);
    arrival->scene->cancelSetup();
    cancelled = true;
  }
  return cancelled;
}

/// `ready` follows the scene's first report of 1, unless the arrival has been cancelled.
void runSetup(Arrival& arrival, const Action& ready) {
  if (arrival.isDisposed()) return;
  arrival.onReady = ready;
  arrival.scene->processSetupProgress(arrival.bind([&arrival](double ratio) {
    if (ratio < 1) return;
    endArrival(arrival);
    arrival.onReady();
  }));
}

/// No time-out follows a finished setup, so a scene's error here must not keep the screen covered.
void announceAdded(BaseScene& scene) {
  FrameLoop::guard([&scene] { scene.dispatchEventWith(SceneEvents::ADDED_SCENE_TO_CONTAINER); });
}

Action revealOf(const Ref<BaseScene>& scene) {
  return bindStatic([scene, priority = !scene->needsManualTransition()] {
    const Action revealed =
        bindStatic([scene] { scene->dispatchEventWith(SceneEvents::FINISHED_TRANSITION_EFFECT_CLOSE); });
    ScreenCover::openTransition(revealed, ScreenCover::LAST_EFFECT, priority);
  });
}

bool holds(const SceneList& scenes, const Ref<BaseScene>& scene) {
  return std::ranges::find(scenes, scene) != scenes.end();
}

bool isOnStack(const Ref<BaseScene>& scene) {
  return holds(state().stack, scene);
}

void showSwitched(const Ref<BaseScene>& scene, const Action& reveal, double delay) {
  state().display.rebuild(state().stack, {scene.get(), false});
  SceneCaches::returnFreed();
  announceAdded(*scene);
  // A scene that switches on as soon as it is shown leaves the overlay and the reveal to that switch.
  if (!isOnStack(scene)) return;
  InputLocks::hideLoadingForce();
  state().delayedReveal = Juggler::global().delayCall(reveal, delay);
}

void onSwitchCovered(Arrival& arrival, double delay) {
  const Ref<BaseScene> scene = arrival.scene;
  SceneCaches::release(scene->needsForceClearCache());
  StageInput::removeTouchStageCallbacks();
  state().display.clear();
  for (const auto& old : std::exchange(state().leaving, {})) old->removedFromStack();
  scene->dispatchEventWith(SceneEvents::FINISHED_TRANSITION_EFFECT_OPEN);
  runSetup(arrival, bindStatic([scene, reveal = revealOf(scene), delay] { showSwitched(scene, reveal, delay); }));
}

void showPushed(const Ref<BaseScene>& scene, const Action& reveal) {
  if (scene->getType() == BaseScene::TYPE_FREE) {
    state().display.addOnTop(scene);
  } else {
    state().display.rebuild(state().stack, {scene.get(), false});
  }
  announceAdded(*scene);
  // One that has made way for another scene at once leaves the reveal to that.
  if (isOnStack(scene) || state().arrivals.empty()) reveal();
}

void onPushCovered(Arrival& arrival) {
  const Ref<BaseScene> scene = arrival.scene;
  scene->dispatchEventWith(SceneEvents::FINISHED_TRANSITION_EFFECT_OPEN);
  runSetup(arrival, bindStatic([scene, reveal = revealOf(scene)] { showPushed(scene, reveal); }));
}

void onPopCovered(const Ref<BaseScene>& named, int transition) {
  // The scene named is the one its caller pushed. Another may have been laid over it since, such as a tutorial's
  // pointer over a dialog: that one stays, or the named one would be left on the stack with nothing to close it.
  SceneList& stack = state().stack;
  const auto at = named ? std::ranges::find(stack, named) : stack.end();
  const Ref<BaseScene> top = at != stack.end() ? *at : SceneStack::getTopScene();
  if (top) {
    stack.erase(at != stack.end() ? at : stack.end() - 1);
    // Nobody else would lift the cover of an arrival that is cancelled.
    if (cancelArrivals(top) && state().arrivals.empty()) transition = ScreenCover::LAST_EFFECT;
  }
  state().display.rebuild(state().stack, {named.get(), true});
  if (top) top->removedFromStack();
  // Told of its removal once the reveal is over, but held until then only while someone listens. A disposed scene has
  // no listeners left, and holding it would keep its whole display tree, pictures and all, through the reveal.
  const bool heard = named && named->hasEventListener(SceneEvents::REMOVED_SCENE_FROM_CONTAINER);
  ScreenCover::openTransition(bindStatic([told = heard ? named : nullptr] {
                                if (told) told->dispatchEventWith(SceneEvents::REMOVED_SCENE_FROM_CONTAINER);
                              }),
                              transition);
}

void interruptArrivals() {
  if (state().delayedReveal) std::exchange(state().delayedReveal, nullptr)->dispose();
  if (!cancelArrivals()) return;
  state().display.clearStill();
  ScreenFit::restoreFitMask();
}

}  // namespace

void SceneStack::bootScene(const Ref<BaseScene>& scene, SceneFactory recovery) {
  state().recovery = std::move(recovery);
  runSetup(*beginArrival(scene), bindStatic([scene] {
    state().stack.push_back(scene);
    state().display.rebuild(state().stack, {scene.get(), false});
  }));
}

void SceneStack::switchScene(const Ref<BaseScene>& scene, int transition, double delay) {
  switchSceneTime = Clock::millis();
  interruptArrivals();
  EngineCore::tweenJuggler().purgeWithComplete();
  // The completions may have begun changes of their own.
  interruptArrivals();

  const SceneList old = std::exchange(state().stack, {scene});
  state().leaving.insert(state().leaving.begin(), old.rbegin(), old.rend());
  std::erase(state().leaving, scene);
  const Ref<Arrival> arrival = beginArrival(scene);
  state().watch.start();

  if (scene->needsLoadingTips()) {
    InputLocks::showLoadingTips();
  } else {
    InputLocks::hideLoadingTips();
    InputLocks::showLoading();
  }
  ScreenCover::closeTransition(arrival->bind([&arrival = *arrival, delay] { onSwitchCovered(arrival, delay); }),
                               transition);
}

void SceneStack::pushScene(const Ref<BaseScene>& scene, int transition, bool useLoading) {
  const Ref<Arrival> arrival = beginArrival(scene);
  state().watch.start();
  state().stack.push_back(scene);
  if (scene->getType() == BaseScene::TYPE_CAPTURED_COVER) state().display.freezeBelowTop(state().stack);

  if (useLoading) {
    InputLocks::showLoading();
  } else {
    InputLocks::lockTouchInput(OwnerKey::of<SceneStack>());
  }
  ScreenCover::closeTransition(arrival->bind([&arrival = *arrival] { onPushCovered(arrival); }), transition);
}

void SceneStack::popScene(const Ref<BaseScene>& scene, int transition) {
  if (holds(state().leaving, scene)) return;
  ScreenCover::closeTransition(bindStatic([scene, transition] { onPopCovered(scene, transition); }), transition);
}

void SceneStack::recoverScene() {
  UserDataWrapper::wrapper().setQuestRoomType(0);
  Shell::get().dropWaitingMessages();
  HttpConnector::main().cancel();
  InputLocks::unlockTouchInputForce();
  InputLocks::hideLoadingForce(true);
  FrameUpdate::suspend(false);
  // Before the reveal, which would otherwise complete their covers and start their setups.
  interruptArrivals();
  ScreenCover::openTransition({}, ScreenCover::LAST_EFFECT, true);
  switchScene(state().recovery());
}

bool SceneStack::isSceneTransitioning() {
  return !state().arrivals.empty();
}

SceneList SceneStack::getScenes() {
  return state().stack;
}

Ref<BaseScene> SceneStack::getTopScene() {
  return state().stack.empty() ? nullptr : state().stack.back();
}

bool SceneStack::isOnSceneStack(const BaseScene& scene) {
  return std::ranges::any_of(state().stack, [&scene](const Ref<BaseScene>& held) { return held.get() == &scene; });
}

void SceneStack::advanceScenes(double seconds) {
  SceneList scenes = std::move(state().advancing);
  scenes = state().stack;
  for (const auto& scene : scenes) {
    if (isOnStack(scene)) scene->advanceTime(seconds);
  }
  scenes.clear();
  state().advancing = std::move(scenes);
}

}  // namespace vyx
