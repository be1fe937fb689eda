#pragma once

#include "sorv/dnd/DragDropComponent.h"

namespace vyx {

/// A component that takes drops from the start.
class DropTargetComponent : public DragDropComponent {
public:
  VYX_PROPERTIES;

  DropTargetComponent() { setAcceptDrop(true); }

  /// It keeps nothing of what is dropped on it: that is its listener's job, and so is enforcing the capacity.
  int numContents() const { return numContents_; }
  int capacity() const { return capacity_; }
  void setCapacity(int capacity) { capacity_ = capacity; }

private:
  int numContents_ = 0;
  int capacity_ = 0;
};

}  // namespace vyx
