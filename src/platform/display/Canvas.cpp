/*
 * Draws rectangles, polygons and circles by adding one child mesh for each. The fill color and
 * alpha go into the vertices as a shape is drawn, so a later `beginFill` leaves earlier shapes
 * alone.
 */
#include "platform/display/Canvas.h"

#include <numbers>

#include "platform/display/Mesh.h"

namespace vyx {
namespace {

constexpr int CIRCLE_SIDES = 64;

}  // namespace

void Canvas::beginFill(std::uint32_t color, double alpha) {
  fillColor_ = color;
  fillAlpha_ = alpha;
}

void Canvas::drawPolygon(const Polygon& polygon) {
  MeshData data{{}, polygon.triangulate()};
  for (const Point corner : polygon.vertices) data.vertices.push_back(Vertex::at(corner, {}, fillColor_, fillAlpha_));
  addChild(make<Mesh>(std::move(data)));
}

void Canvas::drawRectangle(const Rect& rectangle) {
  MeshData data;
  data.addQuad(rectangle, {}, fillColor_, fillAlpha_);
  addChild(make<Mesh>(std::move(data)));
}

void Canvas::drawCircle(Point center, double radius) {
  Polygon circle;
  for (int side = 0; side < CIRCLE_SIDES; ++side) {
    // With center (10, 10) and radius 5, side 0 gives the corner (15, 10).
    circle.vertices.push_back(center +
                              Matrix::rotation(2 * std::numbers::pi * side / CIRCLE_SIDES).apply(Point(radius, 0)));
  }
  drawPolygon(circle);
}

}  // namespace vyx
