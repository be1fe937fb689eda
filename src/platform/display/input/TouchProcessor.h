#pragma once

#include <deque>
#include <span>
#include <vector>

#include "base/CallbackList.h"
#include "platform/display/input/Touch.h"
#include "platform/host/Input.h"

namespace vyx {

/// Turns pointer input into batches of touches, and those into events.
class TouchProcessor : public Object {
public:
  using Touches = std::span<const Ref<Touch>>;

  explicit TouchProcessor(Stage& stage) : stage_(stage) {}

  /// Hears of each changed touch ahead of `processTouches`, whatever processor is installed and whatever it does with
  /// the batch. The second argument is the object under a touch that begins, and else null.
  static CallbackList<const Touch&, DisplayObject*>& observers();

  /// The position is the stage's. The input waits for the next frame.
  void enqueue(const PointerInput& input) { queue_.push_back(input); }
  /// Each batch has at most one change of each touch.
  void processQueue();
  /// Ends the touches that are down, as cancelled, in the next frame.
  void cancelTouches();
  virtual void processWheel(Point position, Point delta);

  /// Those that are down or hovering.
  Touches currentTouches() const { return touches_; }

protected:
  /// Finds the targets of one batch of changed touches and sends the events.
  virtual void processTouches(Touches touches);

private:
  struct Tap {
    Point position;
    std::int64_t timestamp = 0;
    int count = 0;
  };

  std::vector<Ref<Touch>> takeBatch();
  Ref<Touch> apply(const PointerInput& input);
  int countTap(const Touch& touch);
  void updateCursor() const;

  Stage& stage_;
  std::deque<PointerInput> queue_;
  std::vector<Ref<Touch>> touches_;
  Tap lastTap_;
  bool processing_ = false;
};

}  // namespace vyx
