/*
 * Draws display objects into a texture's own pixels. Each drawing opens an offscreen pass on the
 * display's painter, which lasts as long as the local object does; draw and clear also tell the
 * display that a texture has changed. restoreAll gives textures new pixels at the screen's scale,
 * and capture reads back a temporary one.
 */
#include "platform/display/texture/RenderTexture.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Display.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/render/Painter.h"
#include "platform/display/texture/TextureRegistry.h"

namespace vyx {
namespace {

// A content scale of 0.5 gives 1, and one of 2 stays 2.
double screenScale() {
  return std::max(1.0, Display::contentScaleFactor());
}

}  // namespace

RenderTexture::RenderTexture(double width, double height, double scale)
    : Texture(width, height, scale > 0 ? scale : screenScale()) {}

void RenderTexture::draw(DisplayObject& object) {
  draw(object, object.transformationMatrix());
}

void RenderTexture::draw(DisplayObject& object, const Matrix& matrix, double alpha) {
  if (isDisposed()) return;
  Painter& painter = Display::painter();
  const Painter::Offscreen pass(painter, *this, {0, 0, width(), height()});
  painter.drawObject(object, matrix, object.alpha() * alpha);
  Display::setTextureChanged();
}

void RenderTexture::clear(std::uint32_t color, double alpha) {
  if (isDisposed()) return;
  const Painter::Offscreen pass(Display::painter(), *this, {0, 0, width(), height()});
  Display::painter().clear(color, alpha);
  Display::setTextureChanged();
}

void RenderTexture::restoreAll() {
  const std::vector<Texture*> textures = TextureRegistry::all();
  for (Texture* texture : textures) {
    auto* drawn = dynamic_cast<RenderTexture*>(texture);
    if (!drawn || drawn->isDisposed() || !drawn->onRestore_.isLive() || drawn->scale() == screenScale()) continue;
    // New pixels come first, since the handler draws into them. A texture already at the screen's
    // scale was passed over and keeps its picture.
    drawn->allocate(screenScale());
    drawn->onRestore_();
  }
}

Ref<Bitmap> RenderTexture::capture(DisplayObject& object, std::optional<Rect> area, double scale) {
  if (scale <= 0) scale = Display::contentScaleFactor();
  const Rect source = area ? *area : object.getBounds(&object);
  // At scale 2, 10.3 points are cut to 20 pixels, or 10 points, and 0.2 points grow to one pixel,
  // or 0.5.
  const auto wholePixels = [scale](double points) { return std::max(1.0, std::floor(points * scale)) / scale; };
  const Rect shown(source.x, source.y, wholePixels(source.width), wholePixels(source.height));
  const auto target = make<RenderTexture>(shown.width, shown.height, scale);
  {
    // The block ends the pass before the pixels are read.
    const Painter::Offscreen pass(Display::painter(), *target, shown);
    object.render(Display::painter());
  }
  Ref<Bitmap> pixels = target->readBitmap();
  target->dispose();
  return pixels;
}

}  // namespace vyx
