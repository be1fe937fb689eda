#pragma once

#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/Object.h"

namespace vyx {

class ColorTextField;
class ContainerButton;
class DisplayObject;

/// A menu button with a count badge: its child "num_container" holding "num_text".
class NotificateContainerButtonUI : public Object {
public:
  /// Beyond it the badge says "99+".
  static constexpr std::int32_t SHOWN_MAX = 99;

  /// `limited` off shows any count in full.
  explicit NotificateContainerButtonUI(bool limited = true, std::string_view badgeName = "num_container");

  /// Hides the badge; `buttonCallback` runs on each trigger.
  void setup(const Ref<ContainerButton>& button, const Action& buttonCallback);
  /// 0 or less hides the badge.
  void refresh(std::int32_t num);
  /// Visible and touchable together. Nothing before `setup`.
  void setVisible(bool visible);

  const Ref<ContainerButton>& button() const { return button_; }
  std::int32_t numNotice() const { return numNotice_; }

private:
  const bool limited_;
  const std::string badgeName_;
  Ref<ContainerButton> button_;
  Ref<DisplayObject> numSprite_;
  Ref<ColorTextField> numText_;
  std::int32_t numNotice_ = 0;
};

}  // namespace vyx
