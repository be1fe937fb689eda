#pragma once

#include <cstdint>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace vyx {

/// Only the mouse hovers. A touch is stationary while others of its batch change.
enum class TouchPhase { Hover, Began, Moved, Stationary, Ended };

/// One finger, or the mouse, from its beginning to its end. Its positions are the stage's.
/// It keeps its target and that one's ancestors, so they remember its id and not the touch.
class Touch : public RefCounted {
public:
  int id = 0;
  TouchPhase phase = TouchPhase::Hover;
  Point position;
  Point previousPosition;
  /// 2 for the second of two quick taps on one spot.
  int tapCount = 0;
  /// The millisecond timer at its last change.
  std::int64_t timestamp = 0;
  /// A cancelled touch triggers nothing at its end. Any listener may set this.
  bool cancelled = false;

  /// What it began on, or hovers over. Null outside the stage, and for a touch whose beginning was swallowed.
  DisplayObject* target() const { return chain_.empty() ? nullptr : chain_.front().get(); }
  void setTarget(DisplayObject* target);
  /// The target and its ancestors as they stood when it was set: they hear of the touch wherever they are now.
  const std::vector<Ref<DisplayObject>>& chain() const { return chain_; }
  /// Whether that object is one of them.
  bool isTouching(const DisplayObject& object) const;

  Point getLocation(const DisplayObject& space) const { return space.globalToLocal(position); }
  Point getPreviousLocation(const DisplayObject& space) const { return space.globalToLocal(previousPosition); }
  Point getMovement(const DisplayObject& space) const { return getLocation(space) - getPreviousLocation(space); }

private:
  std::vector<Ref<DisplayObject>> chain_;
};

}  // namespace vyx
