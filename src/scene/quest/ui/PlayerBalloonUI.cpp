/*
 * Shows and hides a party member's attack shout and thinking dots, with a tween for each change.
 * Both balloons start hidden, and either may be absent from the display, in which case its calls
 * do nothing.
 */
#include "scene/quest/ui/PlayerBalloonUI.h"

#include "data/master/VyxUtil.h"
#include "layout/tween/TweenAnimator.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"

namespace vyx {

PlayerBalloonUI::PlayerBalloonUI(Ref<Sprite> display, QuestSceneControl* control)
    : QuestUIBase(std::move(display), control) {
  attack = DisplayTreeUtil::find<Sprite>(*displaySprite, "attack");
  attackText = attack ? DisplayTreeUtil::find<ColorTextField>(*attack, "colorTextField") : nullptr;
  thinking = DisplayTreeUtil::find<Sprite>(*displaySprite, "thinking");
  for (const Ref<Sprite>& balloon : {attack, thinking}) {
    if (balloon) balloon->setVisible(false);
  }
}

void PlayerBalloonUI::initBalloon(std::int32_t /*id*/, std::int32_t positionIndex) {
  if (attackText) attackText->setText(VyxUtil::getPlayerMessageColor(positionIndex) + "えい！");
}

void PlayerBalloonUI::playAttakBalloon() {
  if (!attack) return;
  attack->setVisible(true);
  Sprite* shown = attack.get();
  // The tween's end hides the balloon; when no tween starts, that end would not come, so it is
  // hidden at once.
  if (!TweenAnimator::startItself(attack, "play", false, bind([shown] { shown->setVisible(false); }))) {
    attack->setVisible(false);
  }
}

void PlayerBalloonUI::showThinkingBalloon() {
  if (!thinking) return;
  // A closing that still runs ends here without its hide.
  closing = false;
  thinking->setVisible(true);
  TweenAnimator::startItself(thinking, "start");
}

void PlayerBalloonUI::hideThinkingBalloon() {
  // A repeated call during the closing must not start the "finish" tween again.
  if (!thinking || !thinking->visible() || closing) return;
  closing = true;
  const auto hide = [this] {
    // Showing the balloon again clears the flag, and a late end of the old tween then leaves it
    // visible.
    if (!closing) return;
    closing = false;
    thinking->setVisible(false);
  };
  if (!TweenAnimator::startItself(thinking, "finish", false, bind(hide))) hide();
}

}  // namespace vyx
