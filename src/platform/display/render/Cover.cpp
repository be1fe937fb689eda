/*
 * Works out which pixels a draw hides completely, so that what lies below them need not be drawn.
 * `ofQuad` reduces a quad to a rectangle of whole pixels and, for a picture, a linear map into the
 * picture's pixels; `hides` later tests an area against both. A quad that fails a test gives an
 * empty cover, which hides nothing and costs only the drawing below it.
 */
#include "platform/display/render/Cover.h"

#include <algorithm>
#include <cmath>

#include "platform/display/render/GpuImage.h"
#include "platform/display/render/OpacityGrid.h"

namespace vyx {
namespace {

constexpr std::size_t CORNERS = 4;
constexpr std::size_t QUAD_INDEX_COUNT = 6;
/// Smoothed sampling reads a pixel of the picture beyond the one under a point.
constexpr double SAMPLED_BEYOND = 1;

// Starts inside out, so that the first corner replaces all four edges.
struct Bounds {
  float left = HUGE_VALF;
  float top = HUGE_VALF;
  float right = -HUGE_VALF;
  float bottom = -HUGE_VALF;
};

// Exact comparison of floats works here because the bounds are copies of these same corners'
// coordinates.
bool isUpright(std::span<const GpuVertex> corners, const Bounds& bounds) {
  return std::ranges::all_of(corners, [&bounds](const GpuVertex& corner) {
    return (corner.x == bounds.left || corner.x == bounds.right) &&
           (corner.y == bounds.top || corner.y == bounds.bottom);
  });
}

/// Two triangles that together fill the rectangle.
bool fills(std::span<const GpuVertex> corners, std::span<const VertexIndex> indices, const Bounds& bounds) {
  double filled = 0;
  for (std::size_t i = 0; i < QUAD_INDEX_COUNT; i += 3) {
    const GpuVertex& a = corners[indices[i]];
    const GpuVertex& b = corners[indices[i + 1]];
    const GpuVertex& c = corners[indices[i + 2]];
    filled += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0;
  }
  const double whole = static_cast<double>(bounds.right - bounds.left) * (bounds.bottom - bounds.top);
  // A quad squeezed to a line has no area and is refused. The tolerance grows with the rectangle,
  // to absorb rounding in the sums.
  return whole > 0 && std::abs(filled - whole) <= whole * 1e-6;
}

/// Whether the picture's x follows the target's x alone, and its y the target's y.
bool isPictureUpright(std::span<const GpuVertex> corners) {
  // A picture turned by a quarter fails, since its u changes along a side where x stays the same;
  // a mirrored one passes.
  for (const GpuVertex& one : corners) {
    for (const GpuVertex& other : corners) {
      if ((one.x == other.x && one.u != other.u) || (one.y == other.y && one.v != other.v)) return false;
    }
  }
  return true;
}

}  // namespace

Cover Cover::ofQuad(std::span<const GpuVertex> corners, std::span<const VertexIndex> indices, GpuImage* picture,
                    const Rect& clip) {
  if (corners.size() != CORNERS || indices.size() != QUAD_INDEX_COUNT) return {};
  Bounds bounds;
  for (const GpuVertex& corner : corners) {
    // One corner with an alpha below 0xFF is enough to let something show through.
    if ((corner.argb >> 24) != 0xFF) return {};
    bounds = {std::min(bounds.left, corner.x), std::min(bounds.top, corner.y), std::max(bounds.right, corner.x),
              std::max(bounds.bottom, corner.y)};
  }
  if (!isUpright(corners, bounds) || !fills(corners, indices, bounds)) return {};
  // The pixels that it fills wholly.
  const double inLeft = std::ceil(bounds.left);
  const double inTop = std::ceil(bounds.top);
  Cover cover;
  cover.area =
      Rect(inLeft, inTop, std::floor(bounds.right) - inLeft, std::floor(bounds.bottom) - inTop).intersection(clip);
  if (!picture) return cover;
  // The size is tested before the opacity is asked for, since that may read the picture back from
  // the GPU.
  if (cover.size() < SMALLEST_PICTURE || !isPictureUpright(corners)) return {};
  cover.opacity = picture->opacity();
  if (!cover.opacity) return {};
  // From the corners at the left top and the right bottom.
  const auto first =
      std::ranges::find_if(corners, [&](const GpuVertex& c) { return c.x == bounds.left && c.y == bounds.top; });
  const auto last =
      std::ranges::find_if(corners, [&](const GpuVertex& c) { return c.x == bounds.right && c.y == bounds.bottom; });
  if (first == corners.end() || last == corners.end()) return {};
  cover.pictureSize = Point(picture->width(), picture->height());
  // Picture pixels for each target pixel. A picture 256 wide, drawn whole from x 100 to 228, has
  // scale 2 and offset -200, so target x 110 falls on picture x 20.
  cover.scale = Point((last->u - first->u) * picture->width() / (bounds.right - bounds.left),
                      (last->v - first->v) * picture->height() / (bounds.bottom - bounds.top));
  cover.offset = Point(first->u * picture->width() - cover.scale.x * bounds.left,
                       first->v * picture->height() - cover.scale.y * bounds.top);
  return cover;
}

bool Cover::hides(const Rect& pixels) const {
  const bool within = !area.isEmpty() && pixels.x >= area.x && pixels.y >= area.y && pixels.right() <= area.right() &&
                      pixels.bottom() <= area.bottom();
  // Without a grid the rectangle is opaque throughout, and lying within it is enough.
  if (!within || !opacity) return within;
  // A mirrored picture has a negative scale, which swaps the mapped edges; hence the min and abs
  // below.
  const double left = scale.x * pixels.x + offset.x;
  const double right = scale.x * pixels.right() + offset.x;
  const double top = scale.y * pixels.y + offset.y;
  const double bottom = scale.y * pixels.bottom() + offset.y;
  // Sampling beyond the picture's edge reads the edge.
  const Rect sampled(std::min(left, right) - SAMPLED_BEYOND, std::min(top, bottom) - SAMPLED_BEYOND,
                     std::abs(right - left) + 2 * SAMPLED_BEYOND, std::abs(bottom - top) + 2 * SAMPLED_BEYOND);
  return opacity->isOpaque(sampled.intersection(Rect(0, 0, pictureSize.x, pictureSize.y)));
}

}  // namespace vyx
