#pragma once

#include <vector>

#include "base/Geometry.h"
#include "platform/display/render/Vertex.h"

namespace vyx {

/// Edges included; a triangle without area contains nothing.
bool triangleContains(Point a, Point b, Point c, Point point);

/// A closed outline, convex or not, in either direction.
struct Polygon {
  std::vector<Point> vertices;

  /// Positive for an outline that runs clockwise on the screen.
  double area() const;
  /// Three indices into the vertices for each triangle. The outline may touch itself and repeat points.
  std::vector<VertexIndex> triangulate() const;
};

}  // namespace vyx
