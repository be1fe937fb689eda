/*
 * Turns touch phases into button states and decides whether a press ends in a click. `begin`
 * records the bounds and scroll position that `follow` and `hasDrifted` later measure against, so
 * both rely on a press having begun. `click` comes last, after the state has changed.
 */
#include "sorv/display/PressTracker.h"

#include <algorithm>
#include <cmath>

#include "runtime/EngineCore.h"
#include "sorv/core/SorvGlobal.h"
#include "sorv/display/ScrolledContent.h"

namespace vyx {
namespace {

/// How far a finger may stray from the button: outside a scroller and inside one.
constexpr double MAX_DRAG_DIST = 52;
constexpr double MAX_DRAG_DIST2 = 26;
/// How far the scrolled content may move under a press.
constexpr double DRAG_DRIFT = 13;
/// The longest step from one event to the next that does not count as moving.
constexpr double MAX_RESTING_STEP = 4;

}  // namespace

Rect PressTracker::hitArea(Point size) {
  if (SorvGlobal::isBuilderMode() || !EngineCore::isMobilePlatform()) return {0, 0, size.x, size.y};
  // Zero is the button's own top edge, so a button of 100 by 40 is touched from y -10 to 50, a
  // height of 60.
  return {-HITMARGIN_HORIZONTAL, -HITMARGIN_VERTICAL_LOWER, size.x + 2 * HITMARGIN_HORIZONTAL,
          size.y + HITMARGIN_VERTICAL_LOWER + HITMARGIN_VERTICAL_UPPER};
}

void PressTracker::setButtonType(std::string_view name) {
  const auto* found = std::ranges::find(TYPE_STRINGS, name);
  if (found != TYPE_STRINGS.end()) type_ = static_cast<std::size_t>(found - TYPE_STRINGS.begin());
}

std::optional<ButtonState> PressTracker::nextState(const DisplayObject& button, ButtonState state, Touch& touch) {
  const bool isDown = state == ButtonState::Down;
  // Only a press whose end was swallowed is still down under a hovering mouse.
  if (touch.phase == TouchPhase::Hover) return isDown ? ButtonState::Up : ButtonState::Over;
  if (touch.phase == TouchPhase::Moved) return follow(button, state, touch);
  if (touch.phase == TouchPhase::Ended && isDown) return ButtonState::Up;
  if (touch.phase != TouchPhase::Began || isDown) return std::nullopt;
  begin(button);
  return ButtonState::Down;
}

void PressTracker::begin(const DisplayObject& button) {
  const DisplayObject* content = scrolledContentAround(button);
  const double reach = content ? MAX_DRAG_DIST2 : MAX_DRAG_DIST;
  // Measured once at the press, so a button that moves or grows under the finger does not shift
  // its own limits.
  triggerBounds_ = button.getBounds(nullptr).inflated(reach, reach);
  scrollStart_ = content ? std::optional(content->position()) : std::nullopt;
}

std::optional<ButtonState> PressTracker::follow(const DisplayObject& button, ButtonState state, Touch& touch) const {
  if (movedCancel_) {
    const Point step = button.parent() ? touch.getMovement(*button.parent()) : Point();
    // The larger axis counts, for each event alone: a step of (3, 5) cancels, one of (4, 4) does
    // not. The state stays Down, and `click` later holds back the trigger.
    if (std::max(std::abs(step.x), std::abs(step.y)) > MAX_RESTING_STEP) touch.cancelled = true;
    return std::nullopt;
  }
  const bool isInside = triggerBounds_.contains(touch.position);
  if (state == ButtonState::Down && (!isInside || hasDrifted(button))) return ButtonState::Up;
  // A finger that strays and returns presses the button again, but not within scrolled content,
  // where leaving ends the press for good.
  if (state == ButtonState::Up && isInside && !scrollStart_) return ButtonState::Down;
  return std::nullopt;
}

bool PressTracker::hasDrifted(const DisplayObject& button) const {
  const DisplayObject* content = scrollStart_ && !movedCancel_ ? scrolledContentAround(button) : nullptr;
  // Straight distance from the start: a shift of (5, 12) is exactly 13 and still counts as a
  // press.
  return content && (content->position() - *scrollStart_).length() > DRAG_DRIFT;
}

void PressTracker::click(DisplayObject& button, const Touch& touch) const {
  const std::string_view sound = TYPE_SOUND_EFFECT[type_];
  if (!sound.empty() && !SorvGlobal::isBuilderMode()) SorvGlobal::services().playEffect(std::string(sound));
  // A cancelled touch has played its sound by now, but triggers nothing.
  if (!touch.cancelled) button.dispatchEventWith(Event::TRIGGERED, true);
}

}  // namespace vyx
