/*
 * Plays the start, clear and failed banners from one shared display, which goes into the UI
 * layer's frontest container for each showing and is taken out again by finish(). An end banner
 * passes through fixed steps: it comes in, holds for END_HOLD_TIME, fades in fadeOut() and then
 * runs the caller's callback. The later steps hold only a weak reference to this object, so a step
 * that finds the banners disposed of skips the display work and still runs the callback.
 */
#include "scene/quest/ui/QuestNoticeUI.h"

#include "effects/player/EffectPlayer.h"
#include "effects/player/EffectPlayerManager.h"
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
  // The display lies in front of the battle, so it must not catch touches meant for what is below.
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
  SoundManager::playEffect("battle_start");
  const auto done = [this] {
    questStart->setVisible(false);
    // An end banner that came meanwhile keeps the display.
    if (!questClear->visible() && !questFailed->visible()) finish();
  };
  // When no tween starts, nothing would call `done` later, so it runs at once and the banner does
  // not stay up.
  if (!TweenAnimator::startItself(questStart, "show", false, bind(done))) done();
}

void QuestNoticeUI::showQuestFinish(bool win, Action callback) {
  if (!control) {
    // With no control there is no layer to show a banner on, so the waiting caller goes on at
    // once.
    if (callback) callback();
    return;
  }
  show();
  // Cuts short a start banner that is still playing. If its tween ends later, `done` there finds
  // the end banner visible and leaves the display in place.
  questStart->setVisible(false);
  // The caller waits for the banner, so its callback must come even when the screen has gone.
  const Action done = bindStatic([callback] {
    if (callback) callback();
  });
  if (!win) {
    TweenAnimator::startItself(questFailed, "show");
    questFailed->setVisible(true);
    control->getSceneJuggler().delayCall(bindStatic([self = Weak<QuestNoticeUI>(this), done] {
                                           const Ref<QuestNoticeUI> notice = self.lock();
                                           if (!notice || notice->isDisposed()) return done();
                                           notice->fadeOut(notice->questFailed, nullptr, done);
                                         }),
                                         END_HOLD_TIME);
    return;
  }
  TweenAnimator::startItself(questFinish, "hide");
  TweenAnimator::startItself(questClear, "show");
  questClear->setVisible(true);
  // The banner's hold begins once the effect plays.
  EffectPlayerManager::acquireEffectPlayer(
      std::string(CLEAR_EFFECT), true,
      bindStatic([self = Weak<QuestNoticeUI>(this), done](const Ref<EffectPlayer>& effect) {
        const Ref<QuestNoticeUI> notice = self.lock();
        // The effect may arrive after the banners have gone. The hold needs the control's juggler,
        // so without it the sequence ends here.
        if (!notice || notice->isDisposed() || !notice->control) return done();
        // The effect lies beside the display, in the same container, so finish() does not take it
        // away; fadeOut() ends it with finishAll().
        if (DisplayObjectContainer* holder = notice->displaySprite->parent()) {
          effect->init(Ref<DisplayObjectContainer>(holder));
          effect->start();
        }
        notice->control->getSceneJuggler().delayCall(bindStatic([self, effect, done] {
                                                       const Ref<QuestNoticeUI> later = self.lock();
                                                       if (!later || later->isDisposed()) return done();
                                                       later->fadeOut(later->questClear, effect, done);
                                                     }),
                                                     END_HOLD_TIME);
      }));
}

void QuestNoticeUI::fadeOut(const Ref<Sprite>& banner, const Ref<EffectPlayer>& effect, const Action& done) {
  const Action faded = bindStatic([self = Weak<QuestNoticeUI>(this), banner, effect, done] {
    // The effect ends even if the banners have been disposed of meanwhile; a failed banner has
    // none. `done` comes last, so the caller goes on with the banner already off the screen.
    if (effect) effect->finishAll();
    if (const Ref<QuestNoticeUI> notice = self.lock(); notice && !notice->isDisposed()) {
      banner->setVisible(false);
      notice->finish();
    }
    done();
  });
  if (!TweenAnimator::startTween(banner, "FADEOUT_ALPHA", {}, faded)) faded();
}

void QuestNoticeUI::finish() {
  displaySprite->removeFromParent();
}

}  // namespace vyx
