/*
 * Paints a background and a centred icon into one off-screen texture, the face, which the base
 * `Button` shows as its up state. Setters of size or picture go through `compose`, which places
 * the parts and has `drawFace` paint them; `render` paints them again once the screen's scale has
 * changed. `showState` turns button states into press and release animations and the disabled
 * look. It relies on the animation's last move and on `recentDisabled_` to know what is showing
 * already.
 */
#include "sorv/display/ImageButton.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Display.h"
#include "platform/display/render/Painter.h"
#include "sorv/core/SorvGlobal.h"
#include "sorv/display/ImageUtil.h"

namespace vyx {
namespace {

using Move = PressAnimation::Move;

/// The points by which a press lengthens the longer side.
constexpr double PRESS_GROWTH = 16;

}  // namespace

const PropertyList& ImageButton::classProperties() {
  using B = ImageButton;
  static const PropertyList list(Button::classProperties(),
                                 {
                                     property<&B::background, &B::setBackground>("background"),
                                     property<&B::topImage, &B::setTopImage>("topImage"),
                                     property<&B::buttonType, &B::setButtonType>("buttonType"),
                                 });
  return list;
}

ImageButton::ImageButton(const Ref<Texture>& image, std::string_view text)
    : Button(image, text),
      firstTexture_(image),
      back_(make<Image>(image)),
      size_(image->frameWidth(), image->frameHeight()) {
  setAlphaWhenDisabled(1);
  addEventListener(Event::REMOVED_FROM_STAGE, bind([this] { animation_.rest({}); }));
}

void ImageButton::setWidth(double value) {
  // Written as a negation so that NaN is turned away too.
  if (!(value > 0)) return;
  size_.x = value;
  compose();
}

void ImageButton::setHeight(double value) {
  if (!(value > 0)) return;
  size_.y = value;
  compose();
}

void ImageButton::setBackground(const Ref<Texture>& texture) {
  back_->setTexture(texture);
  compose();
}

void ImageButton::setTopImage(const Ref<Texture>& texture) {
  if (!texture) return;
  icon_ = make<Image>(texture);
  compose();
}

void ImageButton::setColor(std::uint32_t color) {
  color_ = color & Vertex::WHITE;
  body()->setColor(color_);
}

void ImageButton::compose() {
  if (isDisposed()) return;
  color_ = Vertex::WHITE;
  back_->readjustSize(size_.x, size_.y);
  // Cut to whole points: an icon 33 wide on a button 100 wide comes to x = 33, not 33.5.
  icon_->setPosition(std::trunc((size_.x - icon_->width()) / 2), std::trunc((size_.y - icon_->height()) / 2));
  body()->setScale9Grid(std::nullopt);
  body()->setPixelSnapping(true);
  drawFace();
  // The base's setters are named outright, since the overrides above would call `compose` again
  // without end.
  Button::setWidth(size_.x);
  Button::setHeight(size_.y);
}

void ImageButton::drawFace() {
  // A face of the same size is drawn again in place: the buttons of a list's recycled rows change icons often, and a
  // new texture for each would cost an allocation and a pass more.
  const bool inPlace = face_ && !face_->isDisposed() && faceSize_ == size_ && ImageUtil::fitsScreen(*face_);
  // The old face lives until the up state has moved on to the new one, and is disposed only then.
  Ref<RenderTexture> former;
  if (!inPlace) {
    former = std::exchange(face_, ImageUtil::makeScreenTexture(size_));
    faceSize_ = size_;
  }
  {
    Painter& painter = Display::painter();
    const Painter::Offscreen pass(painter, *face_, {0, 0, face_->width(), face_->height()});
    // A reused texture still holds the last face, which would show through wherever the new one is
    // transparent.
    if (inPlace) painter.clear();
    painter.drawObject(*back_, back_->transformationMatrix(), back_->alpha());
    if (icon_->texture()) painter.drawObject(*icon_, icon_->transformationMatrix(), icon_->alpha());
  }
  Display::setTextureChanged();
  // The cut to `size_` leaves out the strip by which the face was rounded up to whole pixels.
  if (!inPlace || !upState() || &upState()->root() != face_.get())
    setUpState(Texture::fromTexture(face_, Rect(0, 0, size_.x, size_.y)));
  if (former) former->dispose();
}

void ImageButton::render(Painter& painter) {
  const bool showsFace = face_ && upState() && &upState()->root() == face_.get();
  // If a source has lost its texture, the old face stays, at the wrong scale but complete.
  if (showsFace && !ImageUtil::fitsScreen(*face_) && ImageUtil::isIntact(*back_) && ImageUtil::isIntact(*icon_))
    drawFace();
  Button::render(painter);
}

DisplayObject* ImageButton::hitTest(Point localPoint) {
  if (DisplayObject* hit = Button::hitTest(localPoint)) return hit;
  return acceptsTouchAt(localPoint) && PressTracker::hitArea(size_).contains(localPoint) ? this : nullptr;
}

void ImageButton::showState() {
  // Hovering is only recorded, so that the Up after it can be told from others.
  const bool wasOver = std::exchange(isOver_, state() == ButtonState::Over);
  if (isDisposed() || isOver_ || (state() == ButtonState::Down && disableDown_)) return;
  body()->setTexture(stateTexture(state()));
  if (state() == ButtonState::Down) return showPress();
  if (state() == ButtonState::Disabled) {
    // This branch returns before the release at the end, so a button that is disabled while
    // pressed has to shrink back here.
    if (animation_.lastMove() == Move::Press) showRelease();
    return showDisabled(true);
  }
  if (recentDisabled_) showDisabled(false);
  // A mouse that only passed over it must not end the layout's tweens.
  if (!wasOver) showRelease();
}

void ImageButton::showPress() {
  if (animation_.lastMove() == Move::Press || !animation_.prepare(Move::Press)) return;
  const Point face(body()->width(), body()->height());
  // Measured as the button's own scale shows it, and at least 1 to keep the division below from
  // zero. A face of 80 by 40 at scale 1 grows by 16 / 80 to 1.2, and the offset of (-8, -4) keeps
  // its middle in place.
  const double longerSide = std::max({face.x * std::abs(scaleX()), face.y * std::abs(scaleY()), 1.0});
  const double scale = 1 + PRESS_GROWTH / longerSide;
  animation_.start(Move::Press, scale, face * ((1 - scale) / 2));
}

void ImageButton::showRelease() {
  if (animation_.lastMove() != Move::Release && animation_.prepare(Move::Release))
    animation_.start(Move::Release, 1, {});
}

void ImageButton::showDisabled(bool disabled) {
  recentDisabled_ = disabled;
  // There are two looks: a grey tint at full alpha, or else fading. The fade is left to the
  // layout's tweens if they report that they played, and is set at once if not.
  if (alphaWhenDisabled() >= 1) return body()->setColor(disabled ? DISABLE_COLOR : color_);
  if (SorvGlobal::playLayoutTweens(*this, disabled ? "disabled" : "enabled")) return;
  contents()->setAlpha(disabled ? alphaWhenDisabled() : 1);
}

void ImageButton::onDispose() {
  animation_.stop();
  if (face_) face_->dispose();
  firstTexture_ = nullptr;
  // These two are only painted into the face and are not children, so they are disposed by hand.
  back_->dispose();
  icon_->dispose();
  helperObject_.reset();
  Button::onDispose();
}

}  // namespace vyx
