#include "scene/quest/ui/FocusOverlaySprite.h"

#include "engine/Engine.h"
#include "runtime/EngineCore.h"
#include "scene/quest/QuestUILayer.h"

namespace vyx {
namespace {

constexpr double HOLE_SIDE = 100;

}  // namespace

FocusOverlaySprite::FocusOverlaySprite(QuestSceneControl& control) : control_(&control) {
  const double width = EngineCore::designWidth + 2.0 * EngineCore::designWidthMargin;
  const double height = EngineCore::designHeight;
  overlay_ = make<Quad>(width, height, 0);
  overlay_->setAlpha(OVERLAY_ALPHA);
  overlay_->setPivotX(width / 2);
  overlay_->setPivotY(height / 2);
  overlay_->setPosition(EngineCore::designWidth / 2.0, height / 2);
  overlay_->setTouchable(false);
  hole_ = make<Quad>(HOLE_SIDE, HOLE_SIDE, 0);
  hole_->setPivotX(HOLE_SIDE / 2);
  hole_->setPivotY(HOLE_SIDE / 2);
  hole_->setPosition(HOLE_SIDE / 2, HOLE_SIDE / 2);
  hole_->setTouchable(false);
  overlay_->setMask(hole_);
  overlay_->setMaskInverted(true);
  addChild(overlay_);
  setTouchable(false);
  setVisible(false);
}

void FocusOverlaySprite::setMaskObject(const Ref<DisplayObject>& element, double margin) {
  if (!element) return;
  if (!control_) return;
  element_ = element;
  margin_ = margin;
  const Rect bounds = element->getBounds(&control_->getUILayer());
  hole_->setScale(1);
  hole_->readjustSize(bounds.width + margin_, bounds.height + margin_);
  hole_->setPivotX(hole_->width() / 2);
  hole_->setPivotY(hole_->height() / 2);
  place();
}

/// The pivot stays in the unscaled middle, so that the hole's top left corner stays at the element's origin less half
/// the margin, and the hole grows to the right and down with the element's scale.
void FocusOverlaySprite::place() {
  const Ref<DisplayObject> element = element_.lock();
  if (!element) return;
  const Point origin = Engine::getCoordGlobal(*element);
  hole_->setX(hole_->width() / 2 + origin.x + EngineCore::designWidthMargin - margin_ / 2);
  hole_->setY(hole_->height() / 2 + origin.y - margin_ / 2);
}

Rect FocusOverlaySprite::holeArea() const {
  Rect area = hole_->getBounds(hole_.get());
  const Matrix place = hole_->transformationMatrix();
  area = place.apply(area);
  area.x -= EngineCore::designWidthMargin;
  return area;
}

void FocusOverlaySprite::show() {
  setVisible(true);
  follow(true);
}

void FocusOverlaySprite::hide() {
  setVisible(false);
  follow(false);
  element_ = nullptr;
}

void FocusOverlaySprite::follow(bool on) {
  if (on == following_) return;
  following_ = on;
  if (on) {
    addEventListener(Event::ENTER_FRAME, bind(&FocusOverlaySprite::onFrame));
  } else {
    removeEventListener(Event::ENTER_FRAME, bind(&FocusOverlaySprite::onFrame));
  }
}

void FocusOverlaySprite::onFrame() {
  const Ref<DisplayObject> element = element_.lock();
  if (!element) return;
  hole_->setScaleX(element->scaleX());
  hole_->setScaleY(element->scaleY());
  place();
}

void FocusOverlaySprite::onDispose() {
  follow(false);
  element_ = nullptr;
  control_ = nullptr;
  Sprite::onDispose();
}

}  // namespace vyx
