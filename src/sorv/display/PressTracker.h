#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/display/Button.h"

namespace vyx {

/// The touch rules and click sounds that the toolkit's buttons share.
class PressTracker {
public:
  static constexpr std::array<std::string_view, 6> TYPE_STRINGS{"SILENT", "NORMAL", "OK", "CANCEL", "CLOSE", "PUSH"};
  static constexpr std::array<std::string_view, 6> TYPE_SOUND_EFFECT{"",           "btn_normal", "btn_ok",
                                                                     "btn_cancel", "btn_close",  "btn_push"};
  /// What phones add to the touchable area: below, above and at the sides.
  static constexpr int HITMARGIN_VERTICAL_UPPER = 10;
  static constexpr int HITMARGIN_VERTICAL_LOWER = 10;
  static constexpr int HITMARGIN_HORIZONTAL = 0;

  /// Where a button of that size is touched, in its own space.
  static Rect hitArea(Point size);

  std::string_view buttonType() const { return TYPE_STRINGS[type_]; }
  /// Ignores a name that is not in the table.
  void setButtonType(std::string_view name);
  void setStopPropagation(bool value) { stopPropagate_ = value; }
  void setTouchMovedCancel(bool value) { movedCancel_ = value; }

  /// Leads the button through its states, and at the end of a press plays its sound and triggers it.
  template <class AnyButton>
  void onTouch(AnyButton& button, TouchEvent& event) {
    if (stopPropagate_) event.stopPropagation();
    if (!button.enabled()) return;
    Touch* touch = event.getTouch(button);
    if (!touch) return button.setState(ButtonState::Up);
    const bool clicks = touch->phase == TouchPhase::Ended && button.state() == ButtonState::Down && !hasDrifted(button);
    if (const auto next = nextState(button, button.state(), *touch)) button.setState(*next);
    if (clicks) click(button, *touch);
  }

private:
  std::optional<ButtonState> nextState(const DisplayObject& button, ButtonState state, Touch& touch);
  void begin(const DisplayObject& button);
  std::optional<ButtonState> follow(const DisplayObject& button, ButtonState state, Touch& touch) const;
  bool hasDrifted(const DisplayObject& button) const;
  void click(DisplayObject& button, const Touch& touch) const;

  Rect triggerBounds_;
  /// Where the scrolled content around the button stood when the press began.
  std::optional<Point> scrollStart_;
  std::size_t type_ = 0;
  bool stopPropagate_ = false;
  bool movedCancel_ = false;
};

}  // namespace vyx
