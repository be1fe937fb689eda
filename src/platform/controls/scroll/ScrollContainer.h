#pragma once

#include "platform/controls/LayoutGroup.h"
#include "platform/controls/scroll/Scroller.h"

namespace vyx {

/// A scroller over free content. A child that is added goes to the end of its view port: count, find and remove the
/// children there.
class ScrollContainer : public Scroller {
public:
  VYX_PROPERTIES;

  ScrollContainer() : Scroller(make<LayoutGroup>()) {}

  /// Scrolling moves it; it is at least as large as the view.
  LayoutGroup& viewPort() const { return static_cast<LayoutGroup&>(content()); }
  const Ref<GroupLayout>& layout() const { return viewPort().layout(); }
  void setLayout(const Ref<GroupLayout>& layout) { viewPort().setLayout(layout); }
  /// Measures the content again.
  void readjustLayout();

  void addChildAt(const Ref<DisplayObject>& child, int index) override;
  void validate() override;

protected:
  void layOutContent() override;
  void onChildResized() override;
};

}  // namespace vyx
