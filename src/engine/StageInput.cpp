/*
 * Passes the hardware back key to a single replaceable function and the stage's touches to a list
 * of callbacks, and switches whole trees of buttons on or off. `listenToStage` hooks up both
 * inputs; until it has run, functions that are set or added here are not called.
 */
#include "engine/StageInput.h"

#include "engine/InputLocks.h"
#include "platform/display/Button.h"
#include "platform/display/Display.h"
#include "platform/display/input/TouchProcessor.h"
#include "platform/host/Input.h"
#include "sorv/display/ContainerButton.h"

namespace vyx {
namespace {

struct State {
  Action backKey;
  CallbackList<const Touch&> touchCallbacks;
};

void onKeyDown(KeyInput& input) {
  if (input.key != Key::BACK) return;
  input.preventDefault();
  runLong<State>().backKey();
}

// Every touch of the stage, also one that a button keeps from its parents: a balloon closes at the next touch wherever
// it lands. A locked screen hears none, as its objects do not.
void onAnyTouch(const Touch& touch, DisplayObject*) {
  if (!InputLocks::isTouchInputLocked()) runLong<State>().touchCallbacks(touch);
}

void enableIfButton(const Ref<DisplayObject>& object, bool enabled) {
  // Tested first, so an object that is both kinds takes this path; one that is neither is left
  // alone.
  if (const auto button = object.as<ContainerButton>()) return button->setEnableWithDrawCache(enabled);
  if (const auto button = object.as<Button>()) button->setEnabled(enabled);
}

}  // namespace

void StageInput::listenToStage() {
  Input::onKeyDown().add(bindStatic(&onKeyDown));
  TouchProcessor::observers().add(bindStatic(&onAnyTouch));
}

void StageInput::setHardwareBackKeyFunction(Action function) {
  runLong<State>().backKey = std::move(function);
}

void StageInput::addTouchStageCallback(const TouchCallback& function) {
  // Taken out first, so that adding the same callback twice does not make it run twice.
  removeTouchStageCallback(function);
  runLong<State>().touchCallbacks.add(function);
}

void StageInput::removeTouchStageCallback(const TouchCallback& function) {
  runLong<State>().touchCallbacks.remove(function);
}

// A scene switch calls this once its cover is up, so callbacks do not outlast the switch; a push
// leaves them in place.
void StageInput::removeTouchStageCallbacks() {
  runLong<State>().touchCallbacks.clear();
}

void StageInput::setDisabledExceptSpecificButton(DisplayObject& parent, bool enabled,
                                                 const std::vector<Ref<DisplayObject>>& buttons) {
  if (!parent.asContainer()) return;
  for (const auto& child : std::vector(parent.asContainer()->children())) {
    const bool listed = std::ranges::find(buttons, child) != buttons.end();
    // Listed buttons get the opposite of `enabled`: false disables all others and enables the
    // listed ones, true does the reverse. Nothing inside a listed object is touched.
    enableIfButton(child, enabled != listed);
    if (!listed) setDisabledExceptSpecificButton(*child, enabled, buttons);
  }
}

}  // namespace vyx
