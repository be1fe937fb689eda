#pragma once

#include "platform/controls/layout/GroupLayout.h"

namespace vyx {

/// Places each control by its `layoutData`, and leaves the other children where they are.
class AnchorLayout : public GroupLayout {
public:
  Point layOut(std::span<const Ref<DisplayObject>> children, const ViewSize& view) override;
};

}  // namespace vyx
