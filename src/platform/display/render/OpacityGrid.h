#pragma once

#include <vector>

#include "base/Geometry.h"
#include "platform/host/Bitmap.h"

namespace vyx {

/// Where a picture is wholly opaque, by cells of a few pixels: what it hides when drawn over something else.
class OpacityGrid {
public:
  static constexpr int CELL = 16;

  explicit OpacityGrid(const Bitmap& picture);
  /// Wholly opaque until `add` says otherwise: for a picture that arrives a band of rows at a time.
  OpacityGrid(int width, int height);

  /// Takes in the rows of the picture from `top` down.
  void add(const Bitmap& rows, int top);

  /// Whether every pixel that the rectangle of the picture's pixels touches is opaque.
  bool isOpaque(const Rect& pixels) const;

private:
  int columns_ = 0;
  int rows_ = 0;
  int width_ = 0;
  int height_ = 0;
  std::vector<bool> opaque_;
};

}  // namespace vyx
