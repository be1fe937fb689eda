#pragma once

#include <vector>

#include "base/EventDispatcher.h"

namespace vyx {

class Toggle;

/// Keeps one of its toggles selected, at first the first that was added. A change, by a tap or by code, dispatches
/// `Event::CHANGE`; so does choosing the selected one when no listener has been told of it yet.
class ToggleGroup : public EventDispatcher {
public:
  void addItem(const Ref<Toggle>& toggle);
  void removeItem(const Ref<Toggle>& toggle);
  void removeAllItems();

  int numItems() const { return static_cast<int>(items_.size()); }
  /// Throws when there is none.
  Ref<Toggle> getItemAt(int index) const;
  /// -1 for one that is not a member.
  int getItemIndex(const Toggle* toggle) const;

  /// -1 and null for none.
  int selectedIndex() const { return getItemIndex(selected_.get()); }
  Ref<Toggle> selectedItem() const;
  /// Throws for an index that is neither a member's nor -1.
  void setSelectedIndex(int index);
  void setSelectedItem(const Ref<Toggle>& toggle);

  /// Off, nothing is selected by itself and a tap on the selected toggle clears the selection.
  bool isSelectionRequired = true;

private:
  friend class Toggle;

  void join(Toggle& toggle);
  void leave(Toggle& toggle);
  /// Silently: a screen that is being taken apart does not want to hear of it.
  void forget(Toggle& toggle);
  void follow(Toggle& toggle);
  /// Whether the toggle has to stay selected.
  bool holds(const Toggle& toggle) const { return isSelectionRequired && selected_.get() == &toggle; }

  std::vector<Weak<Toggle>> items_;
  Weak<Toggle> selected_;
  bool announced_ = true;
};

}  // namespace vyx
