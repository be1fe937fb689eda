/*
 * Turns a touch into a drag and looks after the picture that follows the finger. onTouch remembers
 * a touch that the listener allows, and its first movement calls startDrag, which hands this
 * component to DragDropManager as the dragged data. The manager's start and complete events are
 * passed on to the listener. Texture, centring and offsets serve one drag and are cleared when it
 * completes, while the avatar object stays until the next drag, removal from the stage or
 * disposal.
 */
#include "sorv/dnd/DragSourceComponent.h"

#include "sorv/display/ImageUtil.h"

namespace vyx {

DragSourceComponent::DragSourceComponent() {
  addEventListener(TouchEvent::TOUCH, bind([this](Event& event) { onTouch(event.as<TouchEvent>()); }));
  addEventListener(DragDropEvent::DRAG_START, bind(&DragSourceComponent::onDragStart));
  addEventListener(DragDropEvent::DRAG_COMPLETE, bind(&DragSourceComponent::onDragComplete));
  addEventListener(Event::REMOVED_FROM_STAGE, bind(&DragSourceComponent::releaseAvatar));
}

void DragSourceComponent::setIsEnabled(bool value) {
  DragDropComponent::setIsEnabled(value);
  touchId_.reset();
}

void DragSourceComponent::setAvatarTexture(DisplayObject& image) {
  const Rect bounds = image.bounds();
  const auto picture = ImageUtil::makeScreenTexture({bounds.width, bounds.height});
  // Moves the image's top left corner to the picture's origin, keeping its scale and rotation:
  // bounds at (30, 40) are shifted by (-30, -40).
  picture->draw(image, image.transformationMatrix().then(Matrix::translation(-bounds.x, -bounds.y)));
  if (const auto former = std::exchange(avatarTexture_, picture)) former->dispose();
}

void DragSourceComponent::onTouch(TouchEvent& event) {
  if (!enabled()) return;
  if (DragDropManager::isDragging()) {
    // A second finger's touch would otherwise stay tracked after an end that goes unseen.
    touchId_.reset();
    const Touch* moved = event.getTouch(*this, TouchPhase::Moved);
    // The scroller may go on until the finger leaves this component; from there on the movement
    // belongs to the drag alone.
    if (moved && isInScroller() && !ownArea().contains(moved->getLocation(*this))) stopScrolling();
  } else if (!touchId_) {
    const Touch* began = event.getTouch(*this, TouchPhase::Began);
    DragSourceListener* listener = sourceListener_.get();
    if (began && (!listener || listener->isDraggable(event, *this))) touchId_ = began->id;
  } else if (const Touch* touch = event.getTouch(*this, std::nullopt, touchId_)) {
    // A touch that ends without moving was a tap and is forgotten. One that merely rests stays
    // tracked.
    if (touch->phase == TouchPhase::Moved || touch->phase == TouchPhase::Ended) touchId_.reset();
    if (touch->phase == TouchPhase::Moved) startDrag(*touch);
  }
}

void DragSourceComponent::startDrag(const Touch& touch) {
  const Point grip = touch.getLocation(*this);
  // Without an image chosen for this drag, the component is pictured itself.
  if (!avatarTexture_) setAvatarTexture(*this);
  if (avatar_) avatar_->dispose();
  avatar_ = make<Image>(avatarTexture_);
  avatar_->setPixelSnapping(true);
  if (offsetCenter_) {
    // With an avatar 80 wide, gripped at x = 10, the offset is 40 - 10 = 30. The shift passed to
    // startDrag is then -30 - 10 = -40, half the width, which puts the finger in the middle.
    setAvatarOffsetX(toInt32(avatarTexture_->width() / 2 - grip.x));
    setAvatarOffsetY(toInt32(avatarTexture_->height() / 2 - grip.y));
  }
  DragData data;
  // Targets fetch the source back under this same format, so theirs has to match.
  data.setDataForFormat(dragFormat(), this);
  DragDropManager::startDrag(this, touch, std::move(data), avatar_, Point(-avatarOffsetX(), -avatarOffsetY()) - grip);
}

void DragSourceComponent::onDragStart(Event& event) {
  DragSourceListener* listener = sourceListener_.get();
  if (listener && enabled()) listener->dragStarted(event.as<DragDropEvent>(), *this);
}

void DragSourceComponent::onDragComplete(Event& event) {
  // Comes before the listener is told, so that an avatar it sets for the next drag is not cleared
  // again. It also runs when there is no listener or the component is disabled.
  releaseAvatarTexture();
  DragSourceListener* listener = sourceListener_.get();
  if (listener && enabled()) listener->dragCompleted(event.as<DragDropEvent>(), *this);
}

void DragSourceComponent::releaseAvatarTexture() {
  if (const auto texture = std::exchange(avatarTexture_, nullptr)) texture->dispose();
  offsetCenter_ = false;
  setAvatarOffsetX(0);
  setAvatarOffsetY(0);
}

void DragSourceComponent::releaseAvatar() {
  releaseAvatarTexture();
  touchId_.reset();
  if (const auto avatar = std::exchange(avatar_, nullptr)) avatar->dispose();
}

void DragSourceComponent::onDispose() {
  releaseAvatar();
  sourceListener_ = nullptr;
  DragDropComponent::onDispose();
}

}  // namespace vyx
