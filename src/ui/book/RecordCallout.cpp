#include "ui/book/RecordCallout.h"

#include "platform/controls/popup/Callout.h"

namespace vyx {

RecordCallout::RecordCallout(Ref<Sprite> sprite) : UIBase(std::move(sprite)) {}

bool RecordCallout::take(const Ref<Record>& record, const Ref<DisplayObject>& base) {
  if (!record || record == record_ || !base || !base->stage()) {
    close();
    return false;
  }
  record_ = record;
  return true;
}

void RecordCallout::open(const Ref<DisplayObject>& base) {
  if (!callout_) {
    callout_ = make<Callout>();
    callout_->closeOnTouchBeganOutside = true;
    callout_->closeOnTouchEndedOutside = true;
    callout_->disposeContent = false;
    callout_->disposeOnSelfClose = false;
    callout_->addEventListener(Event::CLOSE, bind([this] { record_ = nullptr; }));
  }
  Callout::show(displaySprite, base, {Callout::Side::Top}, false, bind([this] { return callout_; }));
}

void RecordCallout::close() {
  if (callout_) callout_->close();
  record_ = nullptr;
}

bool RecordCallout::isShown() const {
  return callout_ && callout_->stage();
}

void RecordCallout::onDispose() {
  if (callout_) {
    callout_->close();
    callout_->dispose();
  }
  UIBase::onDispose();
}

}  // namespace vyx
