#pragma once

#include "base/Callback.h"

namespace vyx {

class DisplayObject;

/// Gets the element whose tweens ended last. An `Action` serves as well.
class TweenCallback : public Callback<void(DisplayObject&)> {
public:
  using Callback::Callback;
  TweenCallback() = default;
  TweenCallback(const Action& action) : Callback(action ? Callback(bindStatic(Forward{action})) : Callback()) {}

private:
  struct Forward {
    Action action;

    void operator()() const { action(); }
    bool sameAs(const Forward& other) const { return action == other.action; }
  };
};

}  // namespace vyx
