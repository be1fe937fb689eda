#pragma once

#include <functional>
#include <vector>

#include "base/Geometry.h"

namespace vyx::physics {

/// A shape as a function of a point: negative inside, positive outside, zero on the contour.
using IsoFunction = std::function<double(double x, double y)>;

struct OutlineOptions {
  /// The size of the sampling cells.
  Point cell{8, 8};
  /// 0 follows the cells' edges; above 0 places the contour between samples by their values.
  int quality = 2;
  /// How far, in points, the simplified outline may stray from the traced one.
  double simplification = 1.5;
};

/// The convex polygons that together cover the inside of `iso` over `bounds`. Whatever lies beyond the bounds counts
/// as outside, so every outline closes; holes are left filled.
std::vector<std::vector<Point>> traceConvexOutline(const IsoFunction& iso, const Rect& bounds,
                                                   const OutlineOptions& options = {});

}  // namespace vyx::physics
