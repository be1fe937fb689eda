/*
 * Splits a layout into two steps that subclasses supply: arrange turns sizes into cells, and
 * placeInCell puts an item into its cell. layOut runs both over real children, and the helpers
 * work out the room inside the padding and where a block of content begins in it.
 */
#include "platform/controls/layout/CellLayout.h"

#include <algorithm>

namespace vyx {

const PropertyList& CellLayout::classProperties() {
  using L = CellLayout;
  static const PropertyList list(GroupLayout::classProperties(),
                                 {
                                     property<nullptr, &L::setGap>("gap"),
                                     property<&L::horizontalGap, &L::setHorizontalGap>("horizontalGap"),
                                     property<&L::verticalGap, &L::setVerticalGap>("verticalGap"),
                                     property<&L::horizontalAlign, &L::setHorizontalAlign>("horizontalAlign"),
                                     property<&L::verticalAlign, &L::setVerticalAlign>("verticalAlign"),
                                     VYX_PADDING_PROPERTIES(L),
                                 });
  return list;
}

Point CellLayout::layOut(std::span<const Ref<DisplayObject>> children, const ViewSize& view) {
  std::vector<Point> sizes;
  for (const auto& child : children) sizes.emplace_back(child->width(), child->height());
  std::vector<Rect> cells;
  const Point size = arrange(sizes, view, cells);
  // Relies on arrange to give one cell for each size, in the same order.
  for (std::size_t i = 0; i < children.size(); ++i) placeBounds(*children[i], placeInCell(cells[i], sizes[i]));
  return size;
}

Rect CellLayout::room(const ViewSize& view, Point block) const {
  // An open side gets the block plus the padding, so after the padding is taken off just the block
  // is left.
  const Point needed = block + padding_.total();
  return padding_.inside({view.width.value_or(needed.x), view.height.value_or(needed.y)});
}

Point CellLayout::alignedCorner(const ViewSize& view, Point block) const {
  const Rect area = room(view, block);
  // A block of 120 in an area of 200 with a share of 0.5 begins 40 in. One that is larger than the
  // area begins at its edge instead of being pushed out before it.
  return {area.x + std::max(0.0, area.width - block.x) * alignment().x,
          area.y + std::max(0.0, area.height - block.y) * alignment().y};
}

}  // namespace vyx
