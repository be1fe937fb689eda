#pragma once

#include "base/Callback.h"
#include "platform/display/Sprite.h"

namespace vyx {

class Event;

/// Takes one tap on the result's pages once it is armed. The tap first reaches whatever lies beneath, a button for
/// instance; then the field calls back and disarms itself.
class ResultTouchField : public Object {
public:
  /// `area` is what the taps land on: the pages and the field that lies under them.
  explicit ResultTouchField(Ref<Sprite> area);

  void arm(Action callback) { callback_ = std::move(callback); }
  void disarm() { callback_ = {}; }
  bool isArmed() const { return static_cast<bool>(callback_); }

protected:
  void onDispose() override;

private:
  void onTouch(Event& event);

  Ref<Sprite> area_;
  Action callback_;
};

}  // namespace vyx
