/*
 * Keeps a button's selected state in agreement with its group: whichever of the two is changed
 * first calls the other, and the calls end once both agree.
 */
#include "platform/controls/button/Toggle.h"

namespace vyx {

const PropertyList& Toggle::classProperties() {
  static const PropertyList list(
      ControlButton::classProperties(),
      {
          property<&Toggle::isSelected, &Toggle::setIsSelected>("isSelected"),
          property<&Toggle::isToggle_>("isToggle"),
          property<&Toggle::defaultSelectedSkin, &Toggle::setDefaultSelectedSkin>("defaultSelectedSkin"),
      });
  return list;
}

void Toggle::setIsSelected(bool value) {
  // While a selection is required, the group's selected toggle cannot be turned off from here, so
  // a tap on it changes nothing.
  if (value == selected_ || (!value && group_ && group_->holds(*this))) return;
  selected_ = value;
  invalidate();
  if (group_) group_->follow(*this);
  dispatchEventWith(Event::CHANGE);
}

void Toggle::setToggleGroup(const Ref<ToggleGroup>& group) {
  if (group == group_) return;
  // group_ changes first, so the former group can no longer hold this toggle when leave turns it
  // off.
  if (const Ref<ToggleGroup> former = std::exchange(group_, group)) former->leave(*this);
  if (group_) group_->join(*this);
}

void Toggle::trigger() {
  ControlButton::trigger();
  if (isToggle_) setIsSelected(!selected_);
}

const ControlSkin& Toggle::restingSkin() const {
  return selected_ && selectedSkin_ ? selectedSkin_ : ControlButton::restingSkin();
}

void Toggle::onDispose() {
  // Unlike leave, forget passes the selection to no other toggle and dispatches nothing.
  if (group_) std::exchange(group_, nullptr)->forget(*this);
  ControlButton::onDispose();
}

}  // namespace vyx
