/*
 * Shows a week of login gifts and stamps the current day. The gifts' icon textures are queued
 * ahead of the layout, and the slots are filled when the layout is built. After the opening
 * transition the panel tweens in, and the end of that tween releases the touch lock and sets the
 * stamp, while the message starts typing on its own timer. Closing reverses the tween, pops the
 * scene and then runs the caller's callback.
 */
#include "ui/present/DailyBonusDialog.h"

#include "data/master/GameSetting.h"
#include "engine/Engine.h"
#include "layout/TextureCollector.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/Image.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/text/TypingTextField.h"
#include "sound/SoundEffectConstants.h"
#include "sound/SoundManager.h"
#include "ui/Hub.h"
#include "ui/ItemIcon.h"

namespace vyx {

/// One day of the calendar: the icon of its first gift, the stamp, and the plate and text of the day.
class DailyBonusRewardItemUI : public UIBase {
public:
  static constexpr std::uint32_t DIMMED = 0x777777;

  explicit DailyBonusRewardItemUI(const Ref<Sprite>& sprite)
      : UIBase(sprite),
        icon_(make<ItemIcon>(DisplayTreeUtil::get<Sprite>(*sprite, "item"))),
        stamp_(DisplayTreeUtil::get(*sprite, "get")),
        plate_(DisplayTreeUtil::get<Image>(*sprite, "mat_day")),
        day_(DisplayTreeUtil::get<ColorTextField>(*sprite, "day")) {}

  /// An empty or missing list hides the slot.
  void setReward(const RecordList<ItemParam>& presents, int offset) {
    const auto first = presents.getOr(0);
    setVisible(static_cast<bool>(first));
    if (!first) return;
    icon_->updateIconByItemParam(*first);
    stamp_->setVisible(false);
    // The offset is the slot's index minus today's. With today at 3, slots 0 to 2 get -3 to -1 and
    // are dimmed, while slot 3 gets 0 and keeps its colours.
    if (offset >= 0) return;
    icon_->setColor(DIMMED);
    plate_->setColor(DIMMED);
    day_->setColor(DIMMED);
  }

  void stamp() {
    // A hidden slot has no gift, so there is nothing to stamp.
    if (!isVisible()) return;
    stamp_->setVisible(true);
    TweenAnimator::startItself(stamp_, "get");
  }

protected:
  void onDispose() override {
    // The icon was made by this item, which therefore disposes it, ahead of its own base class.
    icon_->dispose();
    UIBase::onDispose();
  }

private:
  Ref<ItemIcon> icon_;
  Ref<DisplayObject> stamp_;
  Ref<Image> plate_;
  Ref<ColorTextField> day_;
};

Ref<DailyBonusDialog> DailyBonusDialog::show(const Ref<LoginPresentDef>& calendar, std::int32_t todayIndex,
                                             bool sentMail, Action callback) {
  auto dialog = make<DailyBonusDialog>(calendar, todayIndex, sentMail, std::move(callback));
  Engine::pushScene(dialog);
  return dialog;
}

DailyBonusDialog::DailyBonusDialog(const Ref<LoginPresentDef>& calendar, std::int32_t todayIndex, bool sentMail,
                                   Action callback)
    : BaseScene(TYPE_MODAL),
      calendar_(calendar),
      todayIndex_(todayIndex),
      sentMail_(sentMail),
      callback_(std::move(callback)) {}

void DailyBonusDialog::setupProgress(const ProgressCallback& onProgress) {
  for (int day = 0; day < calendar_.getLoginPresentDataLength(); ++day) {
    const auto first = calendar_.getLoginPresentsForIndex(day).getOr(0);
    const std::string icon = first ? GameSetting::getItemIconName(*first) : std::string();
    // A day without a gift, or whose gift has no icon name, queues no texture.
    if (icon.empty()) continue;
    TextureCollector::loadTextureForTask(queue, icon, {});
  }
  Hub::get().refresh();
  Engine::setupLayoutForTask(queue, "DailyBonusLayout", bind(&DailyBonusDialog::onBuilt));
  queue->startTask(onProgress);
}

void DailyBonusDialog::onBuilt(const Ref<BuiltLayout>& layout) {
  displaySprite = layout->root();
  displaySprite->setVisible(false);
  quad_ = layout->get("quad");
  base_ = layout->get<Sprite>("sprite");
  const auto panel = layout->get<Sprite>("dialogSprite");
  for (int i = 0; i < LENGTH; ++i) {
    // The layout names its slots from 1 while the calendar counts from 0: index 0 takes sprite
    // "1", index 6 takes "7".
    days_[i] = make<DailyBonusRewardItemUI>(DisplayTreeUtil::get<Sprite>(*panel, std::to_string(i + 1)));
    days_[i]->setReward(calendar_.getLoginPresentsForIndex(i), i - todayIndex_);
  }
  std::string message = calendar_.getMessage();
  // The calendar's own message wins; the general text only fills in for an empty one.
  if (message.empty()) message = GameSetting::getUIText("loginpresent.message");
  message_ = layout->get<TypingTextField>("text");
  message_->setTypingSpeed(TYPING_SPEED);
  message_->setText(message);
  layout->get("btn_close")->addEventListener(Event::TRIGGERED, bind(&DailyBonusDialog::close));
  addChild(displaySprite);
}

void DailyBonusDialog::transitionOpenFinished() {
  displaySprite->setVisible(true);
  // Typing waits half a second from here and does not depend on the end of the show tween.
  juggler->delayCall(bind([this] { message_->startText(TYPING_SPEED); }), TYPING_DELAY);
  SoundManager::playEffect(SoundEffectConstants::PLAYER_RANKUP);
  TweenAnimator::startItself(quad_, "show");
  TweenAnimator::startItself(base_, "show", false, bind(&DailyBonusDialog::stamp));
}

void DailyBonusDialog::stamp() {
  // Released only when the panel's show tween has ended, so this lock holds through the opening
  // animation.
  Engine::unlockTouchInput(std::string(LOCK_KEY));
  // A day outside the calendar's week stamps nothing.
  if (todayIndex_ >= 0 && todayIndex_ < LENGTH) days_[todayIndex_]->stamp();
  SoundManager::playEffect(SoundEffectConstants::BUTTON_OK);
}

void DailyBonusDialog::close() {
  // A second tap during the hide tween would otherwise pop the scene and run the callback again.
  if (closing_) return;
  closing_ = true;
  TweenAnimator::startItself(quad_, "hide");
  TweenAnimator::startItself(base_, "hide", false, bind([this] {
                               SoundManager::playEffect(SoundEffectConstants::BUTTON_CLOSE);
                               // Copied to a local first, so that the call after the pop does not
                               // rely on a member of the dialog.
                               const Action callback = callback_;
                               Engine::popScene(this);
                               if (callback) callback();
                             }));
}

void DailyBonusDialog::onDispose() {
  // Slots are null if the dialog is disposed before its layout was built.
  for (const auto& day : days_)
    if (day) day->dispose();
  BaseScene::onDispose();
}

}  // namespace vyx
