#pragma once

#include "platform/controls/Control.h"
#include "platform/controls/layout/GroupLayout.h"

namespace vyx {

/// A container that arranges its children by a layout. Without one they stay where they are, and it measures to the
/// right and bottom edges of their bounds. It is touched only where a child is.
class LayoutGroup : public Control {
public:
  VYX_PROPERTIES;

  const Ref<GroupLayout>& layout() const { return layout_; }
  void setLayout(const Ref<GroupLayout>& layout);
  /// Measures and arranges again: for children that have moved or grown without being controls.
  void readjustLayout() { invalidate(); }

  /// What a scroller shows of the group: the layout aligns within it, and the group measures at least as much.
  void setViewSize(const ViewSize& view) { change(view_, view); }

  void addChildAt(const Ref<DisplayObject>& child, int index) override;
  Ref<DisplayObject> removeChildAt(int index, bool dispose = false) override;
  void setChildIndex(const Ref<DisplayObject>& child, int index) override;
  void swapChildrenAt(int first, int second) override;

protected:
  void draw() override;
  void onChildResized() override;

private:
  Ref<GroupLayout> layout_;
  ViewSize view_;
};

}  // namespace vyx
