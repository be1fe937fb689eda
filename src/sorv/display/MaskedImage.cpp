/*
 * Cuts an image to the alpha of another texture by giving it a quad with a `TextureMaskStyle` as
 * its mask. `makeMask` builds the quad anew when the texture or its grid changes, and `fitMask`
 * stretches it again whenever the image's vertices or scale do.
 */
#include "sorv/display/MaskedImage.h"

namespace vyx {

const PropertyList& MaskedImage::classProperties() {
  using M = MaskedImage;
  static const PropertyList list(Image::classProperties(),
                                 {
                                     property<&M::maskTexture, &M::setMaskTexture>("maskTexture"),
                                     property<&M::maskAlphaThreshold, &M::setMaskAlphaThreshold>("maskAlphaThreshold"),
                                     property<&M::maskScale9Grid, &M::setMaskScale9Grid>("maskScale9Grid"),
                                 });
  return list;
}

void MaskedImage::setMaskTexture(const Ref<Texture>& texture) {
  maskTexture_ = texture;
  makeMask();
}

void MaskedImage::setMaskScale9Grid(std::optional<Rect> grid) {
  maskGrid_ = grid;
  if (maskTexture_) makeMask();
}

void MaskedImage::setScaleX(double value) {
  Image::setScaleX(value);
  fitMask();
}

void MaskedImage::setScaleY(double value) {
  Image::setScaleY(value);
  fitMask();
}

void MaskedImage::setupVertices() {
  Image::setupVertices();
  fitMask();
}

void MaskedImage::makeMask() {
  maskImage_ = maskTexture_ ? Quad::fromTexture(maskTexture_) : nullptr;
  setMask(maskImage_);
  if (!maskImage_) return;
  maskStyle_->setScale9Grid(maskGrid_ ? maskGrid_ : maskTexture_->scale9Grid());
  maskImage_->setStyle(maskStyle_);
  fitMask();
}

void MaskedImage::fitMask() {
  if (!maskImage_) return;
  maskImage_->setWidth(size().x);
  maskImage_->setHeight(size().y);
  // The style is told the full stretch, the quad's times the image's: a mask 50 wide over a size
  // of 100, in an image at scale 1.5, gives 2 for the quad and 3 for the style.
  maskStyle_->setScaleX(maskImage_->scaleX() * scaleX());
  maskStyle_->setScaleY(maskImage_->scaleY() * scaleY());
}

}  // namespace vyx
