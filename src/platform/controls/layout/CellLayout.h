#pragma once

#include <vector>

#include "platform/controls/Axis.h"
#include "platform/controls/Insets.h"
#include "platform/controls/layout/GroupLayout.h"

namespace vyx {

/// A layout that needs only the items' sizes, and so can serve a list whose rows mostly do not exist.
class CellLayout : public GroupLayout {
public:
  VYX_PROPERTIES;

  /// The cells follow each other along this axis.
  Axis axis() const { return axis_; }
  /// Gives each item a cell, and returns the size of the content.
  virtual Point arrange(std::span<const Point> sizes, const ViewSize& view, std::vector<Rect>& cells) const = 0;
  /// Where an item of that size lies in its cell.
  virtual Point placeInCell(const Rect& cell, Point size) const = 0;
  Point layOut(std::span<const Ref<DisplayObject>> children, const ViewSize& view) final;

  double horizontalGap() const { return gap_.x; }
  double verticalGap() const { return gap_.y; }
  void setHorizontalGap(double gap) { change(gap_.x, gap); }
  void setVerticalGap(double gap) { change(gap_.y, gap); }
  void setGap(double gap) { change(gap_, {gap, gap}); }
  const Insets& padding() const { return padding_; }
  void setPadding(const Insets& padding) { change(padding_, padding); }
  /// Where the content lies in a view that has room to spare.
  HAlign horizontalAlign() const { return horizontalAlign_; }
  VAlign verticalAlign() const { return verticalAlign_; }
  void setHorizontalAlign(HAlign align) { change(horizontalAlign_, align); }
  void setVerticalAlign(VAlign align) { change(verticalAlign_, align); }

protected:
  explicit CellLayout(Axis axis) : axis_(axis) {}

  Point gaps() const { return gap_; }
  Point alignment() const { return {shareBefore(horizontalAlign_), shareBefore(verticalAlign_)}; }
  /// The view less the padding; an open side is that of `block`.
  Rect room(const ViewSize& view, Point block) const;
  /// Where a block of that size begins.
  Point alignedCorner(const ViewSize& view, Point block) const;

private:
  Axis axis_;
  Point gap_;
  Insets padding_;
  HAlign horizontalAlign_ = HAlign::Left;
  VAlign verticalAlign_ = VAlign::Top;
};

}  // namespace vyx
