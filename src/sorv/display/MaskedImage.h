#pragma once

#include "platform/display/Image.h"
#include "sorv/display/TextureMaskStyle.h"

namespace vyx {

/// An image that shows only within the shape of another texture, which is stretched over it.
class MaskedImage : public Image {
public:
  VYX_PROPERTIES;

  explicit MaskedImage(const Ref<Texture>& texture) : Image(texture) {}

  /// Null takes the mask away.
  const Ref<Texture>& maskTexture() const { return maskTexture_; }
  void setMaskTexture(const Ref<Texture>& texture);
  /// The alpha from which a pixel of the mask counts.
  double maskAlphaThreshold() const { return maskStyle_->threshold(); }
  void setMaskAlphaThreshold(double value) { maskStyle_->setThreshold(value); }
  /// The part of the mask that stretches. Without one, a grid that the mask's texture carries counts.
  const std::optional<Rect>& maskScale9Grid() const { return maskGrid_; }
  void setMaskScale9Grid(std::optional<Rect> grid);

  void setScaleX(double value) override;
  void setScaleY(double value) override;

protected:
  void setupVertices() override;

private:
  void makeMask();
  void fitMask();

  Ref<Texture> maskTexture_;
  Ref<Quad> maskImage_;
  Ref<TextureMaskStyle> maskStyle_ = make<TextureMaskStyle>();
  std::optional<Rect> maskGrid_;
};

}  // namespace vyx
