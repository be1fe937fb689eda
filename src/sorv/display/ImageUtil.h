#pragma once

#include <initializer_list>
#include <vector>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/texture/RenderTexture.h"

namespace vyx {

/// Still pictures of display objects. Their live parts, which are buttons and whatever is `dynamic`, can be left out
/// and drawn over the picture.
class ImageUtil {
public:
  struct LivePart {
    Ref<DisplayObject> obj;
    /// Its visibility when it was found.
    bool preState = true;
    /// Its own, times those of its ancestors up to the pictured object.
    double alpha = 1;
    /// From its space to the pictured object's.
    Matrix matrix;
    /// How many containers lie between it and the pictured object.
    int depth = 0;
  };
  using LiveParts = std::vector<LivePart>;

  ImageUtil() = delete;

  /// Depth first, without looking into them or into text fields. `alpha` stands for the object's own.
  static LiveParts findLiveParts(DisplayObject& object, double alpha);

  /// The object's bounds in its own space, at the content scale factor. Slow, since it waits for the GPU.
  static Ref<Bitmap> copyAsBitmapData(DisplayObject& object);
  /// The same without the live parts, which are appended to `records`.
  static Ref<Bitmap> convertToBitmapData(DisplayObject& object, LiveParts* records = nullptr);
  /// `size` points from the object's origin, without the live parts. It stays on the GPU: see `makeScreenTexture`.
  static Ref<RenderTexture> renderStill(DisplayObject& object, Point size);
  /// The same for an area of the object's space, whose corner comes to the texture's origin.
  static Ref<RenderTexture> renderStill(DisplayObject& object, const Rect& area);
  /// Draws the object as `renderStill` pictures it, in the present space of a pass that the caller opened.
  static void drawStill(DisplayObject& object, Painter& painter);
  /// Draws the picture at its own place, and over it those of the parts that are visible now, each where it was found.
  static void renderDrawCache(Painter& painter, double alpha, Image& cachedImage, const LiveParts& records);

  /// Each object with its own placement, the first at the back.
  static Ref<RenderTexture> renderToTexture(double width, double height,
                                            std::initializer_list<Ref<DisplayObject>> objects);
  /// A new sprite with the still picture, by default of the stage's size, and the live parts, which move over to it.
  static Ref<Sprite> convertToTexture(const Ref<Sprite>& sprite, double width = 0, double height = 0);

  /// The source inside an inner halo, inside an outer one.
  static Ref<Bitmap> makeOutlineFilterBitmapData(const Bitmap& source, std::uint32_t outColor, double outAlpha,
                                                 double outWidth, double outStrength, std::uint32_t inColor = 0xFFFFFF,
                                                 double inAlpha = 1, double inWidth = 8, double inStrength = 10);

  /// A transparent texture whose pixels are the screen's, so that it shows without blur. Its size is rounded up to
  /// them.
  static Ref<RenderTexture> makeScreenTexture(Point size);
  /// False once the window's scale has changed.
  static bool fitsScreen(const Texture& texture);
  /// Whether the object's still picture could be drawn again: none of the textures in it has been disposed.
  static bool isIntact(DisplayObject& object);
};

}  // namespace vyx
