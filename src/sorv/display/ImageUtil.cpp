/*
 * Separates the parts of a display object that must stay live from the rest, which is drawn into a
 * bitmap, a texture or a pass of the caller's. `HiddenParts` hides the live parts while the still
 * picture is drawn and then gives them back their visibility. `renderDrawCache` later draws such a
 * picture and puts the recorded parts over it. Textures from `makeScreenTexture` follow the
 * display's content scale, and `fitsScreen` tells when that has changed.
 */
#include "sorv/display/ImageUtil.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Button.h"
#include "platform/display/Display.h"
#include "platform/display/Stage.h"
#include "platform/display/render/Painter.h"
#include "platform/host/Glow.h"

namespace vyx {
namespace {

using LivePart = ImageUtil::LivePart;
using LiveParts = ImageUtil::LiveParts;

/// Keeps a size that is whole but for a rounding error from growing by a pixel.
constexpr double PIXEL_TOLERANCE = 1e-6;

bool isLive(const DisplayObject& object) {
  return object.dynamic() || dynamic_cast<const Button*>(&object);
}

// Text fields count as leaves, so neither `collect` nor `isIntact` looks at what they are made of.
std::span<const Ref<DisplayObject>> partsOf(DisplayObject& object) {
  const DisplayObjectContainer* container = object.asContainer();
  if (!container || dynamic_cast<TextField*>(&object)) return {};
  return container->children();
}

// `alpha` is the product down to `container`: a part of alpha 0.8 in a container of 0.5 is
// recorded with 0.4 if the top counts as 1. The matrix leads straight to `top`, so the part can be
// drawn later without its ancestors.
void collect(DisplayObject& top, DisplayObject& container, double alpha, int depth, LiveParts& found) {
  for (const auto& child : partsOf(container)) {
    if (isLive(*child)) {
      found.push_back({child, child->visible(), alpha * child->alpha(), child->getTransformationMatrix(&top), depth});
    } else {
      collect(top, *child, alpha * child->alpha(), depth + 1, found);
    }
  }
}

// Asks the part and the `depth` containers above it, but not the pictured object: at depth 0 only
// the part's own flag counts.
bool isShown(const LivePart& part) {
  const DisplayObject* link = part.obj.get();
  for (int level = 0; link && level <= part.depth; ++level, link = link->parent()) {
    if (!link->visible()) return false;
  }
  return true;
}

/// Hides an object's live parts for its scope.
class HiddenParts {
public:
  // The whole list, with each `preState`, is taken before the first part is hidden.
  explicit HiddenParts(DisplayObject& object) : parts_(ImageUtil::findLiveParts(object, object.alpha())) {
    for (const LivePart& part : parts_) part.obj->setVisible(false);
  }
  // A copy would show the parts again as soon as the first of the two went.
  HiddenParts(const HiddenParts&) = delete;
  ~HiddenParts() {
    for (const LivePart& part : parts_) part.obj.get()->setVisible(part.preState);
  }

  const LiveParts& parts() const { return parts_; }

private:
  LiveParts parts_;
};

}  // namespace

LiveParts ImageUtil::findLiveParts(DisplayObject& object, double alpha) {
  LiveParts found;
  collect(object, object, alpha, 0, found);
  return found;
}

Ref<Bitmap> ImageUtil::copyAsBitmapData(DisplayObject& object) {
  return RenderTexture::capture(object);
}

Ref<Bitmap> ImageUtil::convertToBitmapData(DisplayObject& object, LiveParts* records) {
  const HiddenParts hidden(object);
  if (records) records->insert(records->end(), hidden.parts().begin(), hidden.parts().end());
  return copyAsBitmapData(object);
}

Ref<RenderTexture> ImageUtil::renderStill(DisplayObject& object, Point size) {
  return renderStill(object, Rect(0, 0, size.x, size.y));
}

Ref<RenderTexture> ImageUtil::renderStill(DisplayObject& object, const Rect& area) {
  auto texture = makeScreenTexture({area.width, area.height});
  const HiddenParts hidden(object);
  // The pass spans the texture's rounded size and not the area's, or the picture would be
  // stretched by a fraction of a pixel.
  const Painter::Offscreen pass(Display::painter(), *texture, {area.x, area.y, texture->width(), texture->height()});
  object.render(Display::painter());
  return texture;
}

void ImageUtil::drawStill(DisplayObject& object, Painter& painter) {
  const HiddenParts hidden(object);
  object.render(painter);
}

void ImageUtil::renderDrawCache(Painter& painter, double alpha, Image& cachedImage, const LiveParts& records) {
  {
    // Taken back at the end of the block, because the parts' matrices lead to the pictured
    // object's space and not to the picture's.
    const Painter::SavedState saved(painter);
    painter.transform(cachedImage.transformationMatrix());
    cachedImage.render(painter);
  }
  for (const LivePart& part : records) {
    if (isShown(part)) painter.drawObject(*part.obj, part.matrix, part.alpha * alpha);
  }
}

Ref<RenderTexture> ImageUtil::renderToTexture(double width, double height,
                                              std::initializer_list<Ref<DisplayObject>> objects) {
  auto texture = make<RenderTexture>(width, height);
  for (const auto& object : objects) texture->draw(*object);
  return texture;
}

Ref<Sprite> ImageUtil::convertToTexture(const Ref<Sprite>& sprite, double width, double height) {
  const Stage& stage = Display::stage();
  const auto texture =
      make<RenderTexture>(width > 0 ? width : stage.stageWidth(), height > 0 ? height : stage.stageHeight());
  // The sprite is held, so that it can be drawn again on a restore. The texture is a bare pointer,
  // since a reference in its own callback would keep it alive for good.
  const auto drawStill = [sprite, target = texture.get()] {
    const HiddenParts hidden(*sprite);
    target->draw(*sprite);
  };
  drawStill();
  texture->setOnRestore(texture->bind(drawStill));

  auto result = make<Sprite>();
  result->addChild(make<Image>(texture));
  // The list is complete before any part moves, as moving them changes the children that were
  // walked. Each origin is read while the part still has its old parent.
  for (const LivePart& part : findLiveParts(*sprite, 1)) {
    const Point origin = part.obj->localToGlobal();
    result->addChild(part.obj);
    part.obj->setPosition(origin);
    part.obj->setVisible(true);
  }
  return result;
}

Ref<Bitmap> ImageUtil::makeOutlineFilterBitmapData(const Bitmap& source, std::uint32_t outColor, double outAlpha,
                                                   double outWidth, double outStrength, std::uint32_t inColor,
                                                   double inAlpha, double inWidth, double inStrength) {
  auto result = make<Bitmap>(source);
  // The inner halo comes first, so that the outer one surrounds it as well.
  Glow{inColor, inAlpha, inWidth, inStrength}.apply(*result, result->rect());
  Glow{outColor, outAlpha, outWidth, outStrength}.apply(*result, result->rect());
  return result;
}

Ref<RenderTexture> ImageUtil::makeScreenTexture(Point size) {
  const double scale = Display::contentScaleFactor();
  const auto whole = [scale](double points) {
    // At scale 2, 10.3 points are 20.6 pixels, which become 21 and so 10.5 points. A size of 0
    // still gets one pixel.
    return std::max(1.0, std::ceil(points * scale - PIXEL_TOLERANCE)) / scale;
  };
  return make<RenderTexture>(whole(size.x), whole(size.y), scale);
}

bool ImageUtil::fitsScreen(const Texture& texture) {
  return texture.scale() == Display::contentScaleFactor();
}

bool ImageUtil::isIntact(DisplayObject& object) {
  if (object.isDisposed()) return false;
  if (const auto* mesh = dynamic_cast<Mesh*>(&object)) return !mesh->texture() || mesh->texture()->gpuImage();
  // Live children are not asked, since the still picture leaves them out.
  return std::ranges::all_of(partsOf(object), [](const auto& child) { return isLive(*child) || isIntact(*child); });
}

}  // namespace vyx
