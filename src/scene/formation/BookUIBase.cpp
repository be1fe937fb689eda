#include "scene/formation/BookUIBase.h"

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace vyx {
namespace {

constexpr double MARK_GAP = 40;

}  // namespace

BookUIBase::BookUIBase(const Ref<Sprite>& display, PressListener::Report callback)
    : display_(display), callback_(std::move(callback)) {
  press_ = make<PressListener>(*Ref<DisplayObject>(display_->parent()), bind(&BookUIBase::onPress));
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
