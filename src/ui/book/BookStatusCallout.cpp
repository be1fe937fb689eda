#include "ui/book/BookStatusCallout.h"

#include "platform/controls/popup/Callout.h"
#include "platform/display/Stage.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"

namespace vyx {

BookStatusCallout::BookStatusCallout(Ref<Sprite> sprite) : UIBase(std::move(sprite)) {
  int i = 0;
  for (const char* name : {"hp", "atk", "def", "mnd"}) {
    figures_[i++] = DisplayTreeUtil::get<ColorTextField>(*displaySprite, name);
  }
}

void BookStatusCallout::show(const Ref<BookData>& book, const Ref<DisplayObject>& base) {
  if (!book || book == book_ || !base || !base->stage()) return close();
  book_ = book;
  const StatusParam none;
  const StatusParam& status = book->status ? *book->status : none;
  int i = 0;
  for (const std::int32_t value : {status.maxHp, status.atk, status.def, status.mnd}) {
    figures_[i++]->setText(std::to_string(value));
  }
  if (!callout_) {
    callout_ = make<Callout>();
    callout_->closeOnTouchBeganOutside = true;
    callout_->closeOnTouchEndedOutside = true;
    callout_->disposeContent = false;
    callout_->disposeOnSelfClose = false;
    callout_->addEventListener(Event::CLOSE, bind([this] { book_ = nullptr; }));
  }
  Callout::show(displaySprite, base, {Callout::Side::Top}, false, bind([this] { return callout_; }));
}

void BookStatusCallout::close() {
  if (callout_) callout_->close();
  book_ = nullptr;
}

bool BookStatusCallout::isShown() const {
  return callout_ && callout_->stage();
}

void BookStatusCallout::onDispose() {
  if (callout_) {
    callout_->close();
    callout_->dispose();
  }
  UIBase::onDispose();
}

}  // namespace vyx
