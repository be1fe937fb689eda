/*
 * Draws an object into an offscreen picture, with a margin for the effect, and hands that picture
 * to the subclass's drawResult to be put on the screen. Subclasses blur through two passes, one
 * along each axis, each into a texture borrowed from the painter's pool. Padding and deviations
 * come in as points and are multiplied by the content scale here, while the picture and its area
 * are in pixels.
 */
#include "platform/display/filter/FragmentFilter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/display/Display.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/render/Painter.h"
#include "platform/display/render/TexturePool.h"

namespace vyx {
namespace {

constexpr double MAX_PADDING = 512;
constexpr double MIN_DEVIATION = 0.1;
/// A wider blur spreads its samples out instead of taking more.
constexpr double MAX_SAMPLES_A_SIDE = 24;

// The uniforms are the step from one sample to the next, the samples to a side, and the bell's steepness.
constexpr const char* BLUR_SHADER = R"(
  vec4 sum = texel;
  float total = 1.0;
  for (float i = 1.0; i <= uniforms[0].z; i += 1.0) {
    float weight = exp(-i * i * uniforms[0].w);
    vec2 offset = uniforms[0].xy * i;
    sum += (textureLod(image, uv + offset, 0.0) + textureLod(image, uv - offset, 0.0)) * weight;
    total += 2.0 * weight;
  }
  return sum / total;
)";

Ref<RenderTexture> blurAlong(Painter& painter, const Ref<RenderTexture>& picture, Point axis, double deviation) {
  // Written as a negation so that NaN is turned away too. The caller then gets the same picture
  // back, not a copy.
  if (!(deviation > MIN_DEVIATION)) return picture;
  const Rect area(0, 0, picture->width(), picture->height());
  // A deviation of 10 reaches 30 pixels; with 24 samples a side they lie 1.25 pixels apart.
  const double reach = std::ceil(std::min(deviation * FragmentFilter::BLUR_REACH, MAX_PADDING));
  const double samples = std::min(reach, MAX_SAMPLES_A_SIDE);
  const double step = reach / samples;
  const std::array uniforms{static_cast<float>(axis.x * step / area.width),
                            static_cast<float>(axis.y * step / area.height), static_cast<float>(samples),
                            static_cast<float>(step * step / (2 * deviation * deviation))};
  Ref<RenderTexture> result = painter.texturePool().borrow(area.width, area.height);
  const Painter::Offscreen pass(painter, *result, area);
  painter.state().blendMode = BlendMode::None;
  painter.drawRectangle(area, {.texture = picture.get(), .shader = BLUR_SHADER, .uniforms = uniforms});
  return result;
}

}  // namespace

void FragmentFilter::render(Painter& painter, DisplayObject& object) {
  const Matrix toPixels = painter.state().matrix;
  const double margin = std::min(MAX_PADDING, std::max(0.0, padding() * Display::contentScaleFactor()));
  // Things just outside the clip area can still spread into it, so it grows by the margin before
  // it limits the picture.
  const Rect reach = painter.clipArea().inflated(margin, margin);
  const Rect needed = reach.intersection(toPixels.apply(object.getBounds(&object)).inflated(margin, margin));
  if (needed.isEmpty()) return;

  // Whole-pixel corners keep the picture's texels on the screen's pixels. The area then takes its
  // size from the texture itself.
  const Point corner(std::floor(needed.x), std::floor(needed.y));
  const auto picture = painter.texturePool().borrow(needed.right() - corner.x, needed.bottom() - corner.y);
  const Rect area(corner.x, corner.y, picture->width(), picture->height());
  {
    const Painter::Offscreen pass(painter, *picture, area);
    painter.transform(toPixels);
    object.render(painter);
  }
  const Painter::SavedState saved(painter);
  // The object's matrix went into the picture already; the area is in pixels, so applying the
  // matrix again would move it twice.
  painter.state().matrix = {};
  drawResult(painter, picture, area);
}

Ref<RenderTexture> FragmentFilter::blurred(Painter& painter, Ref<RenderTexture> picture, Point deviation) {
  const double scale = Display::contentScaleFactor();
  picture = blurAlong(painter, picture, {1, 0}, deviation.x * scale);
  return blurAlong(painter, picture, {0, 1}, deviation.y * scale);
}

void FragmentFilter::onChanged() {
  Display::setRequiresRedraw();
}

}  // namespace vyx
