/*
 * Shows the outcome of an unlock in a dialog that stays hidden until showResult() fills it. From
 * there control runs through callbacks: the show tween, a touch, the hide tween, then
 * closeResult(). A tween that cannot start is skipped by calling the next step directly.
 */
#include "ui/book/UnlockResultUI.h"

#include "layout/tween/TweenAnimator.h"
#include "sorv/text/ColorTextField.h"
#include "ui/SheetCloseUp.h"
#include "ui/book/UnlockItemUI.h"

namespace vyx {

Ref<UnlockResultUI> UnlockResultUI::show(const Ref<UnlockParam>& unlock, std::vector<std::int32_t> resultParam,
                                         const BookSkeleton& skeleton, const Action& callback) {
  auto scene = make<UnlockResultUI>(unlock, std::move(resultParam), skeleton);
  scene->present(callback);
  return scene;
}

UnlockResultUI::UnlockResultUI(Ref<UnlockParam> unlock, std::vector<std::int32_t> resultParam,
                               const BookSkeleton& skeletonData)
    : GrantPresentation("UnlockResultLayout", "unlock_start", false),
      unlock_(std::move(unlock)),
      resultParam_(std::move(resultParam)) {
  skeleton = skeletonData;
}

void UnlockResultUI::bindResult(const BuiltLayout& layout) {
  dialog_ = layout.get<Sprite>("dialog");
  item_ = make<UnlockItemUI>(DisplayTreeUtil::get<Sprite>(*dialog_, "UnlockListItem"));
  dialog_->setVisible(false);
}

void UnlockResultUI::showResult() {
  const auto modify = DisplayTreeUtil::get<Sprite>(*dialog_, "modify");
  // Three values are read below, so a shorter list, such as an ability's empty one, is treated as
  // no level cap.
  const bool levelCap = resultParam_.size() >= 3;
  // An ability changes no level cap: the touch text takes the room of the hidden group.
  const auto sheet = DisplayTreeUtil::get(*dialog_, "inner");
  SheetCloseUp(sheet, {modify}, {DisplayTreeUtil::get(*sheet, "touch")}).setShown(levelCap);
  if (levelCap) {
    // For {40, 50, 10} the texts are "Lv 40/50" before, and "Lv 40/" with 60 in a field of its own
    // after. The sum is made in 64 bits so that it cannot overflow.
    const std::string level = "Lv " + std::to_string(resultParam_[0]) + "/";
    DisplayTreeUtil::get<ColorTextField>(*modify, "before")->setText(level + std::to_string(resultParam_[1]));
    DisplayTreeUtil::get<ColorTextField>(*modify, "after")->setText(level);
    DisplayTreeUtil::get<ColorTextField>(*modify, "modifiedNum")
        ->setText(std::to_string(std::int64_t{resultParam_[1]} + resultParam_[2]));
  }
  item_->updateForResultUI(*unlock_);
  dialog_->setVisible(true);
  const auto waitClose = [this] {
    waitForTouch(bind([this] {
      const auto close = [this] {
        dialog_->setScale(1);
        closeResult();
      };
      // A false return means that no tween will call back, so closing is done here; otherwise the
      // dialog would stay open.
      if (!TweenAnimator::startItself(dialog_, "hide", false, bind(close))) close();
    }));
  };
  if (!TweenAnimator::startItself(dialog_, "show", false, bind(waitClose))) waitClose();
}

void UnlockResultUI::onDispose() {
  // The row does not exist until bindResult() has run, and disposal can come before that.
  if (item_) item_->dispose();
  GrantPresentation::onDispose();
}

}  // namespace vyx
