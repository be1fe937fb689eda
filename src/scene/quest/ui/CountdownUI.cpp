#include "scene/quest/ui/CountdownUI.h"

#include "data/master/GameSetting.h"
#include "data/master/VyxUtil.h"
#include "layout/tween/TweenAnimator.h"
#include "runtime/JugglerEx.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"

namespace vyx {

CountdownUI::CountdownUI(Ref<Sprite> display, QuestSceneControl* control, bool isEnemy)
    : QuestUIBase(std::move(display), control), isEnemy(isEnemy) {
  sprite = DisplayTreeUtil::get<Sprite>(*displaySprite, "sprite");
  num = DisplayTreeUtil::get<ColorTextField>(*displaySprite, "num");
  setVisible(false);
}

void CountdownUI::setupAndPlayCountdown(std::int32_t job) {
  setVisible(true);
  count = std::max(0, GameSetting::rule()->collaboQuizCountdownTime / 1000);
  num->setText(std::to_string(count));
  if (!isEnemy) {
    TweenAnimator::startItself(sprite, VyxUtil::getJobTweenName(job));
    TweenAnimator::startItself(sprite, "start");
  }
  startCountdown();
}

void CountdownUI::startCountdown() {
  dropCall();
  // A count of zero repeats until the balloon closes.
  call = control->getSceneJuggler().repeatCall(bind(&CountdownUI::step), 1, count);
}

void CountdownUI::step() {
  count = std::max(0, count - 1);
  num->setText(std::to_string(count));
  if (count == 0) finishCountdown();
}

void CountdownUI::finishCountdown() {
  const Action close = bind([this] {
    setVisible(false);
    displaySprite->removeFromParent();
  });
  if (!TweenAnimator::startItself(sprite, "finish", false, close)) close();
  dropCall();
}

void CountdownUI::dropCall() {
  if (call && control) control->getSceneJuggler().remove(call);
  call = nullptr;
}

void CountdownUI::onDispose() {
  dropCall();
  sprite = nullptr;
  num = nullptr;
  QuestUIBase::onDispose();
}

}  // namespace vyx
