#pragma once

#include <vector>

#include "base/Ref.h"
#include "sorv/display/Triangle.h"

namespace vyx {

class Texture;

/// Textured triangles fanned out from a texture's centre to equal segments of its edges, to be thrown as shards.
class PolygonUtil {
public:
  using Split = std::vector<Ref<Triangle>>;

  /// Each triangle is half the texture's size and shows its upper-left half, stretched onto its place in the fan.
  /// A count of 0 or less leaves that edge without triangles; throws for a texture without width or height.
  static Split radialSplit(const Ref<Texture>& texture, int top = 2, int bottom = 2, int right = 2, int left = 2);
  /// Independent copies sharing the texture, in the same order.
  static Split cloneRadialSplit(const Split& split);

private:
  static Ref<Triangle> createTriangle(double width, double height, const Ref<Texture>& texture, std::uint32_t color);
};

}  // namespace vyx
