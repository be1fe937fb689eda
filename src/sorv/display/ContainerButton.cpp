/*
 * Draws a button as a stretched background with its children above it, answers presses with a
 * scale animation, and can replace its live parts with one flattened picture. Touches go to the
 * press tracker, while state changes choose between the animation and the disabled look. The
 * button's box is its stored size and not the extent of its children; bounds, hit area and
 * background all follow it. The button disposes of the cached picture's texture itself whenever
 * the cache is replaced or dropped.
 */
#include "sorv/display/ContainerButton.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Display.h"
#include "platform/display/render/Painter.h"
#include "sorv/core/SorvGlobal.h"
#include "sorv/display/ImageButton.h"
#include "sorv/text/ColorTextField.h"

namespace vyx {
namespace {

using Move = PressAnimation::Move;

/// The points by which a press lengthens the longer side.
constexpr double PRESS_GROWTH = 12;

// Fields marked dynamic keep their fonts. Nested buttons are passed over with all their content,
// while other containers are searched to any depth.
void releaseFonts(const DisplayObjectContainer& container) {
  for (const auto& child : container.children()) {
    if (const auto field = child.as<ColorTextField>()) {
      if (!field->dynamic()) field->flush();
    } else if (child->asContainer() && !child.as<Button>()) {
      releaseFonts(*child->asContainer());
    }
  }
}

}  // namespace

const PropertyList& ContainerButton::classProperties() {
  using B = ContainerButton;
  static const PropertyList list(Sprite::classProperties(),
                                 {
                                     property<&B::state, &B::setState>("state"),
                                     property<&B::enabled, &B::setEnabled>("enabled"),
                                     property<&B::alphaWhenDisabled, &B::setAlphaWhenDisabled>("alphaWhenDisabled"),
                                     property<&B::background, &B::setBackground>("background"),
                                     property<&B::color, &B::setColor>("color"),
                                     property<&B::scale9Grid, &B::setScale9Grid>("scale9Grid"),
                                     property<&B::buttonType, &B::setButtonType>("buttonType"),
                                     property<&B::index_>("index"),
                                 });
  return list;
}

// The size is read from the background, so the background must be declared before it in the class.
ContainerButton::ContainerButton(const Ref<Texture>& texture)
    : back_(make<Image>(texture)), size_(back_->width(), back_->height()) {
  setDynamic(true);
  addEventListener(TouchEvent::TOUCH, bind([this](Event& event) { press_.onTouch(*this, event.as<TouchEvent>()); }));
  addEventListener(Event::REMOVED_FROM_STAGE, bind([this] { animation_.rest(restPosition_); }));
}

void ContainerButton::setState(ButtonState state) {
  const ButtonState former = std::exchange(state_, state);
  // The state is recorded even after disposal, but nothing visible is touched any more.
  if (isDisposed()) return;
  switch (state) {
    case ButtonState::Down: return animate(Move::Press);
    case ButtonState::Over: return;
    case ButtonState::Disabled:
      // A button disabled while held down would otherwise stay enlarged.
      if (former == ButtonState::Down) animate(Move::Release);
      return showDisabled(true);
    case ButtonState::Up:
      // The enabled look is restored only if the disabled one was shown, so an ordinary release
      // leaves the alpha alone.
      if (recentDisabled_) showDisabled(false);
      // A mouse that only passed over it must not end the layout's tweens.
      if (former != ButtonState::Over) animate(Move::Release);
  }
}

void ContainerButton::animate(Move move) {
  // A move that is already running is not started again, and the animation may decline one.
  if ((animation_.isRunning() && animation_.lastMove() == move) || !animation_.prepare(move)) return;
  // A button of 200 by 80 grows by 12 / 200 to a scale of 1.06, so its longer side gains 12
  // points. The 1.0 keeps an empty button from dividing by zero.
  const double scale = move == Move::Press ? 1 + PRESS_GROWTH / std::max({width(), height(), 1.0}) : 1;
  const Point pivotToMiddle = size_ * 0.5 - Point(pivotX(), pivotY());
  // Scaling happens about the pivot, so the position is shifted to hold the middle still. With the
  // pivot at the corner, 200 by 80 at 1.06 moves by (100, 40) * -0.06 = (-6, -2.4). At scale 1 the
  // target is the rest position itself.
  animation_.start(move, scale, restPosition_ + pivotToMiddle * (1 - scale));
}

void ContainerButton::showDisabled(bool disabled) {
  recentDisabled_ = disabled;
  // A layout tween of that name takes precedence; the alpha is only the fallback.
  if (SorvGlobal::playLayoutTweens(*this, disabled ? "disabled" : "enabled")) return;
  if (alphaWhenDisabled_ < 1 || SorvGlobal::isBuilderMode()) setAlpha(disabled ? alphaWhenDisabled_ : 1);
}

void ContainerButton::setEnabled(bool value) {
  if (std::exchange(enabled_, value) == value) return;
  // A cached picture is tinted here, since the state change below does not touch its colour.
  disable(!value);
  setState(value ? ButtonState::Up : ButtonState::Disabled);
}

void ContainerButton::setAlphaWhenDisabled(double value) {
  alphaWhenDisabled_ = value;
  // Setting the same state again applies the new alpha at once.
  if (!enabled_) setState(ButtonState::Disabled);
}

void ContainerButton::enableDrawCache(bool enable, bool disposeChildren, bool disable) {
  if (SorvGlobal::isBuilderMode() || isDisposed()) return;
  dropDrawCache();
  setRequiresRedraw();
  // The painter applies the button's own alpha, whatever that has become by then.
  drawCacheObjects_ = enable ? ImageUtil::findLiveParts(*this, 1) : ImageUtil::LiveParts();
  // Must be set before flattening, which reads it to decide whether to release the fonts.
  releasesFonts_ = disposeChildren;
  if (enable) flatten(disable || state_ == ButtonState::Disabled ? ImageButton::DISABLE_COLOR : Vertex::WHITE);
}

// The button takes over the picture's texture and disposes of it with the cache, so the caller
// must not go on using it elsewhere.
void ContainerButton::useDrawCache(const Ref<Texture>& picture) {
  if (SorvGlobal::isBuilderMode() || isDisposed() || !picture) return;
  dropDrawCache();
  setRequiresRedraw();
  drawCacheObjects_ = ImageUtil::findLiveParts(*this, 1);
  releasesFonts_ = false;
  drawCache_ = make<Image>(picture);
  drawCache_->setColor(state_ == ButtonState::Disabled ? ImageButton::DISABLE_COLOR : Vertex::WHITE);
}

void ContainerButton::setEnableWithDrawCache(bool enabled, bool disposeChildren, bool disable) {
  // The cache comes first so that disabling finds a picture to grey. When enabling, it is already
  // gone and the live parts show.
  enableDrawCache(!enabled, disposeChildren, disable);
  setEnabled(enabled);
}

void ContainerButton::disable(bool grey) {
  if (!drawCache_) return;
  drawCache_->setColor(grey ? ImageButton::DISABLE_COLOR : color());
  setRequiresRedraw();
}

void ContainerButton::redrawCache() {
  if (!drawCache_ || isDisposed()) return;
  flatten(drawCache_->color());
  setRequiresRedraw();
}

// The tint is passed by value because callers read it from the very cache that is dropped here.
void ContainerButton::flatten(std::uint32_t tint) {
  dropDrawCache();
  // What stands over the box's edge, a badge on its corner, is pictured too. The picture starts on a whole pixel.
  Rect area(0, 0, size_.x, size_.y);
  for (const auto& child : children())
    if (child->visible()) area = area.united(child->getBounds(this));
  const double scale = Display::contentScaleFactor();
  // Rounding down moves the corner outwards, so nothing is cut off. At a scale of 2, -3.3 becomes
  // -6.6, then -7, then -3.5; the far edges stay where they were and the area grows by the
  // difference.
  const Point corner(std::floor(area.x * scale) / scale, std::floor(area.y * scale) / scale);
  area = {corner.x, corner.y, area.right() - corner.x, area.bottom() - corner.y};
  drawCache_ = make<Image>(ImageUtil::renderStill(*this, area));
  drawCache_->setPosition(corner);
  drawCache_->setColor(tint);
  if (releasesFonts_) releaseFonts(*this);
}

void ContainerButton::dropDrawCache() {
  // The member is cleared before the texture goes, so no disposed picture stays in reach. Without
  // a cache this does nothing.
  if (const Ref<Image> cache = std::exchange(drawCache_, nullptr)) cache->texture()->dispose();
}

void ContainerButton::setBackground(const Ref<Texture>& texture) {
  back_->setTexture(texture);
  // The new texture may have another size, while the button's box stays as it was.
  stretchBackground();
}

void ContainerButton::setColor(std::uint32_t color) {
  back_->setColor(color);
  setRequiresRedraw();
}

void ContainerButton::setScale9Grid(std::optional<Rect> grid) {
  back_->setScale9Grid(grid);
  setRequiresRedraw();
}

void ContainerButton::setX(double value) {
  Sprite::setX(value);
  // Positions set during an animation are not recorded, or a release would return to a point on
  // the way.
  if (!animation_.isRunning()) restPosition_.x = value;
}

void ContainerButton::setY(double value) {
  Sprite::setY(value);
  if (!animation_.isRunning()) restPosition_.y = value;
}

void ContainerButton::setWidth(double value) {
  // Written this way round, the test also turns away a value that is no number.
  if (!(value > 0)) return;
  // Bounds are answered from this size, so it is in place before the base class gets the new
  // width.
  size_.x = value;
  stretchBackground();
  Sprite::setWidth(value);
}

void ContainerButton::setHeight(double value) {
  if (!(value > 0)) return;
  size_.y = value;
  stretchBackground();
  Sprite::setHeight(value);
}

void ContainerButton::stretchBackground() {
  back_->readjustSize(size_.x, size_.y);
  setRequiresRedraw();
}

Rect ContainerButton::getBounds(const DisplayObject* space) const {
  if (space == this) return {0, 0, size_.x, size_.y};
  // Turned or scaled ancestors turn and scale the box too: its bounds are those of its four corners.
  return getTransformationMatrix(space).apply(Rect(0, 0, size_.x, size_.y));
}

DisplayObject* ContainerButton::hitTest(Point localPoint) {
  // Children are asked first; the box catches only what they let through.
  if (DisplayObject* hit = Sprite::hitTest(localPoint)) return hit;
  return acceptsTouchAt(localPoint) && PressTracker::hitArea(size_).contains(localPoint) ? this : nullptr;
}

void ContainerButton::render(Painter& painter) {
  // A picture whose sources are gone can only be stretched.
  if (drawCache_ && !ImageUtil::fitsScreen(*drawCache_->texture()) && ImageUtil::isIntact(*back_) &&
      ImageUtil::isIntact(*this)) {
    // The new picture keeps the old tint. Flattening again needs intact sources, which is why it
    // is tried only after those checks.
    flatten(drawCache_->color());
  }
  // Between pixels the cached picture would blur. The live button keeps to them too, so that the two look alike.
  const Painter::SavedState saved(painter);
  painter.snapToPixels();
  if (drawCache_) return ImageUtil::renderDrawCache(painter, 1, *drawCache_, drawCacheObjects_);
  // The background is no child, so it must be drawn by hand, and before the children so that they
  // cover it.
  back_->render(painter);
  Sprite::render(painter);
}

void ContainerButton::onDispose() {
  // The animation is stopped before the parts it may still move are taken down.
  animation_.stop();
  dropDrawCache();
  drawCacheObjects_.clear();
  // Not being a child, the background has to be disposed of here.
  back_->dispose();
  helperObject_.reset();
  Sprite::onDispose();
}

}  // namespace vyx
