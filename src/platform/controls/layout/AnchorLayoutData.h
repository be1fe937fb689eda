#pragma once

#include <optional>

#include "platform/display/element/Element.h"

namespace vyx {

/// Distances from the edges or the middle of the parent. Two opposite edges stretch the control.
class AnchorLayoutData : public Element {
public:
  VYX_PROPERTIES;

  std::optional<double> top;
  std::optional<double> right;
  std::optional<double> bottom;
  std::optional<double> left;
  std::optional<double> horizontalCenter;
  std::optional<double> verticalCenter;
};

}  // namespace vyx
