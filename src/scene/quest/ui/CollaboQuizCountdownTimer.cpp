#include "scene/quest/ui/CollaboQuizCountdownTimer.h"

#include <cmath>

#include "base/Event.h"
#include "data/master/VyxUtil.h"
#include "engine/Engine.h"
#include "layout/tween/TweenAnimator.h"
#include "runtime/JugglerEx.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/ui/PlayerUI.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sound/SoundManager.h"

namespace vyx {

CollaboQuizCountdownTimer::CollaboQuizCountdownTimer(Ref<Sprite> display, QuestSceneControl* control)
    : QuestUIBase(std::move(display), control) {
  sprite = DisplayTreeUtil::get<Sprite>(*displaySprite, "sprite");
  home = {sprite->x(), sprite->y()};
}

void CollaboQuizCountdownTimer::startCountdownTimer(bool isPlayer, std::int32_t /*ownerPosition*/,
                                                    std::int32_t ownerIndex) {
  if (!control) return;
  QuestUILayer& layer = control->getUILayer();
  const Ref<PlayerModel> owner = isPlayer ? control->getPlayerModel(ownerIndex) : nullptr;
  TweenAnimator::startItself(displaySprite, owner ? VyxUtil::getJobTweenName(owner->getPlayerJob()) : "enemy");
  TweenAnimator::startItself(displaySprite, "start");
  const Ref<PlayerUI> panel =
      owner && ownerIndex != control->getMyPlayerIndex() ? layer.getPlayerUI(ownerIndex) : nullptr;
  if (panel) {
    // Over another player's panel, a little above its middle.
    const Ref<Sprite>& origin = panel->getOriginDisplayObject();
    const Point centre = Engine::getCoordGlobal(*origin, origin->width() / 2, origin->height() / 2);
    sprite->setPosition(centre.x, centre.y - OTHER_PLAYER_RISE);
    sprite->setScale(OTHER_PLAYER_SCALE);
  } else {
    sprite->setPosition(home.x, home.y);
    sprite->setScale(1);
  }
  layer.getFrontestContainer()->addChild(displaySprite);
  startSounds();
  // Nothing new strikes while it counts, but what was under way still lands; none of it crosses the digits.
  displaySprite->removeEventListeners(Event::ENTER_FRAME);
  displaySprite->addEventListener(Event::ENTER_FRAME, bind(&CollaboQuizCountdownTimer::clearItsArea));
  clearItsArea();
}

void CollaboQuizCountdownTimer::clearItsArea() {
  if (!control || !displaySprite->stage()) return;
  const Rect digits = sprite->getBounds(nullptr);
  QuestUILayer& layer = control->getUILayer();
  for (const Ref<Sprite>& container : {layer.getDamagePopupContainer(), layer.getEffectContainer()}) {
    for (const Ref<DisplayObject>& shown : container->children()) {
      if (!shown->visible() || digits.intersection(shown->getBounds(nullptr)).isEmpty()) continue;
      shown->setVisible(false);
      hidden.emplace_back(shown.get());
    }
  }
}

void CollaboQuizCountdownTimer::showWhatItHid() {
  displaySprite->removeEventListeners(Event::ENTER_FRAME);
  for (const Weak<DisplayObject>& object : hidden) {
    if (const Ref<DisplayObject> shown = object.lock(); shown && !shown->isDisposed()) shown->setVisible(true);
  }
  hidden.clear();
}

void CollaboQuizCountdownTimer::startTimeupCountdownTimer() {
  if (timeupPlayed || !control) return;
  timeupPlayed = true;
  sprite->setPosition(home.x, home.y);
  sprite->setScale(1);
  TweenAnimator::startItself(displaySprite, "init");
  TweenAnimator::startItself(displaySprite, "start2");
  control->getUILayer().getFrontestContainer()->addChild(displaySprite);
  startSounds();
}

void CollaboQuizCountdownTimer::startSounds() {
  dropSoundCall();
  JugglerEx& clock = control->getSceneJuggler();
  soundStart = clock.elapsedTime();
  SoundManager::playEffect("quiz_collabo_countdown3");
  soundCall = clock.repeatCall(bind(&CollaboQuizCountdownTimer::soundStep), 1, 2);
}

void CollaboQuizCountdownTimer::soundStep() {
  // The step is told by the clock, so a late call still plays the right sound.
  const long passed = std::lround(control->getSceneJuggler().elapsedTime() - soundStart);
  if (passed == 1) SoundManager::playEffect("quiz_collabo_countdown2");
  if (passed == 2) SoundManager::playEffect("quiz_collabo_countdown1");
}

void CollaboQuizCountdownTimer::finish() {
  timeupPlayed = false;
  showWhatItHid();
  if (control && displaySprite->parent() == control->getUILayer().getFrontestContainer().get()) {
    displaySprite->removeFromParent();
  }
  dropSoundCall();
}

void CollaboQuizCountdownTimer::dropSoundCall() {
  if (soundCall && control) control->getSceneJuggler().remove(soundCall);
  soundCall = nullptr;
}

void CollaboQuizCountdownTimer::onDispose() {
  dropSoundCall();
  displaySprite->removeEventListeners(Event::ENTER_FRAME);
  hidden.clear();
  sprite = nullptr;
  QuestUIBase::onDispose();
}

}  // namespace vyx
