#include "sorv/display/ScalableScrollContainer.h"

#include <algorithm>
#include <cmath>

#include "platform/display/animation/Juggler.h"

namespace vyx {
namespace {

constexpr double MAX_STEP = 25;
/// The share of the glide that a frame takes away, and the share at which it ends.
constexpr double GLIDE_LOSS = 0.04;
constexpr double GLIDE_END = 0.03;
/// Above both, the content counts as scrolling.
constexpr double BRISK_GLIDE = 0.5;
constexpr double BRISK_STEP = 5;

/// How far a content from `start` over `length` must move to cover the window but for its margins.
double correction(double start, double length, double window, double marginBefore, double marginAfter) {
  return std::min(marginBefore - start, std::max(0.0, window - marginAfter - (start + length)));
}

/// Zooming out stops where the content just fills its room; a step in that would pass 1 is not taken.
double zoomedScale(double scale, double factor, double length, double room) {
  if (factor < 1) return length > 0 && length * factor <= room ? scale * room / length : scale * factor;
  return scale * factor <= 1 ? scale * factor : std::min(scale, 1.0);
}

}  // namespace

const PropertyList& ScalableScrollContainer::classProperties() {
  static const PropertyList list(ScrollContainer::classProperties(),
                                 {property<&ScalableScrollContainer::useSwipe_>("useSwipe")});
  return list;
}

ScalableScrollContainer::ScalableScrollContainer() {
  Juggler::global().add(this);
  addEventListener(TouchEvent::TOUCH, bind([this](Event& event) { onBoardTouch(event.as<TouchEvent>()); }));
}

void ScalableScrollContainer::setup(const Ref<DisplayObjectContainer>& targetContainer) {
  setHorizontalScrollPolicy(ScrollPolicy::Off);
  setVerticalScrollPolicy(ScrollPolicy::Off);
  setHasElasticEdges(false);
  setScrollBarDisplayMode(ScrollBarDisplayMode::None);
  target_ = nullptr;
  readjustLayout();
  validate();

  LayoutGroup& port = viewPort();
  const Point portMiddle = port.actualSize() * 0.5;
  port.setPosition(actualSize() * 0.5);
  port.setPivotX(portMiddle.x);
  port.setPivotY(portMiddle.y);
  targetContainer->alignPivot();
  targetContainer->setPosition(portMiddle);
  target_ = targetContainer;
  targetBounds_ = target_->getBounds(&port);
}

void ScalableScrollContainer::draw() {
  // The kit would put the view port back at its own scroll position.
  if (!target_) ScrollContainer::draw();
}

void ScalableScrollContainer::setTargetPadding(double left, double right, double top, double bottom) {
  Insets& margins = targetPadding_.emplace();
  margins.left = left;
  margins.right = right;
  margins.top = top;
  margins.bottom = bottom;
  reviseInTarget();
}

void ScalableScrollContainer::reviseInTarget() {
  if (!target_ || !targetPadding_) return;
  LayoutGroup& port = viewPort();
  const Rect shown = port.transformationMatrix().apply(targetBounds_);
  port.setX(port.x() + correction(shown.x, shown.width, actualWidth(), targetPadding_->left, targetPadding_->right));
  port.setY(port.y() + correction(shown.y, shown.height, actualHeight(), targetPadding_->top, targetPadding_->bottom));
  if (innerLimit_) innerLimit_();
}

void ScalableScrollContainer::manualScalable(double scale) {
  if (!target_ || !(scale > 0)) return;
  LayoutGroup& port = viewPort();
  port.setX(pivotX() + (port.x() - pivotX()) * scale / target_->scaleX());
  port.setY(pivotY() + (port.y() - pivotY()) * scale / target_->scaleY());
  target_->setScale(scale);
  // The margins hold the content as it now is: bounds kept from a larger scale would let a content that shrank
  // inside its window be dragged out of sight.
  targetBounds_ = target_->getBounds(&port);
  reviseInTarget();
}

void ScalableScrollContainer::finishTouch() {
  if (state_ != State::Disabled) state_ = State::None;
}

bool ScalableScrollContainer::isScrolling() const {
  return state_ == State::Move && glide_ > BRISK_GLIDE &&
         std::max(std::abs(deltaMove_.x), std::abs(deltaMove_.y)) > BRISK_STEP;
}

void ScalableScrollContainer::advanceTime(double /*seconds*/) {
  reviseInTarget();
  if (state_ != State::Move || glide_ < GLIDE_END) return;
  viewPort().setPosition(viewPort().position() + deltaMove_ * glide_);
  glide_ -= glide_ * GLIDE_LOSS;
  if (glide_ < GLIDE_END) finishTouch();
}

void ScalableScrollContainer::onBoardTouch(TouchEvent& event) {
  if (state_ == State::Disabled) return;
  if (event.getTouch(*this, TouchPhase::Ended)) {
    if (state_ == State::Scale) {
      finishTouch();
    } else {
      dispatchEventWith(Event::TRIGGERED, false, Ref(dynamic_cast<DisplayObject*>(event.target())));
    }
  }
  // A listener may have disabled or disposed it.
  if (state_ == State::Disabled || !target_) return;
  if (event.getTouches(*this, TouchPhase::Began).size() == 1) state_ = State::Move;
  const std::vector<Touch*> moved = event.getTouches(*this, TouchPhase::Moved);
  if (moved.size() == 1 && state_ == State::Move) pan(*moved.front());
  if (moved.size() == 2 && useSwipe_) zoom(*moved.front(), *moved.back());
}

void ScalableScrollContainer::pan(const Touch& touch) {
  const Point step = touch.getMovement(viewPort());
  deltaMove_ = {std::clamp(step.x, -MAX_STEP, MAX_STEP), std::clamp(step.y, -MAX_STEP, MAX_STEP)};
  glide_ = 1;
}

void ScalableScrollContainer::zoom(const Touch& first, const Touch& second) {
  const LayoutGroup& port = viewPort();
  if (std::exchange(state_, State::Scale) != State::Scale) {
    const Point grip = (first.getPreviousLocation(*target_) + second.getPreviousLocation(*target_)) * 0.5;
    target_->setPivotX(grip.x);
    target_->setPivotY(grip.y);
    target_->setPosition((first.getLocation(port) + second.getLocation(port)) * 0.5);
  }
  const double factor = (first.getLocation(port) - second.getLocation(port)).length() /
                        (first.getPreviousLocation(port) - second.getPreviousLocation(port)).length();
  // Two fingers on one spot give no measure.
  if (factor > 0 && std::isfinite(factor)) {
    const Rect room = targetPadding_ ? targetPadding_->inside(actualSize()) : Rect();
    target_->setScaleX(zoomedScale(target_->scaleX(), factor, target_->width(), room.width));
    target_->setScaleY(zoomedScale(target_->scaleY(), factor, target_->height(), room.height));
  }
  targetBounds_ = target_->getBounds(&port);
  reviseInTarget();
}

void ScalableScrollContainer::onDispose() {
  target_ = nullptr;
  innerLimit_ = {};
  ScrollContainer::onDispose();
}

}  // namespace vyx
