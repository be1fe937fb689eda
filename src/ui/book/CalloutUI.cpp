/*
 * Wraps a widget in a single Callout that is created on demand and reused, and tells the subclass
 * through forget when it closes.
 */
#include "ui/book/CalloutUI.h"

namespace vyx {

CalloutUI::CalloutUI(Ref<Sprite> sprite) : UIBase(std::move(sprite)) {}

void CalloutUI::open(const Ref<DisplayObject>& base, const Callout::Sides& sides) {
  if (!callout_) {
    callout_ = make<Callout>();
    callout_->closeOnTouchBeganOutside = true;
    callout_->closeOnTouchEndedOutside = true;
    // With both disposals off, balloon and content survive a close and can be shown again;
    // onDispose must therefore dispose the balloon itself.
    callout_->disposeContent = false;
    callout_->disposeOnSelfClose = false;
    callout_->addEventListener(Event::CLOSE, bind([this] { forget(); }));
    dress(*callout_);
  }
  Callout::show(displaySprite, base, sides, false, bind([this] { return callout_; }));
}

void CalloutUI::dress(Callout&) {}

void CalloutUI::close() {
  if (callout_) callout_->close();
  // forget may already have run through the close event, so overrides must bear being called
  // twice.
  forget();
}

bool CalloutUI::isShown() const {
  return callout_ && callout_->stage();
}

void CalloutUI::onDispose() {
  if (callout_) {
    callout_->close();
    callout_->dispose();
  }
  UIBase::onDispose();
}

}  // namespace vyx
