/*
 * Handles drags over a component and shows whether they are welcome. For an enter, exit or drop
 * event, decider climbs from the component under the finger to the one that takes drops, whose
 * listener is then asked or told. That same component shows or hides the sign, which render paints
 * over its children. The parent link that the climb follows is set in initialize, and the default
 * sign is made once creation is complete.
 */
#include "sorv/dnd/DragDropComponent.h"

#include "platform/display/render/Painter.h"
#include "sorv/core/SorvGlobal.h"
#include "sorv/display/ScrolledContent.h"
#include "sorv/dnd/DragSourceComponent.h"

namespace vyx {
namespace {

constexpr double EMPTY_TEXTURE_SIDE = 10;
constexpr double SIGN_ALPHA = 0.5;
/// For a component that has no size and nothing to take one from.
constexpr Point FALLBACK_SIGN_SIZE(100, 100);

struct Shared {
  Ref<Texture> emptyTexture;
};

const Ref<Texture>& emptyTexture() {
  Ref<Texture>& texture = runLong<Shared>().emptyTexture;
  // A disposed texture is replaced on demand. Images that still hold the former one no longer
  // count as empty, since hasEmptyTexture compares identity.
  if (!texture || texture->isDisposed()) texture = Texture::empty(EMPTY_TEXTURE_SIDE, EMPTY_TEXTURE_SIDE);
  return texture;
}

}  // namespace

const PropertyList& DragDropComponent::classProperties() {
  using C = DragDropComponent;
  static const PropertyList list(LayoutGroup::classProperties(),
                                 {
                                     property<&C::enabled, &C::setEnabled>("enabled"),
                                     property<&C::acceptDrop_>("acceptDrop"),
                                     property<&C::dragFormat_>("dragFormat"),
                                     property<&C::dragEnteredSkin_>("dragEnteredSkin"),
                                     property<&C::alphaWhenDisabled_>("alphaWhenDisabled"),
                                     property<&C::avatarOffsetX_>("avatarOffsetX"),
                                     property<&C::avatarOffsetY_>("avatarOffsetY"),
                                 });
  return list;
}

void DragDropComponent::setEmptyTexture(Image& image) {
  image.setTexture(emptyTexture());
}

bool DragDropComponent::hasEmptyTexture(const Image& image) {
  return image.texture() == emptyTexture();
}

DragDropComponent::DragDropComponent() {
  setDynamic(true);
  addEventListener(CREATION_COMPLETE, bind(&DragDropComponent::makeSignQuad));
  addEventListener(DragDropEvent::DRAG_ENTER, bind([this](Event& event) { onDragEnter(event.as<DragDropEvent>()); }));
  // Exit and drop share a handler because both take the sign away; only the call to the listener
  // differs.
  for (const std::string_view type : {DragDropEvent::DRAG_EXIT, DragDropEvent::DRAG_DROP}) {
    addEventListener(type, bind([this](Event& event) { onDragLeave(event.as<DragDropEvent>()); }));
  }
}

void DragDropComponent::initialize() {
  LayoutGroup::initialize();
  // A parent of any other kind gives null and so ends the chain of deciders.
  parentTarget_ = dynamic_cast<DragDropComponent*>(parent());
}

void DragDropComponent::makeSignQuad() {
  Point size = actualSize();
  if (!explicitWidth() || !explicitHeight()) {
    const DisplayObject* content = scrolledContentAround(*this);
    if (content) scroller_ = dynamic_cast<Scroller*>(content->parent());
    // One missing side replaces both: 0 x 40 inside content of 300 x 500 gives a veil of 300 x
    // 500.
    if (size.x == 0 || size.y == 0) size = content ? Point(content->width(), content->height()) : FALLBACK_SIGN_SIZE;
  }
  signQuad_ = make<Quad>(size.x, size.y, ACCEPTING_COLOR);
  signQuad_->setAlpha(SIGN_ALPHA);
}

bool DragDropComponent::canDropTo(const DragDropComponent* target) const {
  if (!target || !target->enabled() || target == this) return false;
  if (acceptDrop_) return true;
  // Take an item in bag A that accepts no drops itself. Bag A is refused, and so is a sibling item
  // that accepts none, as nothing would change place. An item in bag B is allowed, since its
  // parent differs, and so is any other enabled target that accepts drops.
  return target != parentTarget() && (target->acceptDrop_ || target->parentTarget() != parentTarget());
}

bool DragDropComponent::isInScroller() const {
  return scroller_ || (parentTarget_ && parentTarget_->scroller_);
}

void DragDropComponent::stopScrolling() {
  // The nearest scroller that is moving is stopped and the climb ends there; one at rest is passed
  // over.
  if (scroller_ && scroller_->isScrolling()) return scroller_->stopScrolling();
  if (parentTarget_) parentTarget_->stopScrolling();
}

/// This component or the one that it leaves its drops to; null when the event is ignored on the way.
DragDropComponent* DragDropComponent::decider(const DragDropEvent& event) {
  // The test runs again at every step up, so a disabled parent or one of another format ends the
  // search, even if the child matched.
  if (!enabled() || isDisposed() || !event.dragData.hasDataForFormat(dragFormat_)) return nullptr;
  if (acceptDrop_) return this;
  return parentTarget_ ? parentTarget_->decider(event) : nullptr;
}

void DragDropComponent::onDragEnter(DragDropEvent& event) {
  DragDropComponent* target = decider(event);
  if (!target) return;
  if (DropTargetListener* listener = target->listener_.get()) {
    const auto source = event.dragData.getDataForFormat<DragSourceComponent>(target->dragFormat_);
    // Data that is no drag source is refused when there is a listener, which needs a source to
    // judge.
    if (!source || !listener->dragEnter(event, *source)) return;
  }
  // The drag entered this component, so this one accepts it, even where the sign belongs to a
  // parent.
  DragDropManager::acceptDrag(this);
  target->showSign(true);
}

void DragDropComponent::onDragLeave(DragDropEvent& event) {
  DragDropComponent* target = decider(event);
  if (!target) return;
  DropTargetListener* listener = target->listener_.get();
  const auto source = event.dragData.getDataForFormat<DragSourceComponent>(target->dragFormat_);
  if (listener && source) {
    if (event.type() == DragDropEvent::DRAG_DROP) {
      listener->dropped(event, *source);
    } else {
      listener->dragExit(event, *source);
    }
  }
  // Runs without a listener too, as a drag may have been accepted without one.
  target->showSign(false);
}

void DragDropComponent::showSign(bool shown) {
  // When tweens play, they are the whole effect and the drawn sign is left as it was.
  if (isDisposed() || SorvGlobal::playLayoutTweens(*this, shown ? "enter_drop" : "exit_drop")) return;
  const Ref<DisplayObject>& sign = dragEnteredSkin_ ? dragEnteredSkin_ : signQuad_;
  acceptingSign_ = shown ? sign : nullptr;
  setRequiresRedraw();
}

Rect DragDropComponent::getBounds(const DisplayObject* space) const {
  // A component without a size can still be hit: 0 x 40 counts as 1 x 40.
  const auto atLeastOne = [](double side) { return side == 0 ? 1 : side; };
  return getTransformationMatrix(space).apply(Rect(0, 0, atLeastOne(actualWidth()), atLeastOne(actualHeight())));
}

DisplayObject* DragDropComponent::hitTest(Point localPoint) {
  // A disabled component answers in place of the child that was hit, so the child never gets the
  // touch.
  if (DisplayObject* hit = LayoutGroup::hitTest(localPoint)) return enabled() ? hit : this;
  // The gaps between the children belong to the component as well, which lets a drag enter an
  // empty one.
  return DisplayObject::hitTest(localPoint);
}

void DragDropComponent::render(Painter& painter) {
  LayoutGroup::render(painter);
  // The sign is drawn last and is never added as a child, so it covers the content without taking
  // part in layout or hit tests.
  if (acceptingSign_) painter.drawChild(*acceptingSign_);
}

void DragDropComponent::onDispose() {
  listener_ = nullptr;
  acceptingSign_ = signQuad_ = dragEnteredSkin_ = nullptr;
  // Two components may hold each other here.
  documentData_.reset();
  LayoutGroup::onDispose();
}

}  // namespace vyx
