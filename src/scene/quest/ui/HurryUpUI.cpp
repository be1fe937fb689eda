/*
 * Runs a banner through three stages: its appear tweens, a hold of HOLD_TIME seconds on the scene
 * juggler, and its disappear tweens. showHurryUp starts the run, leave begins the last stage, and
 * giveWay cuts the run short. The flags onScreen and leaving track the stage, while shown stays
 * set until hideHurryUp.
 */
#include "scene/quest/ui/HurryUpUI.h"

#include "layout/tween/TweenAnimator.h"
#include "runtime/JugglerEx.h"
#include "scene/quest/QuestSceneControl.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"
#include "sound/SoundManager.h"

namespace vyx {

HurryUpUI::HurryUpUI(Ref<Sprite> display, QuestSceneControl* control) : QuestUIBase(std::move(display), control) {
  const DisplayObject& root = *displaySprite;
  group = DisplayTreeUtil::get<Sprite>(root, "hurryUpGroup");
  lineEffect = DisplayTreeUtil::get(root, "LineEffectSprite");
  rate = DisplayTreeUtil::get<ColorTextField>(*group, "damageUpRateText");
  group->setFilter(filter);
  displaySprite->setTouchable(false);
  displaySprite->setVisible(false);
}

// A percent of 50 gives 150 hundredths and "1.5", 5 gives 105 and "1.05", and 100 gives 200 and a
// plain "2".
std::string HurryUpUI::rateText(std::int32_t percent) {
  // In hundredths, so that the decimals are exact.
  const std::int64_t hundredths = 100 + static_cast<std::int64_t>(percent);
  const std::int64_t whole = hundredths / 100;
  std::int64_t rest = hundredths % 100;
  if (rest < 0) rest = -rest;
  // Integer division loses the sign when the whole part is 0: a percent of -150 gives -50
  // hundredths, which must read "-0.5".
  std::string text = (hundredths < 0 && whole == 0 ? "-" : "") + std::to_string(whole);
  if (rest == 0) return text;
  text += "." + std::string(1, static_cast<char>('0' + rest / 10));
  if (rest % 10 != 0) text += static_cast<char>('0' + rest % 10);
  return text;
}

void HurryUpUI::showHurryUp(const IntList& hurryUpParam) {
  if (!control) return;
  param = hurryUpParam;
  displaySprite->setVisible(true);
  rate->setText(rateText(hurryUpParam.getOr(0)));
  // The reset makes the turn count from the plain colours: a count of 2 gives -0.3, whatever the
  // last banner used.
  filter->reset();
  filter->adjustHue(HUE_STEP * hurryUpParam.getOr(1));
  TweenAnimator::startItself(lineEffect, "appear");
  TweenAnimator::startItself(group, "appear", false, bind([this] {
                               control->getSceneJuggler().delayCall(bind(&HurryUpUI::leave), HOLD_TIME);
                             }));
  // A banner before this one, cut short by it, must not take this one away early.
  control->getSceneJuggler().removeDelayedCalls(bind(&HurryUpUI::leave));
  onScreen = true;
  leaving = false;
  SoundManager::playEffect("battle_hurryup");
  shown = true;
}

void HurryUpUI::leave() {
  leaving = true;
  TweenAnimator::startItself(group, "disappear", false, bind([this] { onScreen = false; }));
  TweenAnimator::startItself(lineEffect, "disappear");
}

bool HurryUpUI::giveWay() {
  if (!onScreen || !control) return false;
  // Read before the flags are cleared below, since the caller needs the stage the banner was in.
  const bool unread = !leaving;
  // A leave still pending would start the disappear tweens on a banner that has already been taken
  // off.
  control->getSceneJuggler().removeDelayedCalls(bind(&HurryUpUI::leave));
  TweenAnimator::cancel(displaySprite);
  group->setAlpha(0);
  lineEffect->setAlpha(0);
  displaySprite->setVisible(false);
  onScreen = false;
  leaving = false;
  return unread;
}

}  // namespace vyx
