#pragma once

#include "platform/controls/layout/CellLayout.h"

namespace vyx {

/// One item after the other, each at its own size. Across the axis, the alignment applies to each item.
class LinearLayout : public CellLayout {
public:
  explicit LinearLayout(Axis axis) : CellLayout(axis) {}

  Point arrange(std::span<const Point> sizes, const ViewSize& view, std::vector<Rect>& cells) const override;
  Point placeInCell(const Rect& cell, Point size) const override;
};

class VerticalLayout : public LinearLayout {
public:
  VerticalLayout() : LinearLayout(Axis::Vertical) {}
};

class HorizontalLayout : public LinearLayout {
public:
  HorizontalLayout() : LinearLayout(Axis::Horizontal) {}
};

}  // namespace vyx
