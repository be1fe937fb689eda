#pragma once

#include <cstdint>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Polygon.h"

namespace vyx {

/// Filled shapes, mostly for masks. Each is a child mesh, and other meshes may be added as well.
class Canvas : public DisplayObjectContainer {
public:
  /// The look of the shapes drawn from now on.
  void beginFill(std::uint32_t color = Vertex::WHITE, double alpha = 1);
  void endFill() { beginFill(); }

  void drawPolygon(const Polygon& polygon);
  void drawRectangle(const Rect& rectangle);
  void drawCircle(Point center, double radius);
  /// Takes all shapes away, without disposing them.
  void clear() { removeChildren(); }

private:
  std::uint32_t fillColor_ = Vertex::WHITE;
  double fillAlpha_ = 1;
};

}  // namespace vyx
