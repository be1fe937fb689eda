#pragma once

#include <SDL.h>

#include "platform/host/Input.h"

namespace vyx {

/// Turns a window's events into `Input`. Private to `Window`.
class WindowEvents : public Object {
public:
  explicit WindowEvents(SDL_Window* window) : window_(window) {}

  void poll();

private:
  void handle(const SDL_Event& event);
  void handleWindow(const SDL_WindowEvent& event);
  void handleButton(const SDL_MouseButtonEvent& event);
  void sendMouse(PointerInput::Phase phase);
  /// From the window's own units, which on a dense screen are several pixels each.
  Point toStage(int x, int y) const;

  SDL_Window* window_;
  Point mouse_;
  bool pressed_ = false;
};

}  // namespace vyx
