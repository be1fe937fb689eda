#pragma once

#include "platform/controls/list/ItemRenderer.h"
#include "platform/display/text/TextField.h"

namespace vyx {

/// The row of a list that has no factory: an item that is a text, or JSON with a "label", on one line.
class LabelItemRenderer : public ItemRenderer {
protected:
  void initialize() override;
  void commitData() override;

private:
  Ref<TextField> field_;
};

}  // namespace vyx
