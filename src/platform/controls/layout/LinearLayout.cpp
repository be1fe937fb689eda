/*
 * Stacks items along one axis, in cells as wide as the widest item. The sums are done as if the
 * axis ran downwards, and upright turns points and cells to and from that form.
 */
#include "platform/controls/layout/LinearLayout.h"

#include <algorithm>

namespace vyx {

Point LinearLayout::arrange(std::span<const Point> sizes, const ViewSize& view, std::vector<Rect>& cells) const {
  const double gap = along(axis(), gaps());
  // Begins one gap short, since each item adds one: lengths of 20 and 30 with a gap of 5 give -5 +
  // 25 + 35 = 55.
  Point column(0, sizes.empty() ? 0 : -gap);
  for (const Point size : sizes) {
    const Point item = upright(axis(), size);
    column = {std::max(column.x, item.x), column.y + item.y + gap};
  }
  const Point block = upright(axis(), column);

  Point corner = upright(axis(), alignedCorner(view, block));
  cells.clear();
  for (const Point size : sizes) {
    const double length = along(axis(), size);
    cells.push_back(upright(axis(), Rect(corner.x, corner.y, column.x, length)));
    corner.y += length + gap;
  }
  return block + padding().total();
}

Point LinearLayout::placeInCell(const Rect& cell, Point size) const {
  // Along the axis the cell is as long as the item, so the alignment has an effect only across it.
  return {cell.x + (cell.width - size.x) * alignment().x, cell.y + (cell.height - size.y) * alignment().y};
}

}  // namespace vyx
