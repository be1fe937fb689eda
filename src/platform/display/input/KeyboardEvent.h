#pragma once

#include "base/Event.h"
#include "platform/host/Input.h"

namespace vyx {

/// Broadcast to everything on the stage. Typed text is not a key: an editor takes it from `Input::onText`.
class KeyboardEvent : public Event {
public:
  static constexpr std::string_view KEY_DOWN = "keyDown";

  explicit KeyboardEvent(KeyInput& input) : Event(KEY_DOWN), input(input) {}

  KeyInput& input;
};

}  // namespace vyx
