// How fingers and the wheel move a scroller.

#include <algorithm>
#include <cmath>

#include "platform/controls/scroll/Scroller.h"
#include "platform/display/Display.h"
#include "platform/display/input/TouchProcessor.h"
#include "platform/display/input/WheelEvent.h"

namespace vyx {
namespace {

/// In points a second: a swipe this fast turns the page however short it was.
constexpr double PAGE_TURN_SPEED = 300;
constexpr double WHEEL_STEP = 90;
constexpr double WHEEL_SECONDS = 0.2;

constexpr Axis across(Axis axis) {
  return axis == Axis::Vertical ? Axis::Horizontal : Axis::Vertical;
}

Axis mainAxisOf(Point movement) {
  return std::abs(movement.x) > std::abs(movement.y) ? Axis::Horizontal : Axis::Vertical;
}

Touch& changeable(const Touch& touch) {
  const auto touches = Display::touchProcessor().currentTouches();
  const auto found = std::find(touches.begin(), touches.end(), &touch);
  if (found == touches.end()) throwError("the touch is not a current one");
  return **found;
}

}  // namespace

/// Scrollers watch the touches from outside, so that a button that stops their events does not stop the scrolling.
void Scroller::routeTouch(const Touch& touch, DisplayObject* under) {
  for (DisplayObject* link = under; link; link = link->parent()) {
    if (auto* scroller = dynamic_cast<Scroller*>(link)) scroller->press(changeable(touch));
  }
  if (touch.phase != TouchPhase::Moved && touch.phase != TouchPhase::Ended) return;

  std::vector<Scroller*> holders;
  for (const auto& link : touch.chain()) {
    auto* scroller = dynamic_cast<Scroller*>(link.get());
    if (scroller && !scroller->isDisposed() && scroller->touch_ == &touch) holders.push_back(scroller);
  }
  if (holders.empty()) return;
  if (touch.phase == TouchPhase::Ended) {
    for (Scroller* holder : holders) holder->letGo();
    return;
  }

  const Axis main = mainAxisOf(touch.getLocation(*holders.front()) - holders.front()->pressPoint_);
  for (const Axis axis : {main, across(main)}) {
    for (Scroller* taker : holders) {
      if (!taker->follow(changeable(touch), axis)) continue;
      for (Scroller* other : holders) {
        if (other != taker) other->touch_ = nullptr;
      }
      return;
    }
  }
}

bool Scroller::canScroll(Axis axis) {
  const Track& asked = track(axis);
  if (!isEnabled() || asked.policy == ScrollPolicy::Off) return false;
  return asked.policy == ScrollPolicy::On || asked.axis.maximum() > 0 || asked.axis.pullable;
}

void Scroller::press(Touch& touch) {
  const bool isHeld = touch_ && touch_->id != touch.id && isDragged();
  if (!isEnabled() || isHeld) return;
  if (isDragged() || horizontal_.axis.isRushing() || vertical_.axis.isRushing()) {
    touch.cancelled = true;
    stopScrolling();
  }
  touch_ = &touch;
  pressPoint_ = touch.getLocation(*this);
  pressMillis_ = touch.timestamp;
}

/// Whether the touch drags this scroller; one that does not yet may begin to along `axis`.
bool Scroller::follow(Touch& touch, Axis axis) {
  const Point finger = touch.getLocation(*this);
  const Point way = finger - pressPoint_;
  if (!std::isfinite(way.length())) return false;
  if (!isDragged()) {
    const double distance = std::abs(along(axis, way));
    if (!canScroll(axis) || distance == 0 || distance < minimumDragDistance_) return false;
    touch.cancelled = true;
    // From where the finger passed the threshold, so that the content does not jump.
    const Point start = pressPoint_ + way * (minimumDragDistance_ / distance);
    for (const Axis each : AXES) {
      if (canScroll(each)) scrollAxis(each).beginDrag(along(each, start), pressMillis_);
    }
  }
  for (const Axis each : AXES) {
    if (scrollAxis(each).isDragged()) scrollAxis(each).drag(along(each, finger), touch.timestamp);
  }
  takeInMotion();
  return true;
}

void Scroller::letGo() {
  if (touch_ && isDragged()) follow(*touch_, Axis::Vertical);
  touch_ = nullptr;
  if (!isDragged()) return;
  if (pullView_ && verticalScrollPosition() <= -pullView_->height()) activatePull();
  for (const Axis axis : AXES) endDrag(axis);
  takeInMotion();
}

void Scroller::endDrag(Axis axis) {
  Track& dragged = track(axis);
  if (!dragged.axis.isDragged()) return;
  if (!snapToPages_) return dragged.axis.release();

  const double offset = dragged.axis.position() / pageLength(axis) - dragged.page;
  const double velocity = dragged.axis.dragVelocity();
  // A swipe back toward the page only calls the turn off.
  const bool turns = std::abs(velocity) >= PAGE_TURN_SPEED ? velocity * offset > 0 : std::abs(offset) > 0.5;
  const int step = offset > 0 ? 1 : -1;
  turnPage(axis, dragged.page + (turns ? step : 0), PAGE_DURATION);
}

void Scroller::activatePull() {
  if (std::exchange(pullActive_, true)) return;
  refreshLimits();
  dispatchEventWith(TOP_PULL);
}

void Scroller::onWheel(Event& event) {
  const Point delta = event.as<WheelEvent>().delta;
  const Axis turned = mainAxisOf(delta);
  const double notches = along(turned, delta);
  // Most wheels turn one way only, which must also serve a strip that scrolls sideways.
  const Axis axis = canScroll(turned) || snapToPages_ ? turned : Axis::Horizontal;
  if (notches == 0 || !canScroll(axis) || isDragged()) return;
  event.stopPropagation();

  ScrollAxis& moved = scrollAxis(axis);
  if (snapToPages_) {
    if (moved.isAtRest()) turnPage(axis, track(axis).page + (notches > 0 ? 1 : -1), PAGE_DURATION);
  } else {
    if (moved.pullable && notches < 0 && moved.position() <= 0) activatePull();
    moved.glideTo(moved.destination() + notches * WHEEL_STEP, WHEEL_SECONDS);
  }
  takeInMotion();
}

}  // namespace vyx
