/*
 * Finds the elements of the battle's bottom bar in the layout, wires their taps, and shows or
 * hides them on request. The skill and item groups go through showGroup and hideGroup, which keep
 * a shown flag beside each group so that a repeated call starts no second tween. Rental mode, the
 * end of the battle and a party quiz's countdown hold buttons back, and it is the show methods
 * that check the last two. Handlers that pass a tap on to the quest test control for null first.
 */
#include "scene/quest/ui/StatusBarUI.h"

#include "data/master/GameSetting.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/input/TouchEvent.h"
#include "scene/quest/Phase.h"
#include "scene/quest/QuestUILayer.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/GeneralGauge.h"
#include "ui/MessageDialog.h"

namespace vyx {
namespace {

constexpr double EXIT_FADE_TIME = 0.3;
constexpr int ANSWER_YES = 0;

}  // namespace

StatusBarUI::StatusBarUI(Ref<Sprite> display, QuestSceneControl* control, const SkillButtonCallback& callback)
    : QuestUIBase(std::move(display), control) {
  const Sprite& root = *displaySprite;
  const auto group = DisplayTreeUtil::get<Sprite>(root, "StatusBarGroup");
  itemListGroup = DisplayTreeUtil::get<Sprite>(*group, "itemListGroup");
  const auto itemButton = DisplayTreeUtil::get<DisplayObject>(*itemListGroup, "itemListButton");
  itemGauge = DisplayTreeUtil::get<GeneralGauge>(*itemListGroup, "gauge");
  itemFlash = DisplayTreeUtil::get<DisplayObject>(*itemListGroup, "flash");
  itemGauge->setVisible(false);
  itemGauge->setTouchable(false);
  itemFlash->setTouchable(false);
  itemButton->addEventListener(Event::TRIGGERED, bind(&StatusBarUI::onItemButton));

  stampList = DisplayTreeUtil::get<Sprite>(*group, "StampListGroup");
  stampList->setVisible(false);
  stampList->setTouchable(false);
  // The layout names the stamps button0 to button4, and a tap sends that same index. i is captured
  // by value because the loop variable is gone by then.
  for (std::size_t i = 0; i < NUM_STAMPS; ++i) {
    const auto button = DisplayTreeUtil::get<DisplayObject>(*stampList, "button" + std::to_string(i));
    button->addEventListener(Event::TRIGGERED, bind([this, i] {
                               if (this->control) this->control->sendPlayEmotion(static_cast<std::int32_t>(i));
                             }));
  }
  DisplayTreeUtil::get<DisplayObject>(*group, "stampButton")
      ->addEventListener(Event::TRIGGERED, bind(&StatusBarUI::onStampButton));

  skillButtonGroup = DisplayTreeUtil::get<Sprite>(root, "SkillButtonGroup");
  exitButton = DisplayTreeUtil::get<DisplayObject>(root, "btn_exit");
  exitButton->addEventListener(Event::TRIGGERED, bind(&StatusBarUI::onExitButton));
  // Kept as a member because withdrawLeaveQuestion and onDispose hand this same callback to the
  // dialog to take the question back. An answer other than 0 does nothing.
  leaveAnswer = bind([this](int answer) {
    if (answer == ANSWER_YES && this->control) this->control->leaveQuest();
  });
  touchableField = DisplayTreeUtil::get<DisplayObject>(root, "touchableField");
  touchableField->setTouchable(false);
  touchableField->addEventListener(TouchEvent::TOUCH, bind(&StatusBarUI::onFieldTouch));

  // The flag has to say shown first, as hideGroup returns early for a group it takes to be hidden
  // already.
  skillButtonVisible = true;
  hideSkillButton();
  if (callback) callback(DisplayTreeUtil::get<Sprite>(*skillButtonGroup, "skillButton"));
  if (control && (control->isTutorialQuest() || control->isRentalRoom())) {
    hideExitButton();
    hideBattleItemButton();
    // Set last: both hide methods return early in rental mode, so with the flag set sooner the two
    // buttons would stay on screen.
    rentalMode = true;
  }
}

// The flag changes before the tween starts, so a second call during the appearance does nothing.
// Cancelling first keeps a disappear tween still under way from working against the new one.
void StatusBarUI::showGroup(const Ref<Sprite>& group, bool& shown) {
  if (shown) return;
  shown = true;
  TweenAnimator::cancelTween(group);
  group->setVisible(true);
  TweenAnimator::startItself(group, "appear", true);
}

// The group turns invisible when the disappear tween ends, so that the movement is seen. The flag
// goes down at once, and a show call in the meantime is therefore accepted and cancels this tween.
void StatusBarUI::hideGroup(const Ref<Sprite>& group, bool& shown) {
  if (!shown) return;
  shown = false;
  Sprite* target = group.get();
  TweenAnimator::startItself(group, "disappear", true, bind([target](DisplayObject&) { target->setVisible(false); }));
}

void StatusBarUI::showSkillButton() {
  if (!battleFinished && !isHeldByPartyQuiz()) showGroup(skillButtonGroup, skillButtonVisible);
}
void StatusBarUI::hideSkillButton() {
  hideGroup(skillButtonGroup, skillButtonVisible);
}
void StatusBarUI::showBattleItemButton() {
  if (!rentalMode && !battleFinished && !isHeldByPartyQuiz()) showGroup(itemListGroup, battleItemButtonVisible);
}

bool StatusBarUI::isHeldByPartyQuiz() const {
  // A party quiz's countdown puts both buttons away for its quiz, which they could not serve: a turn that ends under
  // the countdown does not bring them back over its title, and the turns after the quiz do.
  return control && control->isInCollaboQuizCountdown();
}
// In rental mode the constructor has already put the group away and showBattleItemButton refuses
// to bring it back, so there is nothing to do.
void StatusBarUI::hideBattleItemButton() {
  if (!rentalMode) hideGroup(itemListGroup, battleItemButtonVisible);
}

void StatusBarUI::showExitButton() {
  if (rentalMode || battleFinished) return;
  exitButton->setVisible(true);
  TweenAnimator::cancelTween(exitButton);
  TweenAnimator::startTween(exitButton, "FADEIN_VARIABLE_ALPHA", {{"time", EXIT_FADE_TIME}});
}

void StatusBarUI::withdrawLeaveQuestion() {
  MessageDialog::withdraw(leaveAnswer);
}

void StatusBarUI::hideExitButton() {
  // Leaving is offered during the quiz choice alone: a question still open when it ends would stand over the next
  // screen, a party quiz for instance, and leave from there.
  withdrawLeaveQuestion();
  if (rentalMode) return;
  DisplayObject* target = exitButton.get();
  TweenAnimator::startTween(exitButton, "FADEOUT_VARIABLE_ALPHA", {{"time", EXIT_FADE_TIME}},
                            bind([target](DisplayObject&) { target->setVisible(false); }));
}

// The ordinary hides run first for their bookkeeping: the question is withdrawn and the item flag
// goes down, so a later showBattleItemButton works. Their tweens are then cancelled, and
// visibility is cleared here rather than left to the tweens' callbacks.
void StatusBarUI::hideBattleButtonsAtOnce() {
  hideExitButton();
  hideBattleItemButton();
  TweenAnimator::cancelTween(exitButton);
  exitButton->setVisible(false);
  if (rentalMode) return;
  TweenAnimator::cancelTween(itemListGroup);
  itemListGroup->setVisible(false);
}

void StatusBarUI::finishBattle() {
  // Raised first, so show calls from now on are refused; the hide methods do not look at it and
  // still run.
  battleFinished = true;
  hideExitButton();
  hideSkillButton();
  hideBattleItemButton();
}

void StatusBarUI::hideStatusBarComponents() {
  hideEmotionList();
  touchableField->setTouchable(false);
}

void StatusBarUI::startMovieMode() {
  TweenAnimator::startItself(displaySprite, "mode0");
}
void StatusBarUI::finishMovieMode() {
  TweenAnimator::startItself(displaySprite, "def");
}

void StatusBarUI::startBattleItemCooldown() {
  itemGauge->setVisible(true);
  itemGauge->setPercent(1);
}

// The gauge shows what is left of the cooldown: a ratio of 0.25 sets it to 0.75, and 1 empties it.
void StatusBarUI::updateBattleItemCooldownTime(double ratio) {
  itemGauge->setPercent(1 - ratio);
}

void StatusBarUI::finishBattleItemCooldownTimer() {
  GeneralGauge* gauge = itemGauge.get();
  TweenAnimator::startItself(itemFlash, "show", false, bind([gauge](DisplayObject&) { gauge->setVisible(false); }));
}

void StatusBarUI::showEmotionList() {
  if (shownEmotionList) return;
  shownEmotionList = true;
  stampList->setVisible(true);
  stampList->setTouchable(true);
  TweenAnimator::startItself(stampList, "show", true);
}

void StatusBarUI::hideEmotionList() {
  if (!shownEmotionList) return;
  shownEmotionList = false;
  stampList->setTouchable(false);
  Sprite* list = stampList.get();
  TweenAnimator::startItself(stampList, "hide", true, bind([list](DisplayObject&) { list->setVisible(false); }));
}

void StatusBarUI::switchEmotionList() {
  if (shownEmotionList) return hideEmotionList();
  showEmotionList();
}

void StatusBarUI::onStampButton() {
  if (!control || !control->isBattleStarted()) return;
  switchEmotionList();
  touchableField->setTouchable(!touchableField->touchable());
}

// Does nothing before the battle starts. The field is turned on so that the next touch on it runs
// hideStatusBarComponents, which turns it off again.
void StatusBarUI::onItemButton() {
  if (!control || !control->isBattleStarted()) return;
  control->getUILayer().showBattleItem();
  hideEmotionList();
  touchableField->setTouchable(true);
}

void StatusBarUI::onExitButton() {
  if (!control || control->getCurrentPhaseIndex() != Phase::PHASE_QUIZ_CHOICE) return;
  MessageDialog::show(DialogTypes::TYPE_MESSAGE_CONFIRM2, GameSetting::getUIText("quest.leave.confirm"), leaveAnswer);
}

void StatusBarUI::onFieldTouch(Event& event) {
  if (event.as<TouchEvent>().getTouch(*touchableField, TouchPhase::Began)) hideStatusBarComponents();
}

void StatusBarUI::onDispose() {
  // Withdrawn while the callback is still set, since it is what names the question to the dialog.
  MessageDialog::withdraw(leaveAnswer);
  leaveAnswer = nullptr;
  skillButtonGroup = nullptr;
  itemListGroup = nullptr;
  stampList = nullptr;
  QuestUIBase::onDispose();
}

}  // namespace vyx
