/*
 * Shows a fraction of a texture by shrinking one quad and its texture coordinates by the same
 * share, so that the picture is cut and not squeezed. The header's setters lead to `crop`, which
 * works everything out anew from the fraction, the flags and the full size that was measured at
 * construction.
 */
#include "sorv/display/GeneralGauge.h"

#include <cmath>

namespace vyx {

const PropertyList& GeneralGauge::classProperties() {
  using G = GeneralGauge;
  static const PropertyList list(Sprite::classProperties(),
                                 {
                                     property<&G::percent, &G::setPercent>("percent"),
                                     property<&G::horizontal, &G::setHorizontal>("horizontal"),
                                     property<&G::fromLeft, &G::setFromLeft>("fromLeft"),
                                     property<&G::fromUp, &G::setFromUp>("fromUp"),
                                     property<&G::texture, &G::setTexture>("texture"),
                                     property<&G::color, &G::setColor>("color"),
                                 });
  return list;
}

GeneralGauge::GeneralGauge(const Ref<Texture>& texture, double percent)
    : image_(Quad::fromTexture(texture)), fullSize_(image_->width(), image_->height()), percent_(percent) {
  DisplayObjectContainer::addChildAt(image_, 0);
  crop();
}

void GeneralGauge::setTexture(const Ref<Texture>& texture) {
  if (texture) image_->setTexture(texture);
}

void GeneralGauge::crop() {
  // Nothing out of nothing is an empty bar.
  const double share = std::isfinite(percent_) ? percent_ : 0;
  // With 0.25 of a bar 200 wide and `fromLeft_` on, the part runs from 0.75 to 1: the quad is
  // scaled to 0.25, moved to x = 150 and shows the right quarter of the texture.
  const Rect part =
      horizontal_ ? Rect(fromLeft_ ? 1 - share : 0, 0, share, 1) : Rect(0, fromUp_ ? 1 - share : 0, 1, share);
  image_->setScaleX(part.width);
  image_->setScaleY(part.height);
  image_->setPosition(part.x * fullSize_.x, part.y * fullSize_.y);
  image_->setTexCoords(0, part.x, part.y);
  image_->setTexCoords(1, part.right(), part.y);
  image_->setTexCoords(2, part.x, part.bottom());
  image_->setTexCoords(3, part.right(), part.bottom());
}

}  // namespace vyx
