/*
 * Keeps one flag for each cell of a picture, opaque at first and only ever cleared as rows come
 * in, so that a rectangle can be tested without reading pixels.
 */
#include "platform/display/render/OpacityGrid.h"

#include <algorithm>
#include <cmath>

namespace vyx {

OpacityGrid::OpacityGrid(const Bitmap& picture) : OpacityGrid(picture.width(), picture.height()) {
  add(picture, 0);
}

// The divisions round up: a width of 20 makes two columns, the second only partly filled.
OpacityGrid::OpacityGrid(int width, int height)
    : columns_((width + CELL - 1) / CELL),
      rows_((height + CELL - 1) / CELL),
      width_(width),
      height_(height),
      opaque_(static_cast<std::size_t>(columns_) * rows_, true) {}

void OpacityGrid::add(const Bitmap& rows, int top) {
  const int bottom = std::min(height_, top + rows.height());
  const int right = std::min(width_, rows.width());
  for (int y = std::max(top, 0); y < bottom; ++y) {
    const Pixel* row = rows.row(y - top);
    for (int x = 0; x < right; ++x) {
      if (row[x].a != 0xFF) opaque_[static_cast<std::size_t>(y / CELL) * columns_ + x / CELL] = false;
    }
  }
}

// One translucent pixel fails its whole cell, so the answer can be false for a rectangle that
// misses that pixel. A rectangle that is empty or leaves the picture is never opaque.
bool OpacityGrid::isOpaque(const Rect& pixels) const {
  if (pixels.isEmpty() || pixels.x < 0 || pixels.y < 0 || pixels.right() > width_ || pixels.bottom() > height_) {
    return false;
  }
  const int right = static_cast<int>(std::ceil(pixels.right()));
  const int bottom = static_cast<int>(std::ceil(pixels.bottom()));
  for (int row = static_cast<int>(pixels.y) / CELL; row * CELL < bottom; ++row) {
    for (int column = static_cast<int>(pixels.x) / CELL; column * CELL < right; ++column) {
      if (!opaque_[static_cast<std::size_t>(row) * columns_ + column]) return false;
    }
  }
  return true;
}

}  // namespace vyx
