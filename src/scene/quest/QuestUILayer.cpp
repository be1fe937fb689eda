#include "scene/quest/QuestUILayer.h"

#include <memory>

#include "layout/LayoutLoader.h"
#include "layout/TextureCollector.h"
#include "runtime/JugglerEx.h"
#include "scene/quest/Phase.h"
#include "scene/quest/model/EnemyModel.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/ui/DamagePopup.h"
#include "scene/quest/ui/EnemyGroupUI.h"
#include "scene/quest/ui/FocusOverlaySprite.h"
#include "scene/quest/ui/JudgeUI.h"
#include "scene/quest/ui/PlayerGroupUI.h"
#include "scene/quest/ui/QuestNoticeUI.h"
#include "scene/quest/ui/TutorialUI.h"

namespace vyx {
namespace {

constexpr double DIE_SKIT_TIME = 1.2;
constexpr double DIE_RETURN_TIME = 1.5;
constexpr double FINISH_POSE_TIME = 3;

}  // namespace

QuestUILayer::QuestUILayer(QuestSceneControl& control) : control(&control) {
  tutorialUI = make<TutorialUI>(make<Sprite>(), &control);
  focusOverlay = make<FocusOverlaySprite>(control);
}

void QuestUILayer::setupForTask(const Ref<TaskQueue>& queue) {
  LayoutLoader::setupLayoutForTask(queue, "PlayerGroupLayout", bind([this](const Ref<BuiltLayout>& layout) {
                                     playerGroup = make<PlayerGroupUI>(layout->object.as<Sprite>(), control);
                                   }));
  LayoutLoader::setupLayoutForTask(queue, "EnemyGroupLayout", bind([this](const Ref<BuiltLayout>& layout) {
                                     enemyGroup = make<EnemyGroupUI>(layout->object.as<Sprite>(), control);
                                   }));
  LayoutLoader::setupLayoutForTask(queue, "QuestStartAndFinishLayout", bind([this](const Ref<BuiltLayout>& layout) {
                                     questNotice = make<QuestNoticeUI>(layout->object.as<Sprite>(), control);
                                   }));
  DamagePopup::setupForTask(queue);
  tutorialUI->setupForTask(queue);
  for (int type = 0; type < STATUS_EFFECT_NUM; ++type) {
    TextureCollector::loadTextureForTask(queue, "statusEffect0@image" + std::to_string(type),
                                         bind([this, type](const Ref<Texture>& texture) {
                                           statusEffectTextures[static_cast<std::size_t>(type)] = texture;
                                         }));
  }
  // Bottom to top; the party and the enemies take their places around the skill container once they are built.
  for (const Ref<Sprite>& child :
       {backgroundContainer, skillContainer, phaseContainer, damagePopupContainer, effectContainer, emotionContainer}) {
    if (child) addChild(child);
  }
  addChild(focusOverlay);
  addChild(tutorialUI->getDisplaySprite());
  addChild(frontestContainer);
  queue->registerOnProgress(bind(&QuestUILayer::assemble));
}

void QuestUILayer::assemble(double progress) {
  if (progress < 1 || assembled) return;
  assembled = true;
  if (enemyGroup) addChildAt(enemyGroup->getDisplaySprite(), getChildIndex(skillContainer));
  if (playerGroup) addChildAt(playerGroup->getDisplaySprite(), getChildIndex(skillContainer) + 1);
}

Ref<Texture> QuestUILayer::getStatusEffectTexture(std::int32_t type) const {
  return type >= 0 && type < STATUS_EFFECT_NUM ? statusEffectTextures[static_cast<std::size_t>(type)] : nullptr;
}

Ref<PlayerUI> QuestUILayer::getPlayerUI(std::int32_t playerIndex) const {
  return playerGroup ? playerGroup->getPlayerUI(playerIndex) : nullptr;
}
Ref<EnemyUI> QuestUILayer::getEnemyUI(std::int32_t enemyIndex) const {
  return enemyGroup ? enemyGroup->getEnemyUI(enemyIndex) : nullptr;
}
Ref<EnemyUI> QuestUILayer::getFrontEnemyUI() const {
  return enemyGroup ? enemyGroup->getFrontEnemyUI() : nullptr;
}
std::int32_t QuestUILayer::getFrontEnemyIndex() const {
  return enemyGroup ? enemyGroup->getFrontEnemyIndex() : 0;
}
Ref<DisplayObject> QuestUILayer::getEnemyPosition(std::int32_t enemyIndex) const {
  const Ref<EnemyUI> enemy = getEnemyUI(enemyIndex);
  return enemy ? enemy->getDisplaySprite() : nullptr;
}
Ref<CollaboPlayerUI> QuestUILayer::getCollaboPlayerUI(std::int32_t /*playerIndex*/) const {
  return nullptr;
}

void QuestUILayer::removeEnterFrame() {
  if (enemyGroup) enemyGroup->removeEnterFrame();
  if (playerGroup) playerGroup->removeEnterFrame();
}

void QuestUILayer::changePhaseSprite(const Ref<BuiltLayout>& nextLayout, RootCallback callback, double /*time*/) {
  if (currentPhaseSprite) currentPhaseSprite->removeFromParent();
  currentPhaseSprite = nextLayout ? nextLayout->object : nullptr;
  if (currentPhaseSprite) phaseContainer->addChildAt(currentPhaseSprite, 0);
  if (callback) callback(currentPhaseSprite);
}

void QuestUILayer::setPhaseTouchable(bool touchable) {
  phaseContainer->setTouchable(touchable);
  if (playerGroup) playerGroup->setTouchable(touchable);
}
void QuestUILayer::setPhaseVisible(bool visible) {
  phaseContainer->setVisible(visible);
}

void QuestUILayer::initAtBattle(Action callback) {
  if (!control || !playerGroup || !enemyGroup) {
    if (callback) callback();
    return;
  }
  const std::vector<Ref<PlayerModel>>& players = control->getPlayerModels();
  const std::vector<Ref<EnemyModel>>& enemies = control->getEnemyModels();
  // One count for each panel and each enemy; the last of them to load calls back.
  auto remaining = std::make_shared<std::size_t>(std::min<std::size_t>(players.size(), PlayerGroupUI::NUM_SLOTS) +
                                                 std::min<std::size_t>(enemies.size(), EnemyGroupUI::NUM_SLOTS));
  const Action done = bindStatic([remaining, callback] {
    if (*remaining > 0 && --*remaining == 0 && callback) callback();
  });
  if (*remaining == 0) {
    if (callback) callback();
    return;
  }
  playerGroup->initPlayers(players, done);
  enemyGroup->initEnemies(enemies, done);
}

void QuestUILayer::startBattlePlayer() {
  if (playerGroup) playerGroup->startBattle();
}
void QuestUILayer::showEnemies() {
  if (enemyGroup) enemyGroup->showEnemies(0);
}
void QuestUILayer::startBattleEnemies(std::int32_t delay) {
  if (enemyGroup) enemyGroup->startBattle(delay);
}
void QuestUILayer::showRareEnemyApperPerformance() {
  if (const Ref<EnemyUI> enemy = getEnemyUI(0)) enemy->showRareEnemyApperPerformance();
}

void QuestUILayer::finishBattleUI(bool isVictory) {
  if (!control || !playerGroup || !enemyGroup) return;
  playerGroup->hideThinkingBalloonAllPlayers();
  if (control->getCurrentPhaseIndex() == Phase::PHASE_SKILL_TARGET_CHOICE) {
    swapFrontPlayerFromEnemy();
    playerGroup->returnFromTarget();
  } else {
    moveDownPlayerAndEnemyUI();
  }
  setEnemyUIMode(EnemyUI::MODE_NOT_TRIGGERABLE);
  setPlayerUIMode(PlayerUI::MODE_NOT_TRIGGERABLE);
  control->getSceneJuggler().delayCall(bind([this, isVictory] {
                                         for (int slot = 0; slot < PlayerGroupUI::NUM_SLOTS; ++slot) {
                                           const Ref<PlayerUI> panel = playerGroup->getPlayerUIAt(slot);
                                           if (!panel->getModel()) continue;
                                           panel->changeCharacterState(isVictory ? "joy" : "attacked");
                                           if (!panel->getModel()->isAlive()) panel->changeCharacterState("revival");
                                         }
                                       }),
                                       FINISH_POSE_TIME);
  hideSkillButtonAndList();
  finishSkillCutin(false);
  hidePlayerCautionFrame();
}

void QuestUILayer::setPlayerUIMode(std::int32_t mode, TouchCallback triggered) {
  if (playerGroup) playerGroup->setMode(mode, std::move(triggered));
}
void QuestUILayer::setEnemyUIMode(std::int32_t mode, TouchCallback triggered) {
  if (enemyGroup) enemyGroup->setMode(mode, std::move(triggered));
}
void QuestUILayer::setEnemyRotationUIMode(std::int32_t /*mode*/) {}

void QuestUILayer::moveUpPlayerAndEnemyUI() {
  if (playerGroup) playerGroup->moveUpPlayerUIAnswerPhase();
  if (enemyGroup) enemyGroup->moveUpEnemyGroupUI();
}
void QuestUILayer::moveCenterPlayerAndEnemyUIWithQuizBg() {
  if (playerGroup) playerGroup->moveCenterPlayerUIAnswerPhase();
  if (enemyGroup) enemyGroup->moveCenterEnemyGroupUI();
}
void QuestUILayer::moveDownPlayerAndEnemyUI() {
  if (playerGroup) playerGroup->moveDownPlayerUIAnswerPhase();
  if (enemyGroup) enemyGroup->moveDownEnemyGroupUI();
}

void QuestUILayer::swapFrontPlayerFromEnemy() {
  if (!playerGroup || !enemyGroup) return;
  const Ref<Sprite> party = playerGroup->getDisplaySprite();
  const Ref<Sprite> enemies = enemyGroup->getDisplaySprite();
  if (party->parent() != this || enemies->parent() != this) return;
  const int partyAt = getChildIndex(party);
  const int enemiesAt = getChildIndex(enemies);
  if (enemiesAt > partyAt) swapChildren(party, enemies);
}

void QuestUILayer::startResultPhase() {
  if (phaseContainer->parent() != this) return;
  // Above the status bar, below the tutorial's panels.
  const int below = getChildIndex(tutorialUI->getDisplaySprite());
  if (below >= 0) {
    setChildIndex(phaseContainer, below - 1);
    setChildIndex(emotionContainer, getChildIndex(phaseContainer));
  }
}

void QuestUILayer::processMyPlayerDieSkit(Action callback) {
  if (!control) {
    if (callback) callback();
    return;
  }
  control->setDecidedMyPlayerDie(true);
  setPhaseVisible(false);
  moveCenterPlayerAndEnemyUIWithQuizBg();
  QuestSceneControl* scene = control;
  scene->notifyStartSkit();
  scene->getSceneJuggler().delayCall(bindStatic([scene, callback] {
                                       if (callback) callback();
                                       scene->notifyFinishedSkit();
                                     }),
                                     DIE_SKIT_TIME);
}

void QuestUILayer::processDieMyPlayer() {
  if (!control) return;
  hideSkillList();
  control->getSceneJuggler().delayCall(bind([this] {
                                         if (!control || control->isInSkillPerformancePhase()) return;
                                         control->setDecidedMyPlayerDie(false);
                                         moveDownPlayerAndEnemyUI();
                                         control->changePhase(Phase::PHASE_QUIZ_CHOICE);
                                         setPhaseVisible(true);
                                       }),
                                       DIE_RETURN_TIME);
}

void QuestUILayer::playAttackPerformance(bool correct, double effectTime) {
  if (!control || !playerGroup) return;
  control->getSceneJuggler().delayCall(bind([this, correct] {
                                         const Ref<PlayerUI>& own = playerGroup->getMyPlayerUI();
                                         if (!correct) return own->playAttackedAnime();
                                         own->playAttackAnime();
                                         if (own->getModel() && !own->getModel()->isAlive()) {
                                           own->onRevivalCountdownChanged();
                                         }
                                       }),
                                       effectTime);
}

void QuestUILayer::notifyGiveDamageToEnemy(std::int32_t playerIndex, std::int32_t enemyIndex, std::int32_t damage,
                                           bool critical) {
  if (!control) return;
  const Ref<EnemyUI> enemy = getEnemyUI(enemyIndex);
  if (!enemy || !playerGroup) return;
  const Ref<PlayerUI> attacker = playerGroup->getPlayerUI(playerIndex);
  // A panel out of its normal state does not lunge, but the hit still lands.
  attacker->onAttack(enemyIndex, {});
  const Ref<PlayerModel>& player = attacker->getModel();
  const Ref<BookDef> book = player->getPlayerLeaderBookDef();
  enemy->onAttacked(damage, player->getPlayerJob(),
                    critical ? EnemyUI::DAMAGE_EFFECT_CRITICAL : EnemyUI::DAMAGE_EFFECT_NONE,
                    book ? book->attackEffect : 0);
  pushBattleLog(1, {player->getPlayerName(), enemy->getModel()->getBookDef()->name, std::to_string(damage)});
}

void QuestUILayer::notifyGiveDamageToPlayer(std::int32_t enemyIndex, std::int32_t playerIndex, std::int32_t damage,
                                            bool toAll, bool isSkill, std::int32_t ability) {
  if (!control || !playerGroup) return;
  const Ref<PlayerUI> panel = playerGroup->getPlayerUI(playerIndex);
  const Ref<EnemyUI> enemy = getEnemyUI(enemyIndex);
  QuestSceneControl* scene = control;
  scene->notifyStartSkit();
  const Action hit = bindStatic([scene, panel, enemy, damage, isSkill, ability] {
    if (!panel->isDisposed() && ability != AbilityParam::TYPE_DAMAED_AVOIDANCE) {
      const Ref<BookDef> book = enemy ? enemy->getModel()->getBookDef() : nullptr;
      panel->onAttacked(damage, book ? book->attackEffect : 0, isSkill);
      if (book && panel->getModel()) {
        scene->getUILayer().pushBattleLog(0, {book->name, panel->getModel()->getPlayerName(), std::to_string(damage)});
      }
    }
    scene->notifyFinishedSkit();
  });
  if (!enemy) return hit();
  enemy->onAttack(playerIndex, toAll, hit);
}

void QuestUILayer::notifyPerformChanceQuizToEnemy(const Ref<ChanceQuizParam>&, std::int32_t playerIndex,
                                                  std::int32_t enemyIndex, std::int32_t value,
                                                  std::int32_t damageEffectType) {
  const Ref<EnemyUI> enemy = getEnemyUI(enemyIndex);
  if (!enemy || !playerGroup) return;
  const Ref<PlayerUI> attacker = playerGroup->getPlayerUI(playerIndex);
  attacker->onAttack(enemyIndex, {});
  enemy->onAttacked(value, attacker->getModel()->getPlayerJob(), damageEffectType);
}

void QuestUILayer::notifyGiveHealingToPlayer(std::int32_t healerIndex, std::int32_t healeeIndex, std::int32_t healingHp,
                                             bool skipEffect) {
  if (!playerGroup) return;
  const Ref<PlayerUI> healee = playerGroup->getPlayerUI(healeeIndex);
  healee->onHealed(healingHp, skipEffect);
  pushBattleLog(2, {playerGroup->getPlayerUI(healerIndex)->getModel()->getPlayerName(),
                    healee->getModel()->getPlayerName(), std::to_string(healingHp)});
}

void QuestUILayer::notifyGiveHealingToEnemy(std::int32_t healeeIndex, std::int32_t healingHp, bool skipEffect) {
  const Ref<EnemyUI> enemy = getEnemyUI(healeeIndex);
  if (!enemy) return;
  enemy->onHealed(healingHp, skipEffect);
  pushBattleLog(3, {enemy->getModel()->getBookDef()->name, std::to_string(healingHp)});
}

void QuestUILayer::notifyLossHpToPlayer(std::int32_t playerIndex, std::int32_t damage) {
  if (playerGroup) playerGroup->getPlayerUI(playerIndex)->onAttacked(damage, -1);
}

void QuestUILayer::notifyLossHpToEnemy(std::int32_t enemyIndex, std::int32_t playerIndex, std::int32_t damage) {
  const Ref<EnemyUI> enemy = getEnemyUI(enemyIndex);
  if (!enemy || !control) return;
  const std::int32_t job = playerIndex >= 0 ? control->getPlayerModel(playerIndex)->getPlayerJob() : 0;
  enemy->onAttacked(damage, job, EnemyUI::DAMAGE_EFFECT_NONE, -1);
}

void QuestUILayer::notifyGainHpToPlayer(std::int32_t /*healerIndex*/, std::int32_t healeeIndex,
                                        std::int32_t healingHp) {
  if (playerGroup) playerGroup->getPlayerUI(healeeIndex)->onHealed(healingHp);
}

void QuestUILayer::notifyGainHpToEnemy(std::int32_t healeeIndex, std::int32_t healingHp) {
  if (const Ref<EnemyUI> enemy = getEnemyUI(healeeIndex)) enemy->onHealed(healingHp);
}

void QuestUILayer::notifyGiveChanceQuizToPlayer(std::int32_t, std::int32_t) {}

void QuestUILayer::notifyPerformChanceQuizToPlayer(const Ref<ChanceQuizParam>& param, std::int32_t /*fromIndex*/,
                                                   std::int32_t playerIndex, std::int32_t value) {
  if (!param || !control || !playerGroup) return;
  const Ref<PlayerModel> player = control->getPlayerModel(playerIndex);
  if (param->type == 10) {
    player->increaseHp(value);
    playerGroup->getPlayerUI(playerIndex)->onHealed(value);
  } else if (param->type == 20 || param->type == 21) {
    player->addSkillPoint(value);
    if (playerIndex == control->getMyPlayerIndex()) updateSkillConditions();
  }
}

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

void QuestUILayer::rotateEnemies(std::int32_t frontIndex, std::int32_t rotationTime) {
  if (enemyGroup) enemyGroup->rotateEnemies(frontIndex, rotationTime);
}
void QuestUILayer::stopEnemyRotation() {
  if (enemyGroup) enemyGroup->stopTimer();
}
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
void QuestUILayer::showQuestStart() {
  if (questNotice) questNotice->showQuestStart();
}

void QuestUILayer::showQuestFinish(bool win, Action callback) {
  if (questNotice) return questNotice->showQuestFinish(win, std::move(callback));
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
void QuestUILayer::showFocusOverlay(const Ref<DisplayObject>& maskObject) {
  focusOverlay->setMaskObject(maskObject);
  focusOverlay->show();
}
void QuestUILayer::hideFocusOverlay() {
  focusOverlay->hide();
}
void QuestUILayer::setTouchableTrigger(Action) {}

void QuestUILayer::onDispose() {
  removeEnterFrame();
  if (playerGroup) playerGroup->dispose();
  if (enemyGroup) enemyGroup->dispose();
  if (questNotice) questNotice->dispose();
  if (tutorialUI) tutorialUI->dispose();
  if (focusOverlay) focusOverlay->dispose();
  if (judgeUI) judgeUI->dispose();
  currentPhaseSprite = nullptr;
  control = nullptr;
  statusEffectTextures = {};
  Sprite::onDispose();
}

}  // namespace vyx
