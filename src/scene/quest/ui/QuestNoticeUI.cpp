#include "scene/quest/ui/QuestNoticeUI.h"

#include "layout/tween/TweenAnimator.h"
#include "runtime/JugglerEx.h"
#include "scene/quest/QuestUILayer.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sound/SoundManager.h"

namespace vyx {

QuestNoticeUI::QuestNoticeUI(Ref<Sprite> display, QuestSceneControl* control)
    : QuestUIBase(std::move(display), control) {
  const DisplayObject& root = *displaySprite;
  questStart = DisplayTreeUtil::get<Sprite>(root, "questStart");
  questFinish = DisplayTreeUtil::get<Sprite>(root, "questFinish");
  questClear = DisplayTreeUtil::get<Sprite>(root, "questClear");
  questFailed = DisplayTreeUtil::get<Sprite>(root, "questFailed");
  for (const Ref<Sprite>& banner : {questStart, questFinish, questClear, questFailed}) banner->setVisible(false);
  DisplayTreeUtil::get(root, "enemyAttack")->setVisible(false);
  displaySprite->setTouchable(false);
}

void QuestNoticeUI::show() {
  if (!control) return;
  control->getUILayer().getFrontestContainer()->addChild(displaySprite);
}

void QuestNoticeUI::showQuestStart() {
  if (!control) return;
  show();
  questStart->setVisible(true);
  TweenAnimator::startItself(questStart, "show");
  SoundManager::playEffect("battle_start");
  control->getSceneJuggler().delayCall(bind([this] {
                                         questStart->setVisible(false);
                                         // An end banner that came meanwhile keeps the display.
                                         if (!questClear->visible() && !questFailed->visible()) finish();
                                       }),
                                       START_TIME);
}

void QuestNoticeUI::showQuestFinish(bool win, Action callback) {
  if (!control) {
    if (callback) callback();
    return;
  }
  show();
  questStart->setVisible(false);
  const Ref<Sprite> banner = win ? questClear : questFailed;
  banner->setVisible(true);
  if (win) control->getUILayer().playBattleEffect("efx-questClear", control->getUILayer().getFrontestContainer());
  TweenAnimator::startItself(banner, "show");
  // The caller waits for the banner, so its callback must come even when the screen has gone.
  const Action done = bindStatic([callback] {
    if (callback) callback();
  });
  control->getSceneJuggler().delayCall(bind([banner] { TweenAnimator::startItself(banner, "hide"); }), END_HOLD_TIME);
  control->getSceneJuggler().delayCall(bindStatic([self = Weak<QuestNoticeUI>(this), banner, done] {
                                         if (const Ref<QuestNoticeUI> notice = self.lock()) {
                                           banner->setVisible(false);
                                           notice->finish();
                                         }
                                         done();
                                       }),
                                       END_HOLD_TIME + FADE_TIME);
}

void QuestNoticeUI::finish() {
  displaySprite->removeFromParent();
}

}  // namespace vyx
