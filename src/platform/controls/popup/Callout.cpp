/*
 * Lays a balloon beside an origin object, keeps it there and closes it when a touch outside or the
 * loss of the origin asks for that. `show` obtains a callout, attaches it, hands it to the pop-up
 * layer and validates it, so that it has a size and a place on return. After that, each frame on
 * the stage measures the origin's place again and chooses the side anew. The geometry is worked
 * out in upright rectangles, where the way from the origin to the callout runs along y, so that
 * one formula serves both axes.
 */
#include "platform/controls/popup/Callout.h"

#include <algorithm>
#include <cmath>

#include "platform/controls/Axis.h"
#include "platform/controls/layout/GroupLayout.h"
#include "platform/controls/popup/PopUpManager.h"
#include "platform/display/Display.h"
#include "platform/display/Stage.h"
#include "platform/display/input/TouchProcessor.h"

namespace vyx {
namespace {

using Side = Callout::Side;

struct State {
  Callout::Factory factory;
  Insets stagePadding;
};

// The enum runs clockwise, so two steps on lies the facing side: for Left, (3 + 2) % 4 = 1, which
// is Right.
Side opposite(Side side) {
  return static_cast<Side>((static_cast<int>(side) + 2) % 4);
}

/// The axis that leads from the origin to a callout on that side.
Axis axisOf(Side side) {
  return side == Side::Top || side == Side::Bottom ? Axis::Vertical : Axis::Horizontal;
}

bool liesBefore(Side side) {
  return side == Side::Top || side == Side::Left;
}

// Read afresh at each placing, so a resized stage or a new padding takes effect with the next
// frame.
Rect screenArea() {
  return Callout::stagePadding().inside({Display::stage().stageWidth(), Display::stage().stageHeight()});
}

/// The start of something of that length within a stretch; what is too long begins with the stretch.
double within(double start, double length, double from, double to) {
  // The bound at `from` is applied last and so wins. In a stretch from 0 to 320, a start of 300
  // with a length of 50 becomes 270; a length of 400 gives -80, and then 0.
  return std::max(from, std::min(start, to - length));
}

}  // namespace

// The order is a preference: among sides with equal room the first is taken, so "vertical" tries
// below before above.
Callout::Sides Callout::sidesOf(std::string_view text) {
  if (text == "top" || text == "up") return {Side::Top};
  if (text == "bottom" || text == "down") return {Side::Bottom};
  if (text == "left") return {Side::Left};
  if (text == "right") return {Side::Right};
  if (text == "vertical") return {Side::Bottom, Side::Top};
  if (text == "horizontal") return {Side::Right, Side::Left};
  return {Side::Bottom, Side::Top, Side::Right, Side::Left};
}

Ref<Callout> Callout::show(const Ref<DisplayObject>& content, const Ref<DisplayObject>& origin, const Sides& sides,
                           bool isModal, const Factory& factory) {
  // A factory that returns null leads to the plain callout, the only one whose closing flags are
  // set here.
  Ref<Callout> callout = factory ? factory() : runLong<State>().factory();
  if (!callout) {
    callout = make<Callout>();
    callout->closeOnTouchBeganOutside = callout->closeOnTouchEndedOutside = true;
  }
  // Attaching comes first: if it throws, nothing has been added to the pop-up layer yet.
  callout->attach(content, origin, sides);
  PopUpManager::addPopUp(callout, isModal);
  callout->validate();
  return callout;
}

void Callout::setCalloutFactory(Factory factory) {
  runLong<State>().factory = std::move(factory);
}

const Insets& Callout::stagePadding() {
  return runLong<State>().stagePadding;
}

void Callout::setStagePadding(const Insets& padding) {
  runLong<State>().stagePadding = padding;
}

Callout::Callout() : sides_(sidesOf({})) {
  addEventListener(Event::ENTER_FRAME, bind([this] { onFrame(); }));
  addEventListener(Event::ADDED_TO_STAGE, bind(&Callout::invalidate));
  // The callout needs touches that land elsewhere, so it observes the processor instead of
  // listening on itself.
  TouchProcessor::observers().add(bind(&Callout::onAnyTouch));
}

void Callout::attach(const Ref<DisplayObject>& content, const Ref<DisplayObject>& origin, const Sides& sides) {
  // Checked before the setters run, so that a throw leaves the callout as it was.
  if (!origin->stage()) throwError("Callout origin must be added to the stage.");
  setContent(content);
  setSupportedPositions(sides);
  setOrigin(origin);
}

void Callout::setContent(const Ref<DisplayObject>& content) {
  if (content != content_) removeChild(std::exchange(content_, content));
  // Index 0 keeps the content beneath the arrow skins.
  if (content_) addChildAt(content_, 0);
  invalidate();
}

void Callout::setOrigin(const Ref<DisplayObject>& origin) {
  // Without this, an earlier origin that leaves the stage would still close the callout.
  if (origin_) origin_->removeEventListener(Event::REMOVED_FROM_STAGE, bind(&Callout::onOriginEvent));
  origin_ = origin;
  if (origin) origin->addEventListener(Event::REMOVED_FROM_STAGE, bind(&Callout::onOriginEvent));
  // The touch that led to the new origin may still be down; its end must not close the callout.
  sawTouchBegin_ = false;
  invalidate();
}

void Callout::setSupportedPositions(const Sides& sides) {
  // The list must not become empty, since `positionRelativeToOrigin` dereferences its least
  // element.
  change(sides_, sides.empty() ? sidesOf({}) : sides);
}

void Callout::setArrowSkin(Side edge, const Ref<DisplayObject>& skin, double gap) {
  Arrow& arrow = arrows_.at(static_cast<std::size_t>(edge));
  removeChild(arrow.skin);
  arrow = {skin, gap};
  if (skin) addChild(skin);
  invalidate();
}

void Callout::close(bool dispose) {
  sawTouchBegin_ = false;
  // Removal can run listeners that call `close` again. The flag makes such a nested call skip this
  // block, so that the event goes out once. It is cleared before the dispatch, when the callout
  // has already left its parent.
  if (parent() && !std::exchange(closing_, true)) {
    removeFromParent();
    closing_ = false;
    dispatchEventWith(Event::CLOSE);
  }
  if (dispose) this->dispose();
}

void Callout::onFrame() {
  // An origin that was disposed before it left had no listeners to tell.
  if (origin_ && origin_->isDisposed()) return onOriginRemoved();
  positionRelativeToOrigin();
}

void Callout::onOriginRemoved() {
  close(disposeOnSelfClose);
}

bool Callout::isOutside(const DisplayObject* object) const {
  // Null counts as not outside, so a touch that hit nothing closes nothing.
  return object && !object->isWithin(this) && !object->isWithin(origin_.get());
}

void Callout::onAnyTouch(const Touch& touch, DisplayObject* under) {
  if (!stage()) return;
  if (touch.phase == TouchPhase::Began) {
    // Set before the test, because `close` clears it: the end of a touch that closed the callout
    // by beginning is then ignored, even if the callout is shown again in between.
    sawTouchBegin_ = true;
    if (closeOnTouchBeganOutside && isOutside(under)) close(disposeOnSelfClose);
  } else if (touch.phase == TouchPhase::Ended && sawTouchBegin_) {
    if (closeOnTouchEndedOutside && isOutside(touch.target())) close(disposeOnSelfClose);
  }
}

void Callout::draw() {
  // The content must be up to date before its width and height are read. The arrow adds nothing to
  // the measured size.
  if (auto* control = dynamic_cast<Control*>(content_.get())) control->validate();
  if (content_) placeBounds(*content_, {});
  setMeasuredSize(content_ ? Point(content_->width(), content_->height()) : Point());
  positionRelativeToOrigin();
}

// A callout above its origin shows the arrow at its bottom edge.
const Callout::Arrow& Callout::arrowFor(Side side) const {
  return arrows_.at(static_cast<std::size_t>(opposite(side)));
}

/// On the stage, centred on the origin and before it is moved into the screen.
Rect Callout::areaAt(Side side, const Rect& origin, Point size) const {
  const Axis axis = axisOf(side);
  const Arrow& arrow = arrowFor(side);
  const double distance = arrow.skin ? upright(axis, arrow.skin->bounds()).height + arrow.gap : 0;
  const Rect from = upright(axis, origin);
  const Point own = upright(axis, size);
  // With an origin from 100 to 140, an arrow 10 long, a gap of -2 and a callout 60 long, the
  // distance is 8: above, it starts at 100 - 8 - 60 = 32, below at 148.
  const double start = liesBefore(side) ? from.y - distance - own.y : from.bottom() + distance;
  return upright(axis, Rect(from.center().x - own.x / 2, start, own.x, own.y));
}

void Callout::positionRelativeToOrigin() {
  if (!origin_ || !origin_->stage()) return;
  const Rect origin = origin_->getBounds(nullptr);
  const Rect screen = screenArea();
  const Rect own = getBounds(nullptr);
  const Point size(own.width, own.height);
  // How far the callout would pass the screen's edge on that side. Overrun sideways is not
  // counted, since the clamping below can cure it without covering the origin.
  const auto lack = [&](Side side) {
    const Rect area = upright(axisOf(side), areaAt(side, origin, size));
    const Rect room = upright(axisOf(side), screen);
    return std::max(liesBefore(side) ? room.y - area.y : area.bottom() - room.bottom(), 0.0);
  };
  // The first of equals wins. If Bottom lacks 30 and Top 0, it goes to Top; if both lack 0, the
  // order of `sides_` decides.
  side_ = *std::ranges::min_element(sides_, {}, lack);

  const Rect area = areaAt(side_, origin, size);
  // Clamped along both axes, so where no side has room the callout may cover its origin.
  const Point corner(within(area.x, size.x, screen.x, screen.right()),
                     within(area.y, size.y, screen.y, screen.bottom()));
  const Point place = parent() ? parent()->globalToLocal(corner) : corner;
  // A parent whose transformation cannot be undone may yield infinite or undefined coordinates;
  // the callout then keeps its last place.
  if (!std::isfinite(place.length())) return;
  setPosition(place);
  // Must follow `setPosition`, since the origin's bounds are taken in the callout's own space.
  placeArrow(origin_->getBounds(this));
}

void Callout::placeArrow(const Rect& origin) {
  const Arrow& shown = arrowFor(side_);
  for (const Arrow& arrow : arrows_) {
    if (arrow.skin) arrow.skin->setVisible(&arrow == &shown);
  }
  if (!shown.skin) return;
  const Axis axis = axisOf(side_);
  const Rect arrow = upright(axis, shown.skin->bounds());
  const Point own = upright(axis, actualSize());
  // The arrow points at the origin's middle but stays on the callout: 200 wide, with an arrow 20
  // wide and that middle at 250, it starts at 180 and not at 240.
  const double sideways = within(upright(axis, origin).center().x - arrow.width / 2, arrow.width, 0, own.x);
  const Point corner(sideways, liesBefore(side_) ? own.y + shown.gap : -shown.gap - arrow.height);
  placeBounds(*shown.skin, upright(axis, corner));
}

void Callout::onDispose() {
  // Content that is to survive has to leave before the base class disposes the callout.
  if (!disposeContent) removeChild(content_);
  content_ = nullptr;
  Control::onDispose();
}

}  // namespace vyx
