#include "platform/display/render/OpacityGrid.h"

#include <cmath>

namespace vyx {

OpacityGrid::OpacityGrid(const Bitmap& picture)
    : columns_((picture.width() + CELL - 1) / CELL),
      rows_((picture.height() + CELL - 1) / CELL),
      width_(picture.width()),
      height_(picture.height()),
      opaque_(static_cast<std::size_t>(columns_) * rows_, true) {
  for (int y = 0; y < height_; ++y) {
    const Pixel* row = picture.row(y);
    for (int x = 0; x < width_; ++x) {
      if (row[x].a != 0xFF) opaque_[static_cast<std::size_t>(y / CELL) * columns_ + x / CELL] = false;
    }
  }
}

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
