/*
 * Measures an outline and cuts it into triangles by clipping ears. The sign of one cross product,
 * turn(), serves for the area, the direction of the outline and the test whether a point lies in a
 * triangle. Triangulation first brings the corners into the direction of positive area, so that a
 * positive turn marks a convex corner.
 */
#include "platform/display/Polygon.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "base/Error.h"

namespace vyx {
namespace {

constexpr double TOLERANCE = 1e-9;

/// Twice the signed area of the triangle.
double turn(Point a, Point b, Point c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool coincide(Point a, Point b) {
  return (a - b).length() < TOLERANCE;
}

}  // namespace

bool triangleContains(Point a, Point b, Point c, Point point) {
  const double direction = turn(a, b, c);
  // Multiplying by the direction makes the test work for both windings; a zero product is a point
  // on an edge's line.
  return direction != 0 && turn(a, b, point) * direction >= 0 && turn(b, c, point) * direction >= 0 &&
         turn(c, a, point) * direction >= 0;
}

double Polygon::area() const {
  double twice = 0;
  // A fan from corner 0, whose signed parts cancel outside the outline. The square (0,0), (2,0),
  // (2,2), (0,2) sums 4 + 4, so its area is 4.
  for (std::size_t i = 2; i < vertices.size(); ++i) twice += turn(vertices[0], vertices[i - 1], vertices[i]);
  return twice / 2;
}

std::vector<VertexIndex> Polygon::triangulate() const {
  if (vertices.size() > Vertex::MAX_COUNT) throwError("the polygon has too many corners");
  std::vector<VertexIndex> rest(vertices.size());
  std::iota(rest.begin(), rest.end(), 0);
  if (area() < 0) std::ranges::reverse(rest);

  // Cuts off one ear after the other, until a whole round finds none.
  std::vector<VertexIndex> triangles;
  // After a cut, tip already points to the next corner; the modulo wraps it when the last one
  // went. At least two corners remain then, so it does not divide by zero.
  for (std::size_t tip = 0, misses = 0; rest.size() >= 3 && misses < rest.size(); tip %= rest.size()) {
    const VertexIndex ear[] = {rest[(tip + rest.size() - 1) % rest.size()], rest[tip], rest[(tip + 1) % rest.size()]};
    const Point a = vertices[ear[0]];
    const Point b = vertices[ear[1]];
    const Point c = vertices[ear[2]];
    const auto intrudes = [&](VertexIndex index) {
      const Point p = vertices[index];
      // The ear's own corners are in the list too, and repeated points would otherwise block it.
      return !coincide(p, a) && !coincide(p, b) && !coincide(p, c) && triangleContains(a, b, c, p);
    };
    const bool isFlat = std::abs(turn(a, b, c)) < TOLERANCE;
    // A flat corner covers nothing, so it is dropped without a triangle.
    if (isFlat || (turn(a, b, c) > 0 && std::ranges::none_of(rest, intrudes))) {
      if (!isFlat) triangles.insert(triangles.end(), std::begin(ear), std::end(ear));
      rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(tip));
      misses = 0;
    } else {
      ++tip;
      ++misses;
    }
  }
  return triangles;
}

}  // namespace vyx
