/*
 * Shows an enemy's skill name in a balloon, with a sound, and calls back when the showing ends.
 * The end comes from a delayed call on the scene juggler or from a direct finish, and both run the
 * stored continuation at most once.
 */
#include "scene/quest/ui/SimpleSkillCutinUI.h"

#include "layout/tween/TweenAnimator.h"
#include "runtime/JugglerEx.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/EnemyModel.h"
#include "scene/quest/ui/EnemyGroupUI.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"
#include "sound/SoundManager.h"

namespace vyx {

SimpleSkillCutinUI::SimpleSkillCutinUI(Ref<Sprite> display, QuestSceneControl* control)
    : QuestUIBase(std::move(display), control) {
  tail = DisplayTreeUtil::get<DisplayObject>(*displaySprite, "mat_option");
  text = DisplayTreeUtil::get<ColorTextField>(*displaySprite, "text");
  displaySprite->setVisible(false);
}

void SimpleSkillCutinUI::setupAndShowForEnemy(std::int32_t ownerEnemyIndex, Action callback) {
  if (!control) return;
  // A second enemy's skill ends the first one's showing, and has its own moment and a half: the first one's end
  // would take the new balloon away early.
  if (displaySprite->visible()) finish();
  control->getSceneJuggler().removeDelayedCalls(bind(&SimpleSkillCutinUI::finish));
  // Stored only after the earlier showing has finished; set before that, the new callback would be
  // run by the old showing's end.
  continuation = std::move(callback);
  SoundManager::playEffect("enemy_simple_skill");
  QuestUILayer& layer = control->getUILayer();
  // Position 0 serves when there is no enemy group; the position picks the tween, such as enemy2
  // for position 2.
  std::int32_t position = 0;
  if (const Ref<EnemyGroupUI>& group = layer.getEnemyGroup()) position = group->getEnemyPosition(ownerEnemyIndex);
  TweenAnimator::startItself(displaySprite, "enemy" + std::to_string(position));
  const Ref<EnemyModel> enemy = control->getEnemyModel(ownerEnemyIndex);
  text->setText(enemy && enemy->getSkillDef() ? enemy->getSkillDef()->name : std::string());
  layer.getFrontestContainer()->addChild(displaySprite);
  displaySprite->setVisible(true);
  control->getSceneJuggler().delayCall(bind(&SimpleSkillCutinUI::finish), SHOW_TIME);
}

void SimpleSkillCutinUI::finish() {
  text->flush();
  displaySprite->setVisible(false);
  displaySprite->removeFromParent();
  // The continuation is taken out and cleared before it runs, so a callback that shows the next
  // balloon can store its own without losing it here.
  Action callback = std::move(continuation);
  continuation = {};
  if (callback) callback();
}

void SimpleSkillCutinUI::onDispose() {
  // Disposal drops the callback without running it.
  continuation = {};
  if (text) text->dispose();
  QuestUIBase::onDispose();
}

}  // namespace vyx
