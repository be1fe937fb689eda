#pragma once

#include "base/Bytes.h"
#include "base/Geometry.h"
#include "base/Json.h"
#include "tools/content/Icons.h"

namespace vyx::content {

/// Pixels to draw on, transparent at first.
class Canvas {
public:
  static constexpr int MAX_SIZE = 4096;

  Canvas(int width, int height);
  /// A picture (see Svg.h) at `scale` pixels to the point.
  static Canvas of(const Json& picture, double scale, const Icons& icons);

  int width() const { return width_; }
  int height() const { return height_; }
  /// Rows without gaps of premultiplied 32-bit ARGB words.
  const std::uint32_t* pixels() const { return pixels_.data(); }

  /// Copies `other` to (x, y) and repeats its edge `bleed` pixels outward, so that filtering finds no neighbour.
  void paste(const Canvas& other, int x, int y, int bleed);
  /// Lays the mapped `other` over this canvas.
  void draw(const Canvas& other, const Matrix& matrix, double alpha);
  Bytes png() const;

private:
  int width_;
  int height_;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace vyx::content
