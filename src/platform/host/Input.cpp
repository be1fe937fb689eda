#include "platform/host/Input.h"

#include "platform/host/FrameLoop.h"

namespace vyx {
namespace {

struct State {
  CallbackList<const PointerInput&> pointer;
  CallbackList<const WheelInput&> wheel;
  CallbackList<KeyInput&> keyDown;
  CallbackList<char> controlLetterUp;
  CallbackList<const TypedInput&> text;
  CallbackList<bool> activation;
  bool active = true;
};

}  // namespace

CallbackList<const PointerInput&>& Input::onPointer() {
  return runLong<State>().pointer;
}

CallbackList<const WheelInput&>& Input::onWheel() {
  return runLong<State>().wheel;
}

CallbackList<KeyInput&>& Input::onKeyDown() {
  return runLong<State>().keyDown;
}

CallbackList<char>& Input::onControlLetterUp() {
  return runLong<State>().controlLetterUp;
}

CallbackList<const TypedInput&>& Input::onText() {
  return runLong<State>().text;
}

CallbackList<bool>& Input::onActivation() {
  return runLong<State>().activation;
}

void Input::sendPointer(const PointerInput& pointer) {
  FrameLoop::notify(onPointer(), pointer);
}

void Input::sendWheel(const WheelInput& wheel) {
  FrameLoop::notify(onWheel(), wheel);
}

void Input::sendKey(KeyInput key) {
  FrameLoop::notify(onKeyDown(), key);
  if (key.key == Key::BACK && !key.defaultPrevented) FrameLoop::quit();
}

void Input::sendText(const TypedInput& text) {
  FrameLoop::notify(onText(), text);
}

bool Input::isActive() {
  return runLong<State>().active;
}

void Input::setActive(bool active) {
  if (std::exchange(runLong<State>().active, active) != active) FrameLoop::notify(onActivation(), active);
}

}  // namespace vyx
