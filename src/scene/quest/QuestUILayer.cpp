#include "scene/quest/QuestUILayer.h"

#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/ui/JudgeUI.h"
#include "scene/quest/ui/TutorialUI.h"

namespace vyx {

// The widgets of the battle screen are added here as they are built; until then each operation does what its callers
// wait for, calling back where it has a callback, and shows nothing.

QuestUILayer::QuestUILayer(QuestSceneControl& control) : control(&control) {
  tutorialUI = make<TutorialUI>(make<Sprite>(), &control);
}

void QuestUILayer::setupForTask(const Ref<TaskQueue>& queue) {
  queue->registerOnProgress(bind(&QuestUILayer::assemble));
}

void QuestUILayer::assemble(double progress) {
  if (progress < 1 || assembled) return;
  assembled = true;
  for (const Ref<Sprite>& container :
       {backgroundContainer, skillContainer, phaseContainer, damagePopupContainer, effectContainer, emotionContainer}) {
    addChild(container);
  }
  addChild(tutorialUI->getDisplaySprite());
  addChild(frontestContainer);
}

Ref<Texture> QuestUILayer::getStatusEffectTexture(std::int32_t type) const {
  return type >= 0 && type < STATUS_EFFECT_NUM ? statusEffectTextures[static_cast<std::size_t>(type)] : nullptr;
}

Ref<PlayerUI> QuestUILayer::getPlayerUI(std::int32_t /*playerIndex*/) const {
  return nullptr;
}
Ref<EnemyUI> QuestUILayer::getEnemyUI(std::int32_t /*enemyIndex*/) const {
  return nullptr;
}
Ref<EnemyUI> QuestUILayer::getFrontEnemyUI() const {
  return nullptr;
}
std::int32_t QuestUILayer::getFrontEnemyIndex() const {
  return 0;
}
Ref<DisplayObject> QuestUILayer::getEnemyPosition(std::int32_t /*enemyIndex*/) const {
  return nullptr;
}
Ref<CollaboPlayerUI> QuestUILayer::getCollaboPlayerUI(std::int32_t /*playerIndex*/) const {
  return nullptr;
}

void QuestUILayer::removeEnterFrame() {}

void QuestUILayer::changePhaseSprite(const Ref<BuiltLayout>& nextLayout, RootCallback callback, double /*time*/) {
  if (currentPhaseSprite) currentPhaseSprite->removeFromParent();
  currentPhaseSprite = nextLayout ? nextLayout->object : nullptr;
  if (currentPhaseSprite) phaseContainer->addChildAt(currentPhaseSprite, 0);
  if (callback) callback(currentPhaseSprite);
}

void QuestUILayer::setPhaseTouchable(bool touchable) {
  phaseContainer->setTouchable(touchable);
}
void QuestUILayer::setPhaseVisible(bool visible) {
  phaseContainer->setVisible(visible);
}

void QuestUILayer::initAtBattle(Action callback) {
  if (callback) callback();
}

void QuestUILayer::startBattlePlayer() {}
void QuestUILayer::showEnemies() {}
void QuestUILayer::startBattleEnemies(std::int32_t /*delay*/) {}
void QuestUILayer::showRareEnemyApperPerformance() {}
void QuestUILayer::finishBattleUI(bool /*isVictory*/) {}
void QuestUILayer::setPlayerUIMode(std::int32_t /*mode*/, TouchCallback /*triggered*/) {}
void QuestUILayer::setEnemyUIMode(std::int32_t /*mode*/, TouchCallback /*triggered*/) {}
void QuestUILayer::setEnemyRotationUIMode(std::int32_t /*mode*/) {}
void QuestUILayer::moveUpPlayerAndEnemyUI() {}
void QuestUILayer::moveCenterPlayerAndEnemyUIWithQuizBg() {}
void QuestUILayer::moveDownPlayerAndEnemyUI() {}
void QuestUILayer::swapFrontPlayerFromEnemy() {}
void QuestUILayer::startResultPhase() {}

void QuestUILayer::processMyPlayerDieSkit(Action callback) {
  if (callback) callback();
}

void QuestUILayer::processDieMyPlayer() {}
void QuestUILayer::playAttackPerformance(bool /*correct*/, double /*effectTime*/) {}

void QuestUILayer::notifyGiveDamageToEnemy(std::int32_t, std::int32_t, std::int32_t, bool) {}
void QuestUILayer::notifyGiveDamageToPlayer(std::int32_t, std::int32_t, std::int32_t, bool, bool, std::int32_t) {}
void QuestUILayer::notifyPerformChanceQuizToEnemy(const Ref<ChanceQuizParam>&, std::int32_t, std::int32_t, std::int32_t,
                                                  std::int32_t) {}
void QuestUILayer::notifyGiveHealingToPlayer(std::int32_t, std::int32_t, std::int32_t, bool) {}
void QuestUILayer::notifyGiveHealingToEnemy(std::int32_t, std::int32_t, bool) {}
void QuestUILayer::notifyLossHpToPlayer(std::int32_t, std::int32_t) {}
void QuestUILayer::notifyLossHpToEnemy(std::int32_t, std::int32_t, std::int32_t) {}
void QuestUILayer::notifyGainHpToPlayer(std::int32_t, std::int32_t, std::int32_t) {}
void QuestUILayer::notifyGainHpToEnemy(std::int32_t, std::int32_t) {}
void QuestUILayer::notifyGiveChanceQuizToPlayer(std::int32_t, std::int32_t) {}
void QuestUILayer::notifyPerformChanceQuizToPlayer(const Ref<ChanceQuizParam>&, std::int32_t, std::int32_t,
                                                   std::int32_t) {}
void QuestUILayer::notifyPerformAbilityAtStart(std::int32_t, const WireList<IntList>&) {}
void QuestUILayer::notifyPerformAbility(std::int32_t playerIndex, const WireList<IntList>& abilities) {
  if (!control) return;
  const Ref<PlayerModel> player = control->getPlayerModel(playerIndex);
  for (const IntList& ability : abilities) {
    const std::int32_t type = ability.getOr(0, -1);
    const std::int32_t value = ability.getOr(1);
    if (type == AbilityParam::TYPE_CORRECT_HP_HEAL) {
      player->increaseHp(value);
    } else if (type == AbilityParam::TYPE_CORRECT_SP_BONUS || type == AbilityParam::TYPE_CORRECT_CHAIN_SP_BONUS) {
      player->addSkillPoint(value);
      if (playerIndex == control->getMyPlayerIndex()) updateSkillConditions();
    }
  }
}
void QuestUILayer::pushBattleLog(std::int32_t, const std::vector<std::string>&) {}
void QuestUILayer::rotateEnemies(std::int32_t, std::int32_t) {}
void QuestUILayer::stopEnemyRotation() {}
void QuestUILayer::setEnabledSuspendEnemyAttackTimer(bool) {}
void QuestUILayer::chargeEnemyAttackTimer(std::int32_t) {}

void QuestUILayer::showBattleLog() {}
void QuestUILayer::hideBattleLog() {}
void QuestUILayer::showBattleItem() {}
void QuestUILayer::hideBattleItem() {}
bool QuestUILayer::isInBattleItemColldown() const {
  return false;
}
void QuestUILayer::hideStatusBarComponents() {}
void QuestUILayer::showQuestStart() {}

void QuestUILayer::showQuestFinish(bool /*win*/, Action callback) {
  if (callback) callback();
}

void QuestUILayer::showHurryUp(const IntList&) {}
void QuestUILayer::hideHurryUp() {}
void QuestUILayer::showPlayerCautionFrame(double) {}
void QuestUILayer::hidePlayerCautionFrame() {}
void QuestUILayer::startTimeAttack(std::int32_t) {}
void QuestUILayer::resumeTimeAttack(std::int32_t, std::int32_t) {}
void QuestUILayer::finishTimeAttack(std::int32_t) {}
std::int32_t QuestUILayer::getTimeAttackElapsedTime() const {
  return 0;
}
void QuestUILayer::timeAttackStartSuspend() {}
void QuestUILayer::timeAttackFinishSuspend() {}
void QuestUILayer::showFocusOverlay(const Ref<DisplayObject>&) {}
void QuestUILayer::hideFocusOverlay() {}
void QuestUILayer::setTouchableTrigger(Action) {}

void QuestUILayer::onDispose() {
  removeEnterFrame();
  if (tutorialUI) tutorialUI->dispose();
  if (judgeUI) judgeUI->dispose();
  currentPhaseSprite = nullptr;
  control = nullptr;
  statusEffectTextures = {};
  Sprite::onDispose();
}

}  // namespace vyx
