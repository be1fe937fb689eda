#pragma once

#include "platform/controls/button/ControlButton.h"
#include "platform/controls/button/ToggleGroup.h"

namespace vyx {

/// A button that stays selected. A tap dispatches `Event::TRIGGERED` and then flips it; every change of the selection
/// dispatches `Event::CHANGE`.
class Toggle : public ControlButton {
public:
  VYX_PROPERTIES;

  bool isSelected() const { return selected_; }
  void setIsSelected(bool value);
  /// Off, a tap does not flip it.
  bool isToggle() const { return isToggle_; }
  void setIsToggle(bool value) { isToggle_ = value; }

  const Ref<DisplayObject>& defaultSelectedSkin() const { return selectedSkin_.object(); }
  void setDefaultSelectedSkin(const Ref<DisplayObject>& skin) { setSkin(selectedSkin_, skin); }

  /// A group lasts as long as its members.
  const Ref<ToggleGroup>& toggleGroup() const { return group_; }
  void setToggleGroup(const Ref<ToggleGroup>& group);

protected:
  void trigger() override;
  const ControlSkin& restingSkin() const override;
  std::type_index styleKind() const override { return typeid(Toggle); }
  void onDispose() override;

private:
  ControlSkin selectedSkin_;
  Ref<ToggleGroup> group_;
  bool selected_ = false;
  bool isToggle_ = true;
};

}  // namespace vyx
