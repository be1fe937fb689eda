/*
 * Draws the object's picture twice: first blurred and filled with one colour, moved by the offset,
 * and then unchanged on top. A subclass moves the silhouette by overriding offset, which the
 * padding also takes into account.
 */
#include "platform/display/filter/GlowFilter.h"

#include "platform/display/Display.h"
#include "platform/display/render/Painter.h"

namespace vyx {
namespace {

// Only the texel's alpha counts. With an alpha of 3, a texel at 0.4 gives 1.2 and is cut to 1,
// which thickens the soft edge.
constexpr const char* SILHOUETTE_SHADER = "return color * clamp(texel.a * extra.x, 0.0, 1.0);";

}  // namespace

const PropertyList& GlowFilter::classProperties() {
  static const PropertyList list(FragmentFilter::classProperties(),
                                 {
                                     property<&GlowFilter::color, &GlowFilter::setColor>("color"),
                                     property<&GlowFilter::alpha, &GlowFilter::setAlpha>("alpha"),
                                     property<&GlowFilter::blur, &GlowFilter::setBlur>("blur"),
                                 });
  return list;
}

void GlowFilter::drawResult(Painter& painter, const Ref<RenderTexture>& picture, const Rect& area) {
  // The offset is in points and the area in pixels.
  const Point shift = offset() * Display::contentScaleFactor();
  const Ref<RenderTexture> silhouette = blurred(painter, picture, {blur_, blur_});
  painter.drawRectangle(
      {area.x + shift.x, area.y + shift.y, area.width, area.height},
      {.texture = silhouette.get(), .shader = SILHOUETTE_SHADER, .extra = {static_cast<float>(alpha_)}}, color_);
  painter.drawRectangle(area, {.texture = picture.get(), .smoothing = false});
}

}  // namespace vyx
