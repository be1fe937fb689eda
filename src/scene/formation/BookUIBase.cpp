#include "scene/formation/BookUIBase.h"

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "sorv/dnd/DragSourceComponent.h"

namespace vyx {
namespace {

constexpr double MARK_GAP = 40;

/// The slot or entry that holds the view, however deep: its drag source takes the touches of all that it holds, so a
/// press is seen there and not on the view's own parent.
DisplayObject& slotOf(const Sprite& view) {
  for (DisplayObject* node = view.parent(); node; node = node->parent())
    if (dynamic_cast<DragSourceComponent*>(node)) return *node;
  return *Ref<DisplayObject>(view.parent());
}

}  // namespace

BookUIBase::BookUIBase(const Ref<Sprite>& display, PressListener::Report callback)
    : display_(display), callback_(std::move(callback)) {
  press_ = make<PressListener>(slotOf(*display_), bind(&BookUIBase::onPress));
}

void BookUIBase::setVisible(bool visible) {
  display_->setVisible(visible);
  visible ? press_->setEnabled() : press_->setDisabled();
}

void BookUIBase::setAlpha(double alpha) {
  display_->setAlpha(alpha);
}

void BookUIBase::placeMark(Image& mark, double viewWidth, double figureWidth) {
  mark.setX(viewWidth - figureWidth - MARK_GAP);
}

void BookUIBase::onDispose() {
  press_->dispose();
  callback_ = nullptr;
  Object::onDispose();
}

}  // namespace vyx
