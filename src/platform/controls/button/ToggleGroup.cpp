/*
 * Tracks its members through weak references and keeps one selection among them. Toggles are added
 * and removed through Toggle::setToggleGroup, which calls back into join and leave. A selection
 * made on the group is pushed to the toggles, and one made on a toggle comes in through follow.
 */
#include "platform/controls/button/ToggleGroup.h"

#include <algorithm>

#include "base/Checked.h"
#include "platform/controls/button/Toggle.h"

namespace vyx {

void ToggleGroup::addItem(const Ref<Toggle>& toggle) {
  toggle->setToggleGroup(this);
}

void ToggleGroup::removeItem(const Ref<Toggle>& toggle) {
  if (toggle->toggleGroup() == this) toggle->setToggleGroup(nullptr);
}

void ToggleGroup::removeAllItems() {
  // With the list emptied first, leave finds no index and returns, so the selection is not handed
  // from toggle to toggle on the way out.
  for (const auto& item : std::exchange(items_, {})) {
    if (item) item->setToggleGroup(nullptr);
  }
  if (selected_) setSelectedItem(nullptr);
}

Ref<Toggle> ToggleGroup::getItemAt(int index) const {
  return at(items_, index).lock();
}

int ToggleGroup::getItemIndex(const Toggle* toggle) const {
  const auto found = std::ranges::find(items_, toggle, &Weak<Toggle>::get);
  // A null toggle can match an expired entry, so it is ruled out here.
  return toggle && found != items_.end() ? static_cast<int>(found - items_.begin()) : -1;
}

Ref<Toggle> ToggleGroup::selectedItem() const {
  return selected_.lock();
}

void ToggleGroup::setSelectedIndex(int index) {
  // -1 clears the selection even where one is required, since holds protects a toggle only while
  // it is still the selected one.
  setSelectedItem(index == -1 ? nullptr : getItemAt(index));
}

void ToggleGroup::setSelectedItem(const Ref<Toggle>& toggle) {
  if (toggle && toggle->toggleGroup() != this) throwError("the toggle is not of this group");
  const Ref<Toggle> former = selected_.lock();
  if (toggle == former && announced_) return;
  // Set before the toggles are flipped, so that holds lets the former one go and follow finds
  // nothing left to do.
  selected_ = toggle;
  announced_ = true;
  if (former && former != toggle) former->setIsSelected(false);
  // A listener of the former toggle may have chosen another one by now.
  if (toggle && toggle == selected_.get()) toggle->setIsSelected(true);
  // If toggles join before a listener is added, this stays false, and a later setSelectedIndex(0)
  // still dispatches.
  announced_ = hasEventListener(Event::CHANGE);
  dispatchEventWith(Event::CHANGE);
}

void ToggleGroup::join(Toggle& toggle) {
  std::erase_if(items_, [](const auto& item) { return !item; });
  items_.emplace_back(&toggle);
  if (selected_) {
    toggle.setIsSelected(false);
  } else if (isSelectionRequired || toggle.isSelected()) {
    setSelectedItem(&toggle);
  }
}

void ToggleGroup::leave(Toggle& toggle) {
  const int index = getItemIndex(&toggle);
  if (index < 0) return;
  items_.erase(items_.begin() + index);
  if (selected_.get() != &toggle) return;
  const bool passesOn = isSelectionRequired && !items_.empty();
  // The toggle that moves up takes over: of three, when index 1 leaves, the former index 2 is
  // chosen; when index 2 leaves, index 1 is.
  setSelectedIndex(passesOn ? std::min(index, numItems() - 1) : -1);
}

void ToggleGroup::forget(Toggle& toggle) {
  std::erase_if(items_, [&toggle](const auto& item) { return item.get() == &toggle; });
  if (selected_.get() == &toggle) selected_ = nullptr;
}

void ToggleGroup::follow(Toggle& toggle) {
  if (toggle.isSelected() != (selected_.get() == &toggle)) setSelectedItem(toggle.isSelected() ? &toggle : nullptr);
}

}  // namespace vyx
