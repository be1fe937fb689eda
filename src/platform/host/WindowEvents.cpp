/*
 * Drains SDL's event queue and turns the events it knows into calls on `Input` and `FrameLoop`.
 * `poll` hands each event to `handle`, which picks a translator by type. Keys, fingers and text
 * are passed on without state, while the mouse is tracked in `mouse_` and `pressed_`, which have
 * to be up to date before `sendMouse` runs. Mouse and finger positions both end in `shareToStage`,
 * so they agree on where the stage lies.
 */
#include "platform/host/WindowEvents.h"

#include <memory>

#include "base/Utf.h"
#include "platform/host/FrameLoop.h"
#include "platform/host/Window.h"

namespace vyx {
namespace {

/// From shares of the window's width and height.
Point shareToStage(double x, double y) {
  // With a buffer 1280 wide and a 640 wide stage drawn unscaled at x 320, a share of 0.5 is buffer
  // pixel 640 and stage pixel 320. Points on the bars beside the stage come out negative or past
  // its size; they are not clamped.
  const Rect area = Window::stageArea();
  return {(x * Window::bufferWidth() - area.x) * Window::stageWidth() / area.width,
          (y * Window::bufferHeight() - area.y) * Window::stageHeight() / area.height};
}

Key shortcutOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_a: return Key::SELECT_ALL;
    case SDLK_x: return Key::CUT;
    case SDLK_c: return Key::COPY;
    case SDLK_v: return Key::PASTE;
    default: return Key::OTHER;
  }
}

Key keyOf(const SDL_Keysym& key) {
  switch (key.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::BACK;
    case SDLK_MENU: return Key::MENU;
    case SDLK_AC_SEARCH: return Key::SEARCH;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::ENTER;
    case SDLK_TAB: return Key::TAB;
    case SDLK_BACKSPACE: return Key::BACKSPACE;
    case SDLK_DELETE: return Key::DELETE;
    case SDLK_LEFT: return Key::LEFT;
    case SDLK_RIGHT: return Key::RIGHT;
    case SDLK_UP: return Key::UP;
    case SDLK_DOWN: return Key::DOWN;
    case SDLK_HOME: return Key::HOME;
    case SDLK_END: return Key::END;
    // Reached only by keys not named above, so Ctrl with an arrow is still the arrow.
    default: return (key.mod & KMOD_CTRL) != 0 ? shortcutOf(key.sym) : Key::OTHER;
  }
}

void sendKey(const SDL_KeyboardEvent& event) {
  const Key key = keyOf(event.keysym);
  // A held back key would close one screen after another.
  if (key != Key::BACK || event.repeat == 0) Input::sendKey({key, (event.keysym.mod & KMOD_SHIFT) != 0});
}

void sendKeyUp(const SDL_Keysym& key) {
  // Ctrl must still be down when the letter is released. SDL's codes for a to z are their ASCII
  // values, which makes the cast below exact.
  if ((key.mod & KMOD_CTRL) == 0 || key.sym < SDLK_a || key.sym > SDLK_z) return;
  FrameLoop::notify(Input::onControlLetterUp(), static_cast<char>(key.sym));
}

void sendFinger(PointerInput::Phase phase, const SDL_TouchFingerEvent& event) {
  // The fingers on a touch pad are not on the stage.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // Starts one past the mouse's id, so that a finger is never taken for the mouse.
  const int id = PointerInput::MOUSE_ID + 1 + static_cast<std::uint16_t>(event.fingerId);
  Input::sendPointer({phase, shareToStage(event.x, event.y), id});
}

void sendLongComposition(const SDL_TextEditingExtEvent& event) {
  // SDL leaves the text of this event to its receiver to free, unlike the fixed arrays inside the
  // shorter text events.
  const std::unique_ptr<char, decltype(&SDL_free)> text(event.text, SDL_free);
  Input::sendText({utf::sanitize(text.get()), true, event.start});
}

}  // namespace

void WindowEvents::poll() {
  // Disposal is tested before the next event is taken, since handling one may dispose of this
  // object; the rest then stay in SDL's queue.
  for (SDL_Event event; !isDisposed() && SDL_PollEvent(&event) != 0;) handle(event);
}

void WindowEvents::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return FrameLoop::quit();
    case SDL_WINDOWEVENT: return handleWindow(event.window);
    case SDL_MOUSEMOTION:
      mouse_ = toStage(event.motion.x, event.motion.y);
      return sendMouse(pressed_ ? PointerInput::MOVED : PointerInput::HOVER);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return handleButton(event.button);
    // SDL counts a turn away from the user as positive, while the stage's y grows downwards, hence
    // the sign.
    case SDL_MOUSEWHEEL: return Input::sendWheel({mouse_, Point(event.wheel.preciseX, -event.wheel.preciseY)});
    case SDL_FINGERDOWN: return sendFinger(PointerInput::BEGAN, event.tfinger);
    case SDL_FINGERMOTION: return sendFinger(PointerInput::MOVED, event.tfinger);
    case SDL_FINGERUP: return sendFinger(PointerInput::ENDED, event.tfinger);
    case SDL_KEYDOWN: return sendKey(event.key);
    case SDL_KEYUP: return sendKeyUp(event.key.keysym);
    case SDL_TEXTINPUT: return Input::sendText({utf::sanitize(event.text.text)});
    case SDL_TEXTEDITING: return Input::sendText({utf::sanitize(event.edit.text), true, event.edit.start});
    case SDL_TEXTEDITING_EXT: return sendLongComposition(event.editExt);
    default: return;
  }
}

void WindowEvents::handleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: return FrameLoop::notify(Window::onRedrawNeeded());
    case SDL_WINDOWEVENT_RESTORED: FrameLoop::notify(Window::onRedrawNeeded()); return Input::setActive(true);
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_FOCUS_GAINED: return Input::setActive(true);
    // The game stays active while another window has the keyboard: a phone's game pauses only once it is out of
    // sight, and two games side by side would otherwise hold each other still.
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Cleared before the cancel is sent, so the button's later release finds nothing pressed and
      // is dropped by `handleButton`.
      if (std::exchange(pressed_, false)) sendMouse(PointerInput::CANCELLED);
      return;
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
      if (std::exchange(pressed_, false)) sendMouse(PointerInput::CANCELLED);
      return Input::setActive(false);
    case SDL_WINDOWEVENT_LEAVE:
      // A drag that leaves the window goes on until its release.
      if (!pressed_) sendMouse(PointerInput::LEFT);
      return;
    default: return;
  }
}

void WindowEvents::handleButton(const SDL_MouseButtonEvent& event) {
  const bool down = event.state == SDL_PRESSED;
  // Also drops a repeated press, and a release whose press was already cancelled.
  if (event.button != SDL_BUTTON_LEFT || down == pressed_) return;
  pressed_ = down;
  mouse_ = toStage(event.x, event.y);
  sendMouse(down ? PointerInput::BEGAN : PointerInput::ENDED);
}

void WindowEvents::sendMouse(PointerInput::Phase phase) {
  Input::sendPointer({phase, mouse_});
}

Point WindowEvents::toStage(int x, int y) const {
  // One rather than zero, to keep the division defined should SDL not fill them in.
  int width = 1;
  int height = 1;
  SDL_GetWindowSize(window_, &width, &height);
  return shareToStage(static_cast<double>(x) / width, static_cast<double>(y) / height);
}

}  // namespace vyx
