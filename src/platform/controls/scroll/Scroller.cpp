/*
 * Moves a content child behind a fixed view and reports where it has got to. Calls, drags and
 * frames change only the two axes, and `takeInMotion` then compares them with the last reported
 * state, places the children and dispatches the events; whatever moves an axis must therefore be
 * followed by it or by a redraw. Validation runs `draw`, in which the laid out content sets the
 * limits before anything is placed. The frame listener outlives the motion until the floating
 * bar's time has run out.
 */
#include "platform/controls/scroll/Scroller.h"

#include <algorithm>
#include <cmath>

#include "platform/display/EnterFrameEvent.h"
#include "platform/display/input/TouchProcessor.h"
#include "platform/display/input/WheelEvent.h"
#include "platform/display/render/Painter.h"

namespace vyx {
namespace {

// A floating bar stays for a moment, the last part of which it fades.
constexpr double BAR_SECONDS = 0.5;
constexpr double BAR_FADE_SECONDS = 0.2;
constexpr double MIN_DECELERATION_RATE = 0.5;
constexpr double MAX_DECELERATION_RATE = 0.9999;
/// Content that is larger than its view by less than this fits.
constexpr double FIT_TOLERANCE = 0.5;

// Shared by the scrollers, so that only the first one made registers the touch observer;
// `routeTouch` finds the scrollers concerned by itself.
struct State {
  bool routesTouches = false;
};

}  // namespace

std::span<const std::string_view> enumNames(ScrollPolicy /*type*/) {
  static constexpr std::string_view NAMES[] = {"auto", "on", "off"};
  return NAMES;
}

std::span<const std::string_view> enumNames(ScrollBarDisplayMode /*type*/) {
  static constexpr std::string_view NAMES[] = {"float", "fixedFloat", "none"};
  return NAMES;
}

std::span<const std::string_view> enumNames(PullViewDisplayMode /*type*/) {
  static constexpr std::string_view NAMES[] = {"drag", "fixed"};
  return NAMES;
}

const PropertyList& Scroller::classProperties() {
  using S = Scroller;
  static const PropertyList list(
      Control::classProperties(),
      {
          property<&S::horizontalScrollPosition, &S::setHorizontalScrollPosition>("horizontalScrollPosition"),
          property<&S::verticalScrollPosition, &S::setVerticalScrollPosition>("verticalScrollPosition"),
          property<&S::horizontalScrollPolicy, &S::setHorizontalScrollPolicy>("horizontalScrollPolicy"),
          property<&S::verticalScrollPolicy, &S::setVerticalScrollPolicy>("verticalScrollPolicy"),
          property<&S::snapToPages, &S::setSnapToPages>("snapToPages"),
          property<&S::hasElasticEdges, &S::setHasElasticEdges>("hasElasticEdges"),
          property<&S::decelerationRate, &S::setDecelerationRate>("decelerationRate"),
          property<&S::minimumDragDistance_>("minimumDragDistance"),
          property<&S::clipContent, &S::setClipContent>("clipContent"),
          property<&S::backgroundSkin, &S::setBackgroundSkin>("backgroundSkin"),
          property<&S::autoHideBackground, &S::setAutoHideBackground>("autoHideBackground"),
          property<&S::scrollBarDisplayMode, &S::setScrollBarDisplayMode>("scrollBarDisplayMode"),
          property<&S::topPullViewDisplayMode, &S::setTopPullViewDisplayMode>("topPullViewDisplayMode"),
          VYX_PADDING_PROPERTIES(S),
      });
  return list;
}

Scroller::Scroller(const Ref<Control>& content) : content_(content) {
  if (!std::exchange(runLong<State>().routesTouches, true)) TouchProcessor::observers().add(bindStatic(&routeTouch));
  bar_->setVisible(false);
  Control::addChildAt(content_, 0);
  // `render` draws the children in order, so the bar has to come after the content to lie over it.
  Control::addChildAt(bar_, 1);
  addEventListener(WheelEvent::WHEEL, bind(&Scroller::onWheel));
  addEventListener(Event::REMOVED_FROM_STAGE, bind(&Scroller::finishMotion));
}

void Scroller::scrollToPosition(std::optional<double> x, std::optional<double> y, double seconds) {
  // A pending layout runs first, so that the target is measured against the limits of the present
  // content.
  validate();
  if (x) headFor(Axis::Horizontal, *x, seconds);
  if (y) headFor(Axis::Vertical, *y, seconds);
  takeInMotion();
}

// Only sets the axis going; the caller has to call `takeInMotion` afterwards. With pages of 100, a
// position of 240 leads to page 2 and 250 to page 3.
void Scroller::headFor(Axis axis, double position, double seconds) {
  if (snapToPages_) return turnPage(axis, toInt32(std::round(position / pageLength(axis))), seconds);
  scrollAxis(axis).glideTo(position, seconds);
}

void Scroller::scrollToPageIndex(int horizontal, int vertical, double seconds) {
  validate();
  // An axis that already rests on or heads for the wanted page is left alone, so its glide does
  // not start anew.
  if (horizontal != horizontal_.page) turnPage(Axis::Horizontal, horizontal, seconds);
  if (vertical != vertical_.page) turnPage(Axis::Vertical, vertical, seconds);
  takeInMotion();
}

void Scroller::turnPage(Axis axis, int page, double seconds) {
  Track& turned = track(axis);
  // `lastPage` is never below 0, which keeps the bounds of the clamp in order.
  const int former = std::exchange(turned.page, std::clamp(page, 0, lastPage(axis)));
  turned.axis.glideTo(turned.page * pageLength(axis), seconds);
  // Stays set until `takeInMotion` reads it, so that a turn is reported even before the position
  // has moved.
  pageTurned_ = pageTurned_ || turned.page != former;
}

double Scroller::pageLength(Axis axis) const {
  // At least 1, because positions are divided by it and padding can leave the view without any
  // room.
  return std::max(upright(axis, viewArea()).height, 1.0);
}

int Scroller::lastPage(Axis axis) {
  // A remainder within the tolerance gets no page of its own: with pages of 100, a maximum of
  // 200.3 gives 2 and one of 201 gives 3.
  return std::max(toInt32(std::ceil((scrollAxis(axis).maximum() - FIT_TOLERANCE) / pageLength(axis))), 0);
}

void Scroller::stopScrolling() {
  touch_ = nullptr;
  for (const Axis axis : AXES) {
    scrollAxis(axis).stop();
    // Stopping may leave the content between two pages, so it glides on to the current one and may
    // still be moving afterwards.
    if (snapToPages_) turnPage(axis, track(axis).page, PAGE_DURATION);
  }
  takeInMotion();
}

void Scroller::rewind() {
  touch_ = nullptr;
  // Page 0 begins at position 0 whether or not pages are in use. The events wait for the redraw,
  // which ends in `takeInMotion`.
  for (const Axis axis : AXES) turnPage(axis, 0, 0);
  invalidate();
}

void Scroller::setDecelerationRate(double rate) {
  // NaN fails the comparison and becomes the minimum. The upper bound stays below 1, at which a
  // throw would lose no speed.
  rate = rate > MIN_DECELERATION_RATE ? std::min(rate, MAX_DECELERATION_RATE) : MIN_DECELERATION_RATE;
  horizontal_.axis.decelerationRate = vertical_.axis.decelerationRate = rate;
}

void Scroller::setBackgroundSkin(const Ref<DisplayObject>& skin) {
  if (background_.set(*this, skin)) invalidate();
}

void Scroller::setTopPullView(const Ref<DisplayObject>& view) {
  if (view == pullView_) return;
  removeChild(std::exchange(pullView_, view));
  // Taking the content's own index puts the view just before it, and so behind it when drawn.
  if (view) Control::addChildAt(view, getChildIndex(content_));
  vertical_.axis.pullable = static_cast<bool>(view);
  // `refreshLimits` reads the view's height while this is set, so it must not outlast the view.
  // For the same reason the setter below refuses to set it without one.
  pullActive_ = false;
  invalidate();
}

void Scroller::setIsTopPullViewActive(bool active) {
  change(pullActive_, active && pullView_);
}

void Scroller::setIsEnabled(bool value) {
  // Only a held touch is cut off; a glide or throw without a finger runs to its end.
  if (!value && touch_) stopScrolling();
  Control::setIsEnabled(value);
}

ViewSize Scroller::viewSize() const {
  const Rect view = viewArea();
  return {explicitWidth() ? std::optional(view.width) : std::nullopt,
          explicitHeight() ? std::optional(view.height) : std::nullopt};
}

void Scroller::setContentSize(Point size) {
  contentSize_ = size;
  // Must precede the limits, which depend on the actual size, and that may follow from the
  // measured one.
  setMeasuredSize(size + padding_.total());
  refreshLimits();
}

void Scroller::refreshLimits() {
  for (const Axis axis : AXES) {
    const double excess = along(axis, contentSize_) - upright(axis, viewArea()).height;
    const double pull = axis == Axis::Vertical && pullActive_ ? pullView_->height() : 0;
    // Content of 900 in a view of 400 scrolls from 0 to 500; an active pull view 60 high lowers
    // the start to -60, which holds it in view.
    scrollAxis(axis).setLimits(0 - pull, excess > FIT_TOLERANCE ? excess : 0);
    // When the view grows from 100 to 120, page 2 moves from 200 to 240. An axis in motion is not
    // disturbed.
    if (snapToPages_ && scrollAxis(axis).isAtRest()) turnPage(axis, track(axis).page, 0);
  }
}

void Scroller::draw() {
  layOutContent();
  background_.place(ownArea());
  // Called outright, since `takeInMotion` places the parts only when the position or the state of
  // motion has changed.
  placeParts();
  takeInMotion();
}

void Scroller::placeParts() {
  const Rect view = viewArea();
  content_->setPosition(view.x - horizontalScrollPosition(), view.y - verticalScrollPosition());
  if (pullView_) {
    // Needs the content's new place. At position -60, a dragged view 60 high has its top exactly
    // at the top of the view.
    const double top = pullMode_ == PullViewDisplayMode::Fixed ? view.y : content_->y() - pullView_->height();
    placeBounds(*pullView_, {view.center().x - pullView_->width() / 2, top});
  }
  background_.setVisible(scrolling_ || !autoHideBackground_);

  const bool floats = barMode_ == ScrollBarDisplayMode::Float;
  const bool hasBar = barMode_ != ScrollBarDisplayMode::None && vertical_.policy != ScrollPolicy::Off;
  bar_->setVisible(hasBar && maxVerticalScrollPosition() > 0 && (!floats || barTime_ > 0));
  if (!bar_->visible()) return;
  // Fading begins once less than 0.2 seconds are left; at 0.1 the alpha is 0.5.
  bar_->setAlpha(floats ? barTime_ / BAR_FADE_SECONDS : 1);
  bar_->setHeight(view.height);
  bar_->setRange(verticalScrollPosition(), maxVerticalScrollPosition(), view.height);
  // Comes before the bar's width is read for its place at the right edge.
  bar_->validate();
  bar_->setPosition(view.right() - bar_->width(), view.y);
}

/// Shows what the axes have come to and tells the listeners.
void Scroller::takeInMotion() {
  const bool moving = !horizontal_.axis.isAtRest() || !vertical_.axis.isAtRest();
  // This and the other exchanges store the new state before any event goes out, so that a listener
  // that scrolls again is compared with the present state.
  const bool wasMoving = std::exchange(scrolling_, moving);
  const Point position(horizontalScrollPosition(), verticalScrollPosition());
  const bool moved = std::exchange(reportedPosition_, position) != position;
  const bool turned = std::exchange(pageTurned_, false);
  // Renewed as long as anything moves, so the countdown starts from rest.
  if (moving) barTime_ = BAR_SECONDS;
  // The change between rest and motion counts too, as the bar and an autohiding background depend
  // on it.
  if (moved || moving != wasMoving) placeParts();
  if (moved) onScrolled();

  if (moving && !wasMoving) {
    addEventListener(Event::ENTER_FRAME, bind(&Scroller::onFrame));
    dispatchEventWith(SCROLL_START);
  }
  if (moved || turned) dispatchEventWith(Event::SCROLL);
  if (wasMoving && !moving) dispatchEventWith(SCROLL_COMPLETE);
}

void Scroller::onFrame(Event& event) {
  const double seconds = event.as<EnterFrameEvent>().passedTime();
  if (scrolling_) {
    for (const Axis axis : AXES) scrollAxis(axis).advance(seconds);
    return takeInMotion();
  }
  barTime_ -= seconds;
  if (barTime_ <= 0) removeEventListener(Event::ENTER_FRAME, bind(&Scroller::onFrame));
  placeParts();
}

/// No frames come off the stage: a glide ends where it was going, anything else where it is.
void Scroller::finishMotion() {
  if (!scrolling_) return;
  touch_ = nullptr;
  for (const Axis axis : AXES) {
    // With pages the page decides, since a drag that is cut off may lie between two.
    scrollAxis(axis).jumpTo(snapToPages_ ? track(axis).page * pageLength(axis) : scrollAxis(axis).destination());
  }
  barTime_ = 0;
  takeInMotion();
}

void Scroller::onDispose() {
  // A touch holds its target's ancestors, and so the scroller.
  touch_ = nullptr;
  Control::onDispose();
}

void Scroller::render(Painter& painter) {
  validate();
  for (int i = 0; i < numChildren(); ++i) {
    DisplayObject& child = *children()[i];
    // Lives for one round of the loop, so the clip covers this child alone and not the background
    // or the bar.
    std::optional<Painter::Masked> clip;
    if (clipContent_ && (content_.get() == &child || pullView_ == &child)) clip.emplace(painter, viewArea());
    painter.drawChild(child);
  }
}

DisplayObject* Scroller::hitTest(Point localPoint) {
  if (!acceptsTouchAt(localPoint)) return nullptr;
  const bool showsContent = !clipContent_ || viewArea().contains(localPoint);
  if (DisplayObject* hit = showsContent ? Control::hitTest(localPoint) : nullptr) return hit;
  // Empty spots and the padding yield the scroller itself, so that a drag can begin there.
  return ownArea().contains(localPoint) ? this : nullptr;
}

}  // namespace vyx
