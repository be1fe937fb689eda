/*
 * Draws a blurred copy of a picture's alpha behind the picture itself. `apply` copies the alpha
 * into a plane of floats, spreads it with one row of weights across and then down, and lays the
 * colour under the bitmap's pixels by the result. The alpha is copied before any pixel changes, so
 * the glow does not feed on itself.
 */
#include "platform/host/Glow.h"

#include <algorithm>

namespace vyx {
namespace {

// Also caps the box at 255 weights, and so the cost of each pass.
constexpr double MAX_BLUR = 255;
constexpr double MAX_STRENGTH = 255;

/// Also for what is not a number.
double bounded(double value, double low, double high) {
  return value > low ? std::min(value, high) : low;
}

struct Plane {
  int width;
  int height;
  // Must stay after `width` and `height`, which it is built from. It starts at zero, as `spread`
  // adds to it.
  std::vector<float> values = std::vector<float>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));

  float* row(int y) { return values.data() + static_cast<std::ptrdiff_t>(y) * width; }
};

/// A box that is `blur` pixels wide; its outermost pixels count in part.
std::vector<float> boxWeights(double blur) {
  // A blur of 6 gives radius 2.5 and reach 3: five weights of 1/6 between two of 1/12, which add
  // up to 1. A blur of 1 gives the single weight 1.
  const double radius = (blur - 1) / 2;
  const int reach = static_cast<int>(std::ceil(radius));
  std::vector<float> weights;
  for (int i = -reach; i <= reach; ++i) {
    weights.push_back(static_cast<float>(std::min(1.0, radius + 1 - std::abs(i)) / blur));
  }
  return weights;
}

/// Spreads every value to the right (`dx` 1) or downward (`dy` 1), so the plane grows by the box on that side.
Plane spread(Plane plane, const std::vector<float>& weights, int dx, int dy) {
  const int taps = static_cast<int>(weights.size());
  Plane result{plane.width + dx * (taps - 1), plane.height + dy * (taps - 1)};
  for (int y = 0; y < plane.height; ++y) {
    const float* in = plane.row(y);
    for (int tap = 0; tap < taps; ++tap) {
      const float weight = weights[static_cast<std::size_t>(tap)];
      float* out = result.row(y + dy * tap) + static_cast<std::ptrdiff_t>(dx) * tap;
      for (int x = 0; x < plane.width; ++x) out[x] += in[x] * weight;
    }
  }
  return result;
}

// The area must lie within the bitmap; `apply` cuts it to size first.
Plane alphaOf(const Bitmap& bitmap, const Rect& area) {
  Plane plane{static_cast<int>(area.width), static_cast<int>(area.height)};
  for (int y = 0; y < plane.height; ++y) {
    const Pixel* pixels = bitmap.row(static_cast<int>(area.y) + y) + static_cast<int>(area.x);
    std::transform(pixels, pixels + plane.width, plane.row(y), [](Pixel pixel) { return pixel.a; });
  }
  return plane;
}

}  // namespace

void Glow::apply(Bitmap& bitmap, const Rect& area) const {
  const Rect source = area.intersection(bitmap.rect());
  // Written as a negation so that a NaN, which fails every comparison, returns here too.
  if (!(source.width >= 1 && source.height >= 1 && source.x >= 0 && source.y >= 0)) return;
  const std::vector<float> weights = boxWeights(bounded(blur, 1, MAX_BLUR));
  Plane halo = spread(spread(alphaOf(bitmap, source), weights, 1, 0), weights, 0, 1);

  const int reach = static_cast<int>(weights.size() / 2);
  // `spread` grows the plane to the right and down alone, so stepping back by the reach centres
  // the halo on the picture.
  const int left = static_cast<int>(source.x) - reach;
  const int top = static_cast<int>(source.y) - reach;
  const auto gain = static_cast<float>(bounded(strength, 0, MAX_STRENGTH));
  const auto opacity = static_cast<std::uint32_t>(std::lround(bounded(alpha, 0, 1) * 255));
  const Pixel full = Pixel::fromArgb(opacity << 24 | (color & 0xFFFFFF));
  for (int y = std::max(top, 0); y < std::min(top + halo.height, bitmap.height()); ++y) {
    const float* cover = halo.row(y - top);
    Pixel* pixels = bitmap.row(y);
    for (int x = std::max(left, 0), end = std::min(left + halo.width, bitmap.width()); x < end; ++x) {
      // A cover of 100 at strength 2 gives 200; 150 would give 300 and stops at 255.
      const auto level = static_cast<unsigned>(std::min(cover[x - left] * gain, 255.0F));
      if (level > 0) pixels[x] = pixels[x].over(full.faded(level));
    }
  }
}

}  // namespace vyx
