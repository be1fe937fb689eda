/*
 * Takes queued pointer input once a frame and turns it into touches and events. Each round applies
 * a batch of input to the touches, tells the observers, finds targets and bubbles one event, then
 * drops the ended touches and marks the pressed ones stationary. Targets are looked up only for
 * hovering and beginning touches, so a pressed touch keeps the target it began on. Ended touches
 * stay listed until their event has been sent.
 */
#include "platform/display/input/TouchProcessor.h"

#include <algorithm>

#include "base/Clock.h"
#include "platform/display/Stage.h"
#include "platform/display/input/TouchEvent.h"
#include "platform/display/input/WheelEvent.h"
#include "platform/host/FrameLoop.h"
#include "platform/host/Window.h"

namespace vyx {
namespace {

constexpr std::int64_t MULTI_TAP_MILLIS = 300;
constexpr double MULTI_TAP_DISTANCE = 25;
constexpr Point OFF_STAGE(-1, -1);

using Chain = std::vector<Ref<DisplayObject>>;

struct State {
  CallbackList<const Touch&, DisplayObject*> observers;
};

bool isDown(const Touch& touch) {
  return touch.phase != TouchPhase::Hover && touch.phase != TouchPhase::Ended;
}

// Cancelling is an ending as well; apply marks the difference on the touch. Input without a case
// of its own, such as LEFT, counts as hovering.
TouchPhase phaseOf(PointerInput::Phase phase) {
  switch (phase) {
    case PointerInput::BEGAN: return TouchPhase::Began;
    case PointerInput::MOVED: return TouchPhase::Moved;
    case PointerInput::ENDED:
    case PointerInput::CANCELLED: return TouchPhase::Ended;
    default: return TouchPhase::Hover;
  }
}

void bubble(TouchEvent& event, const Chain& chain, std::vector<DisplayObject*>& visited) {
  if (!chain.empty()) event.setTarget(chain.front().get());
  for (const auto& link : chain) {
    // Chains of one batch often share ancestors. The list of visited objects spans all of them, so
    // the walk ends at the first object that has been reached before.
    if (std::ranges::find(visited, link.get()) != visited.end()) return;
    visited.push_back(link.get());
    link->invokeEvent(event);
    if (event.isStopped()) return;
  }
}

}  // namespace

CallbackList<const Touch&, DisplayObject*>& TouchProcessor::observers() {
  return runLong<State>().observers;
}

void TouchProcessor::processQueue() {
  // A listener may call this again while events are being sent; the inner call returns and the
  // outer loop takes whatever was queued.
  if (std::exchange(processing_, true)) return;
  while (!queue_.empty()) {
    const std::vector<Ref<Touch>> batch = takeBatch();
    for (const auto& touch : batch) {
      FrameLoop::guard(
          [&] { observers()(*touch, touch->phase == TouchPhase::Began ? stage_.hitTest(touch->position) : nullptr); });
    }
    if (!batch.empty()) FrameLoop::guard([&] { processTouches(batch); });
    std::erase_if(touches_, [](const auto& touch) { return touch->phase == TouchPhase::Ended; });
    for (const auto& touch : touches_) {
      // A touch that gets no input in the next batch then reads as stationary there. A hovering
      // one keeps its phase.
      if (isDown(*touch)) touch->phase = TouchPhase::Stationary;
    }
    updateCursor();
  }
  processing_ = false;
}

std::vector<Ref<Touch>> TouchProcessor::takeBatch() {
  std::vector<Ref<Touch>> batch;
  while (!queue_.empty()) {
    const PointerInput input = queue_.front();
    // A second change of the same touch waits for the next batch: of moves by fingers 1, 2 and 1,
    // the first two go together and the third follows alone.
    if (std::ranges::any_of(batch, [&input](const auto& touch) { return touch->id == input.id; })) break;
    queue_.pop_front();
    const Ref<Touch> touch = apply(input);
    if (!touch) continue;
    batch.push_back(touch);
    // A press or a release may lock the input or open a dialog, and the next finger must not get past that.
    if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) break;
  }
  return batch;
}

/// Null for input that does not fit the touch's state, such as the end of one that never began.
Ref<Touch> TouchProcessor::apply(const PointerInput& input) {
  const auto found = std::ranges::find_if(touches_, [&input](const auto& touch) { return touch->id == input.id; });
  Ref<Touch> touch = found != touches_.end() ? *found : nullptr;
  const TouchPhase phase = phaseOf(input.phase);
  const bool continues = phase == TouchPhase::Moved || phase == TouchPhase::Ended;
  // Moves and ends need a touch that is down, and hovering needs one that is not. A hover during a
  // press is dropped, as is a move without a press.
  if (phase != TouchPhase::Began && continues != (touch && isDown(*touch))) return nullptr;

  if (!touch || phase == TouchPhase::Began) {
    // A press is a new touch: one whose beginning is swallowed must not keep the target that the mouse hovered over.
    if (touch) touches_.erase(found);
    touch = touches_.emplace_back(make<Touch>());
    touch->id = input.id;
    // Set ahead of the exchange below, so that a new touch starts with equal previous and present
    // positions.
    touch->position = input.position;
  }
  touch->phase = phase;
  touch->previousPosition =
      std::exchange(touch->position, input.phase == PointerInput::LEFT ? OFF_STAGE : input.position);
  touch->timestamp = Clock::millis();
  if (input.phase == PointerInput::CANCELLED) touch->cancelled = true;
  if (phase == TouchPhase::Began) touch->tapCount = countTap(*touch);
  return touch;
}

int TouchProcessor::countTap(const Touch& touch) {
  // Each tap is compared with the one just before it: taps on one spot at 0, 250 and 500
  // milliseconds count 1, 2 and 3, and one at 900 starts again at 1.
  const bool repeats = touch.timestamp - lastTap_.timestamp <= MULTI_TAP_MILLIS &&
                       (touch.position - lastTap_.position).length() <= MULTI_TAP_DISTANCE;
  lastTap_ = {touch.position, touch.timestamp, repeats ? lastTap_.count + 1 : 1};
  return lastTap_.count;
}

void TouchProcessor::processTouches(Touches touches) {
  std::vector<Chain> left;
  for (const auto& touch : touches) {
    if (touch->phase != TouchPhase::Hover && touch->phase != TouchPhase::Began) continue;
    DisplayObject* hit = stage_.hitTest(touch->position);
    // The old chain is copied before setTarget clears it, so that the objects left behind can
    // still be told.
    if (touch->target() != hit) left.push_back(touch->chain());
    touch->setTarget(hit);
  }
  TouchEvent event(touches_);
  std::vector<DisplayObject*> visited;
  // The chain is copied because a listener may change the touch's target during the walk. Current
  // targets come before those that were left, so an ancestor of both hears the event by way of the
  // new one.
  for (const auto& touch : touches) bubble(event, Chain(touch->chain()), visited);
  for (const Chain& chain : left) bubble(event, chain, visited);
}

void TouchProcessor::cancelTouches() {
  for (const auto& touch : touches_) {
    // Only queues the input: the touches stay down until processQueue gets to it.
    if (isDown(*touch)) enqueue({PointerInput::CANCELLED, touch->position, touch->id});
  }
}

void TouchProcessor::processWheel(Point position, Point delta) {
  WheelEvent event(position, delta);
  if (DisplayObject* hit = stage_.hitTest(position)) hit->dispatchEvent(event);
}

void TouchProcessor::updateCursor() const {
  for (const auto& touch : touches_) {
    if (touch->phase != TouchPhase::Hover) continue;
    const Chain& chain = touch->chain();
    // The chain starts at the target, so the innermost object with a cursor of its own decides.
    const auto owner = std::ranges::find_if(chain, [](const auto& link) { return link->cursor() != Cursor::AUTO; });
    Window::setCursor(owner != chain.end() ? (*owner)->cursor() : Cursor::AUTO);
  }
}

}  // namespace vyx
