#pragma once

#include <memory>
#include <span>

#include "base/Geometry.h"
#include "platform/display/render/Surface.h"
#include "platform/display/render/Vertex.h"

namespace vyx {

class GpuImage;
class OpacityGrid;

/// Where a draw leaves nothing of what lies below showing: a rectangle of the target's pixels, which a picture's own
/// transparent parts may open.
struct Cover {
  /// Rectangles that could only hide less than this are not worth a look at a picture's pixels.
  static constexpr double SMALLEST_PICTURE = 128.0 * 128;

  /// The opaque rectangle of a quad that fills it plainly, upright, with its picture upright in it; empty for any
  /// other.
  static Cover ofQuad(std::span<const GpuVertex> corners, std::span<const VertexIndex> indices, GpuImage* picture,
                      const Rect& clip);

  /// Whether nothing below shows anywhere in the pixels.
  bool hides(const Rect& pixels) const;
  double size() const { return area.width * area.height; }

  Rect area;
  /// For a picture: where it is opaque, and the line from the target's pixels to its own, x' = scale x + offset.
  std::shared_ptr<const OpacityGrid> opacity;
  Point scale;
  Point offset;
  Point pictureSize;
};

}  // namespace vyx
