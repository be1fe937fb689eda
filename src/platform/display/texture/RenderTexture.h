#pragma once

#include "base/Callback.h"
#include "platform/display/texture/Texture.h"

namespace vyx {

class DisplayObject;

/// A texture to draw into. What is drawn is a real copy, which outlives its sources.
class RenderTexture : public Texture {
public:
  /// Transparent. Without a scale it is as fine as the screen, and at least a pixel to a point.
  RenderTexture(double width, double height, double scale = 0);

  /// With the object's own placement, alpha, mask and filter.
  void draw(DisplayObject& object);
  /// With `matrix` in place of the object's placement, and its alpha times `alpha`.
  void draw(DisplayObject& object, const Matrix& matrix, double alpha = 1);
  void clear(std::uint32_t color = 0, double alpha = 0);

  /// A texture that knows how to draw itself again keeps up with the screen: when the window's scale changes, it gets
  /// new, transparent pixels and the handler is called.
  void setOnRestore(Action handler) { onRestore_ = std::move(handler); }
  /// The display calls this after such a change.
  static void restoreAll();

  /// The object as it looks in its own space, cut to `area` of that space or else to its bounds. The scale is the
  /// content scale factor unless one is given. Slow.
  static Ref<Bitmap> capture(DisplayObject& object, std::optional<Rect> area = {}, double scale = 0);

private:
  Action onRestore_;
};

}  // namespace vyx
