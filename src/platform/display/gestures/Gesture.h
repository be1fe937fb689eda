#pragma once

#include <optional>

#include "platform/display/DisplayObject.h"

namespace vyx {

class Touch;

/// Watches one finger that goes down on a target or inside it. It hears of a touch before any listener does,
/// so it consumes nothing and no touch lock hides anything from it. Distances are pixels of the native stage.
/// Its owner must keep it.
class Gesture : public EventDispatcher {
public:
  /// Sent when the state becomes `Recognized`.
  static constexpr std::string_view RECOGNIZED = "gestureRecognized";
  /// How far a resting finger may wander.
  static constexpr double SLOP = 20;

  /// A touch begins as `Possible` and then either fails, or is recognised, changes any number of times and ends.
  enum class State { Possible, Recognized, Changed, Ended, Failed };

  State state() const { return state_; }
  /// From where the finger went down.
  Point offset() const { return position_ - start_; }

  bool enabled() const { return enabled_; }
  /// Switching off lets go of the finger: a gesture that was still possible fails.
  void setEnabled(bool enabled);

protected:
  explicit Gesture(DisplayObject& target);

  /// An override calls its base's.
  virtual void onTouchBegin() {}
  /// The finger has moved, perhaps as it was lifted.
  virtual void onTouchMove() = 0;
  virtual void onStateChange(State /*state*/) {}

  void setState(State state);
  /// Whether the touch is still going on and the target still there to be touched.
  bool isTracking() const;

private:
  void onTouch(const Touch& touch, const DisplayObject* hit);
  void onFingerDown(const Touch& touch, const DisplayObject* hit);
  void letGo();

  Weak<DisplayObject> target_;
  std::optional<int> finger_;
  Point start_;
  Point position_;
  State state_ = State::Ended;
  bool enabled_ = true;
};

}  // namespace vyx
