/*
 * Keeps controls laid out: `invalidate` marks a control and puts it in a shared waiting list, and
 * `validateWaiting` works the list off before each draw by calling `validate`, which runs `draw`.
 * A control first joins the list when it is initialized, on reaching the stage or at its first
 * validation. Its actual size is the explicit one where set and otherwise the measured one, and a
 * change is passed to the parent and to listeners of `RESIZE`.
 */
#include "platform/controls/Control.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/controls/Styled.h"
#include "platform/display/Display.h"
#include "platform/host/FrameLoop.h"

namespace vyx {
namespace {

/// Controls that keep invalidating each other go on in the next frame.
constexpr int MAX_ROUNDS = 8;

// A weak reference, so waiting does not keep a control alive. The depth is the one at the time of
// invalidation.
struct Waiting {
  Weak<Control> control;
  int depth = 0;
};

struct State {
  std::unordered_map<std::type_index, Callback<void(Control&)>> styles;
  std::vector<Waiting> waiting;
  std::vector<Waiting> round;
  bool hooked = false;
};

State& state() {
  return runLong<State>();
}

// Counts the object itself: 0 for null, 1 for a root, 2 for its child.
int depthOf(const DisplayObject* object) {
  int depth = 0;
  for (; object; object = object->parent()) ++depth;
  return depth;
}

}  // namespace

const PropertyList& Control::classProperties() {
  static const PropertyList list(Sprite::classProperties(),
                                 {
                                     property<&Control::isEnabled, &Control::setIsEnabled>("isEnabled"),
                                     property<&Control::maxWidth, &Control::setMaxWidth>("maxWidth"),
                                     property<&Control::maxHeight, &Control::setMaxHeight>("maxHeight"),
                                     property<&Control::layoutData, &Control::setLayoutData>("layoutData"),
                                 });
  return list;
}

Control::Control() {
  if (!std::exchange(state().hooked, true)) Display::onBeforeDraw().add(bindStatic(&Control::validateWaiting));
  addEventListener(Event::ADDED_TO_STAGE, bind(&Control::initializeOnce));
}

void Control::addStyleProvider(std::type_index kind, Callback<void(Control&)> style) {
  state().styles[kind] = std::move(style);
}

void Control::validateWaiting() {
  State& all = state();
  for (int i = 0; i < MAX_ROUNDS && !all.waiting.empty(); ++i) {
    // Controls invalidated during this round collect in the emptied `waiting` and do not disturb
    // the loop over `round`.
    std::swap(all.round, all.waiting);
    // Parents first: they size their children, which then need only one pass.
    std::ranges::sort(all.round, {}, &Waiting::depth);
    for (const Waiting& entry : all.round) {
      Control* control = entry.control.get();
      if (!control) continue;
      // Cleared before validation, so that the control can join the next round if it is
      // invalidated meanwhile.
      control->waiting_ = false;
      FrameLoop::guard([control] { control->validate(); });
    }
    all.round.clear();
  }
}

void Control::invalidate() {
  invalid_ = true;
  setRequiresRedraw();
  // The order of the test matters: before initialization `waiting_` must stay false, or the
  // `invalidate` in `initializeOnce` would not add the control to the list.
  if (initialized_ && !std::exchange(waiting_, true)) state().waiting.push_back({this, depthOf(this)});
}

void Control::initializeOnce() {
  if (std::exchange(initialized_, true)) return;
  invalidate();
  initialize();
  const auto found = state().styles.find(styleKind());
  if (found == state().styles.end()) return;
  const Styling styling;
  found->second(*this);
}

void Control::validate() {
  if (validating_ || isDisposed()) return;
  initializeOnce();
  // Cleared before `draw`, so an invalidation made while drawing survives for a later pass.
  if (!std::exchange(invalid_, false)) return;
  {
    // Resets `validating_` even when `draw` throws; otherwise the control would never be validated
    // again.
    struct Pass {
      bool& running;
      ~Pass() { running = false; }
    } const pass{validating_ = true};
    draw();
  }
  // Set before the event, so creation is announced once and the nested `validate` below ends here
  // at the latest.
  if (std::exchange(created_, true)) return;
  dispatchEventWith(CREATION_COMPLETE);
  // Its listeners may have given the control its skins, and with them its size.
  validate();
}

void Control::setIsEnabled(bool value) {
  change(enabled_, value);
}

void Control::setWidth(double value) {
  setExplicit(explicitWidth_, value, scaleX());
}

void Control::setHeight(double value) {
  setExplicit(explicitHeight_, value, scaleY());
}

void Control::setSize(double width, double height) {
  setWidth(width);
  setHeight(height);
}

void Control::setExplicit(std::optional<double>& side, double value, double scale) {
  // The value is the size as scaled: 100 at a scale of 2 or -2 stores 50. A value that is not
  // finite, such as NaN, clears the explicit side and lets the measured one count again, and a
  // negative one becomes 0.
  const double size = scale != 0 ? value / std::abs(scale) : value;
  change(side, std::isfinite(size) ? std::optional(std::max(size, 0.0)) : std::nullopt);
  refreshActualSize();
}

void Control::setMeasuredSize(Point size) {
  // The maximum limits the measured size only; an explicit size may exceed it.
  measuredSize_ = {std::min(size.x, maxSize_.x), std::min(size.y, maxSize_.y)};
  refreshActualSize();
}

void Control::refreshActualSize() {
  const Point size(explicitWidth_.value_or(measuredSize_.x), explicitHeight_.value_or(measuredSize_.y));
  // The new size is stored before anyone is told, and an unchanged one ends here, which stops
  // parent and child from notifying each other endlessly.
  if (std::exchange(actualSize_, size) == size) return;
  tellParent();
  dispatchEventWith(Event::RESIZE);
}

void Control::tellParent() const {
  auto* group = dynamic_cast<Control*>(parent());
  // A group that is validating sets its children's sizes itself, so those changes are not reported
  // back to it.
  if (group && !group->validating_) group->onChildResized();
}

void Control::setLayoutData(const Ref<AnchorLayoutData>& data) {
  layoutData_ = data;
  tellParent();
}

void Control::render(Painter& painter) {
  // Catches a control that is still invalid when drawn, such as one left over after `MAX_ROUNDS`.
  validate();
  Sprite::render(painter);
}

Rect Control::getBounds(const DisplayObject* space) const {
  return getTransformationMatrix(space).apply(ownArea());
}

}  // namespace vyx
