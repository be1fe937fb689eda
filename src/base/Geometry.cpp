/*
 * Works out rectangle overlaps and unions by their edges, and maps rectangles through affine
 * matrices.
 */
#include "base/Geometry.h"

#include <algorithm>

namespace vyx {
namespace {

Rect fromEdges(double left, double top, double right, double bottom) {
  return {left, top, right - left, bottom - top};
}

}  // namespace

Rect Rect::intersection(const Rect& other) const {
  const Rect common = fromEdges(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                                std::min(bottom(), other.bottom()));
  // Rectangles apart give a negative size: spans 0 to 10 and 20 to 30 meet from 20 to 10, a width
  // of -10.
  return common.isEmpty() ? Rect() : common;
}

Rect Rect::united(const Rect& other) const {
  return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                   std::max(bottom(), other.bottom()));
}

Matrix Matrix::rotation(double radians) {
  const double cosine = std::cos(radians);
  const double sine = std::sin(radians);
  return {cosine, sine, -sine, cosine, 0, 0};
}

Rect Matrix::apply(const Rect& rect) const {
  // Maps one corner and both edge vectors; negative parts move the corner left or up. With a, b,
  // c, d of 0, 1, -1, 0, a 2 by 1 rectangle at the origin becomes x -1, y 0, width 1, height 2.
  const Point origin = apply(Point(rect.x, rect.y));
  const Point across(a * rect.width, b * rect.width);
  const Point down(c * rect.height, d * rect.height);
  return {origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
          origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
          std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::inverted() const {
  // NAN spreads to all six fields, even through a product with 0, and every ordered comparison
  // with it is false.
  const double factor = determinant() != 0 ? 1 / determinant() : NAN;
  return {d * factor, -b * factor, -c * factor, a * factor, (c * ty - d * tx) * factor, (b * tx - a * ty) * factor};
}

}  // namespace vyx
