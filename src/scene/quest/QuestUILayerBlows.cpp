/*
 * Shows battle events on the layer by finding a panel or enemy from its index, starting its
 * animation or number and, for the main blows, heals and abilities, adding a log entry. The direct
 * blow and heal methods only display a value that they are given, while the chance quiz and
 * ability methods for players also change the player model before they refresh the panel. Delayed
 * steps run on the scene's juggler, so control or playerGroup is tested again in several of them.
 * A skit that is opened with notifyStartSkit is closed by notifyFinishedSkit in the step that ends
 * it. attackEnemy and refreshSkillPointsLater are shared by several of the notify methods.
 */
#include "scene/quest/QuestUILayer.h"

#include <utility>

#include "base/Logger.h"
#include "data/master/VyxUtil.h"
#include "effects/player/EffectPlayerManager.h"
#include "effects/player/EffectPlayerWrapper.h"
#include "engine/Engine.h"
#include "layout/tween/TweenAnimator.h"
#include "scene/quest/BattleVoiceManager.h"
#include "scene/quest/Phase.h"
#include "scene/quest/QuestProxy.h"
#include "scene/quest/model/EnemyModel.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/model/SkillBook.h"
#include "scene/quest/ui/BattleItemDialog.h"
#include "scene/quest/ui/BattleLogDialog.h"
#include "scene/quest/ui/CollaboPlayerGroupUI.h"
#include "scene/quest/ui/DamagePopup.h"
#include "scene/quest/ui/EnemyGroupUI.h"
#include "scene/quest/ui/FocusOverlaySprite.h"
#include "scene/quest/ui/HurryUpUI.h"
#include "scene/quest/ui/JudgeUI.h"
#include "scene/quest/ui/PlayerDyingOverlayUI.h"
#include "scene/quest/ui/PlayerGroupUI.h"
#include "scene/quest/ui/PlayerMyselfUI.h"
#include "scene/quest/ui/PopupBattleLogManager.h"
#include "scene/quest/ui/QuestNoticeUI.h"
#include "scene/quest/ui/QuizBackgroundUI.h"
#include "scene/quest/ui/SimpleMessageWindow.h"
#include "scene/quest/ui/StatusBarUI.h"
#include "scene/quest/ui/TimeAttackUI.h"
#include "scene/quest/ui/TouchableFieldUI.h"
#include "scene/quest/ui/TutorialUI.h"
#include "sound/SoundManager.h"

namespace vyx {
namespace {

// The wait between the start of the own player's fall and the callback that follows it.
constexpr double DIE_SKIT_TIME = 1.2;
// The wait before the quiz choice returns, counted from the call of processDieMyPlayer.
constexpr double DIE_RETURN_TIME = 1.5;
/// Another player's panel shows skill points that it gained this long after the event.
constexpr double OTHER_PANEL_REFRESH_TIME = 0.5;
/// The tutorial's point after an enemy's blow has landed on a player, and its wait.
constexpr std::int32_t ENEMY_HIT_HOOK = 8;
constexpr double ENEMY_HIT_HOOK_DELAY = 1;

}  // namespace

// What the battle's blows, heals, chance quizzes, abilities and falls look like on the layer: its panels, enemies,
// numbers and effects.

void QuestUILayer::processMyPlayerDieSkit(Action callback) {
  // With no scene there is no juggler to wait on, so the callback runs at once and a caller that
  // continues from it is not left hanging.
  if (!control) {
    if (callback) callback();
    return;
  }
  // The flag is set before the wait begins and stays set after the skit; processDieMyPlayer clears
  // it when the quiz choice comes back.
  control->setDecidedMyPlayerDie(true);
  setPhaseVisible(false);
  moveCenterPlayerAndEnemyUIWithQuizBg();
  // The delayed step captures the scene pointer and the callback instead of this, so it does not
  // read the layer's members when it runs.
  QuestSceneControl* scene = control;
  scene->notifyStartSkit();
  scene->getSceneJuggler().delayCall(bindStatic([scene, callback] {
                                       // The callback runs before the skit is reported as
                                       // finished, so whatever it starts directly still falls
                                       // inside the skit.
                                       if (callback) callback();
                                       scene->notifyFinishedSkit();
                                     }),
                                     DIE_SKIT_TIME);
}

// Ends the own player's fall: the skill list closes at once, and the panels, the phase and the
// flag follow after DIE_RETURN_TIME.
void QuestUILayer::processDieMyPlayer() {
  if (!control) return;
  hideSkillList();
  control->getSceneJuggler().delayCall(bind([this] {
                                         // The state is tested when the delay is over, not when it
                                         // starts. If a skill performance is running by then, the
                                         // whole return is skipped: the flag stays set, the panels
                                         // stay where they are and the phase is not changed.
                                         if (!control || control->isInSkillPerformancePhase()) return;
                                         control->setDecidedMyPlayerDie(false);
                                         moveDownPlayerAndEnemyUI();
                                         control->changePhase(Phase::PHASE_QUIZ_CHOICE);
                                         // The phase is shown last, after the change, so the quiz
                                         // choice is what becomes visible and not the phase before
                                         // it.
                                         setPhaseVisible(true);
                                       }),
                                       DIE_RETURN_TIME);
}

// Plays the own player's answer in two parts that share effectTime: a flight towards the figure,
// and the panel's reaction when that time is up. The flight is left out if the own figure is not
// on the stage, but the reaction is scheduled either way.
void QuestUILayer::playAttackPerformance(bool correct, double effectTime) {
  if (!control || !playerGroup) return;
  // The answer's power flies from the middle of the canvas into the own figure.
  if (const Ref<PlayerUI>& own = playerGroup->getMyPlayerUI(); own && own->getOriginDisplayObject()->stage()) {
    const Ref<EffectPlayer> flight =
        EffectPlayerManager::acquireEffectPlayer(correct ? "efx-attack_charge" : "efx-incorrectShoot");
    const Ref<Sprite>& figure = own->getOriginDisplayObject();
    // The bounds are taken in the figure's own coordinates, which need not begin at zero. With x =
    // -40 and width = 80 the centre is at 0, not at 40.
    const Rect bounds = figure->getBounds(figure.get());
    const Point end = Engine::getCoordGlobal(*figure, bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    const Point start{Engine::sceneWidth / 2.0, Engine::sceneHeight / 2.0};
    const DisplayObject& canvas = Engine::getSceneContainer();
    // Both ends go from the canvas through global coordinates into those of effectContainer,
    // because the flight becomes its child. Leaving out a step would misplace the effect as soon
    // as either container is moved or scaled.
    const Point from = effectContainer->globalToLocal(canvas.localToGlobal(start));
    const Point to = effectContainer->globalToLocal(canvas.localToGlobal(end));
    flight->setX(from.x);
    flight->setY(from.y);
    flight->init(effectContainer);
    flight->start();
    // The tween gets distances, not a target. From (100, 300) to (250, 120) it receives deltaX =
    // 150 and deltaY = -180.
    TweenAnimator::startTween(flight, correct ? "MOVE_CORRECT_EFFECT" : "MOVE_INCORRECT_EFFECT",
                              {{"deltaX", to.x - from.x}, {"deltaY", to.y - from.y}, {"time", effectTime}});
  }
  control->getSceneJuggler().delayCall(bind([this, correct] {
                                         const Ref<PlayerUI>& own = playerGroup->getMyPlayerUI();
                                         if (!correct) return own->playAttackedAnime();
                                         own->playAttackAnime();
                                         // Only a correct answer gets this far. A player who is
                                         // down also has the revival countdown refreshed, after
                                         // the attack animation has been started.
                                         if (own->getModel() && !own->getModel()->isAlive()) {
                                           own->onRevivalCountdownChanged();
                                         }
                                       }),
                                       effectTime);
}

// Only translates the critical flag into an effect type; attackEnemy does the rest.
void QuestUILayer::notifyGiveDamageToEnemy(std::int32_t playerIndex, std::int32_t enemyIndex, std::int32_t damage,
                                           bool critical) {
  attackEnemy(playerIndex, enemyIndex, damage,
              critical ? EnemyUI::DAMAGE_EFFECT_CRITICAL : EnemyUI::DAMAGE_EFFECT_NONE);
}

// Shows one player's hit on one enemy, for plain attacks and for chance quizzes of the attack
// type: lunge, damage on the enemy, the leader's voice, log entry. The damage is shown as given
// and is not calculated here.
void QuestUILayer::attackEnemy(std::int32_t playerIndex, std::int32_t enemyIndex, std::int32_t damage,
                               std::int32_t effectType) {
  if (!control) return;
  const Ref<EnemyUI> enemy = getEnemyUI(enemyIndex);
  // Both sides are checked before the attacker moves, so a missing enemy does not leave a lunge
  // without a hit.
  if (!enemy || !playerGroup) return;
  const Ref<PlayerUI> attacker = playerGroup->getPlayerUI(playerIndex);
  // A panel out of its normal state does not lunge, but the hit still lands.
  attacker->onAttack(enemyIndex, {});
  const Ref<PlayerModel>& player = attacker->getModel();
  const Ref<BookDef> book = player->getPlayerLeaderBookDef();
  // The look of the hit comes from the attacker's leader book; a player without one passes 0 as
  // the attack effect.
  enemy->onAttacked(damage, player->getPlayerJob(), effectType, book ? book->attackEffect : 0);
  if (BattleVoiceManager* voices = BattleVoiceManager::getInstance()) {
    voices->playLeaderVoice(*player, BookDef::BATTLE_SITUATION_ATTACK);
  }
  // The names go in the order attacker, target, damage. The entry for an enemy's blow uses the
  // same order under 0 instead of 1.
  pushBattleLog(1, {player->getPlayerName(), enemy->getModel()->getBookDef()->name, std::to_string(damage)});
}

// Shows an enemy's blow on a player. The skit opens at once, but damage, voice and log wait in one
// action that the enemy's attack animation receives, so the number belongs to the moment of the
// hit.
void QuestUILayer::notifyGiveDamageToPlayer(std::int32_t enemyIndex, std::int32_t playerIndex, std::int32_t damage,
                                            bool toAll, bool isSkill, std::int32_t ability) {
  if (!control || !playerGroup) return;
  const Ref<PlayerUI> panel = playerGroup->getPlayerUI(playerIndex);
  const Ref<EnemyUI> enemy = getEnemyUI(enemyIndex);
  QuestSceneControl* scene = control;
  scene->notifyStartSkit();
  // The action keeps its own references to the panel and the enemy and reaches the layer through
  // the scene, because it may run after this method has returned.
  const Action hit = bindStatic([scene, panel, enemy, damage, isSkill, ability] {
    // A panel that was disposed in the meantime shows nothing, yet the skit is still finished
    // below, so each start made here keeps its matching finish.
    if (!panel->isDisposed()) {
      BattleVoiceManager* voices = BattleVoiceManager::getInstance();
      if (voices && enemy && enemy->getModel()) {
        voices->playEnemyVoice(*enemy->getModel(), BookDef::BATTLE_SITUATION_ATTACK);
      }
      // An avoided blow shows the barrier alone: no damage, no log entry and no tutorial hook. The
      // enemy's voice has already been started by then.
      if (ability == AbilityParam::TYPE_DAMAED_AVOIDANCE) {
        panel->showBarrierEffect();
      } else {
        // The blow also lands without an enemy; it then has attack effect 0 and no log entry,
        // since there is no name to write.
        const Ref<BookDef> book = enemy ? enemy->getModel()->getBookDef() : nullptr;
        panel->onAttacked(damage, book ? book->attackEffect : 0, isSkill);
        if (book && panel->getModel()) {
          scene->getUILayer().pushBattleLog(0,
                                            {book->name, panel->getModel()->getPlayerName(), std::to_string(damage)});
        }
        scene->getProxy().delegate(ENEMY_HIT_HOOK, {}, ENEMY_HIT_HOOK_DELAY);
      }
    }
    scene->notifyFinishedSkit();
  });
  // Without an enemy no animation would run the action, and the skit opened above would stay open,
  // so it is run directly.
  if (!enemy) return hit();
  enemy->onAttack(playerIndex, toAll, hit);
}

void QuestUILayer::notifyPerformChanceQuizToEnemy(const Ref<ChanceQuizParam>& param, std::int32_t playerIndex,
                                                  std::int32_t enemyIndex, std::int32_t value,
                                                  std::int32_t damageEffectType) {
  // Only an attack shows; the other kinds change nothing on the enemy.
  if (param && param->type == SkillDef::CHANCEQUIZ_TYPE_ATTACK)
    attackEnemy(playerIndex, enemyIndex, value, damageEffectType);
}

void QuestUILayer::notifyGiveHealingToPlayer(std::int32_t healerIndex, std::int32_t healeeIndex, std::int32_t healingHp,
                                             bool skipEffect) {
  if (!playerGroup) return;
  const Ref<PlayerUI> healee = playerGroup->getPlayerUI(healeeIndex);
  // The healer's screen position goes along with the amount; without a scene it is 0.
  healee->onHealed(healingHp, control ? control->getPlayerPosition(healerIndex) : 0, skipEffect);
  // The own player thanks for a heal, its own too.
  BattleVoiceManager* voices = BattleVoiceManager::getInstance();
  // Only the own player's panel speaks; heals on the other players show without a voice.
  if (voices && control && healeeIndex == control->getMyPlayerIndex() && healee->getModel()) {
    voices->playLeaderVoice(*healee->getModel(), BookDef::BATTLE_SITUATION_BUFF);
  }
  // The healer comes first, then the healed player. Someone who heals himself therefore appears
  // twice in the entry.
  pushBattleLog(2, {playerGroup->getPlayerUI(healerIndex)->getModel()->getPlayerName(),
                    healee->getModel()->getPlayerName(), std::to_string(healingHp)});
}

void QuestUILayer::notifyGiveHealingToEnemy(std::int32_t healeeIndex, std::int32_t healingHp, bool skipEffect) {
  const Ref<EnemyUI> enemy = getEnemyUI(healeeIndex);
  if (!enemy) return;
  enemy->onHealed(healingHp, skipEffect);
  pushBattleLog(3, {enemy->getModel()->getBookDef()->name, std::to_string(healingHp)});
}

// A loss of HP without an attacker: the number shows, but nobody lunges, speaks or enters the log.
// The -1 stands where a blow would pass the attack effect of a book.
void QuestUILayer::notifyLossHpToPlayer(std::int32_t playerIndex, std::int32_t damage) {
  if (playerGroup) playerGroup->getPlayerUI(playerIndex)->onAttacked(damage, -1);
}

void QuestUILayer::notifyLossHpToEnemy(std::int32_t enemyIndex, std::int32_t playerIndex, std::int32_t damage) {
  const Ref<EnemyUI> enemy = getEnemyUI(enemyIndex);
  if (!enemy || !control) return;
  // A negative player index means that no player caused the loss; the job is then 0 and no model
  // is looked up.
  const std::int32_t job = playerIndex >= 0 ? control->getPlayerModel(playerIndex)->getPlayerJob() : 0;
  enemy->onAttacked(damage, job, EnemyUI::DAMAGE_EFFECT_NONE, -1);
}

// The quiet form of a heal: no voice and no log entry, and the healer is not used.
void QuestUILayer::notifyGainHpToPlayer(std::int32_t /*healerIndex*/, std::int32_t healeeIndex,
                                        std::int32_t healingHp) {
  if (playerGroup) playerGroup->getPlayerUI(healeeIndex)->onHealed(healingHp);
}

void QuestUILayer::notifyGainHpToEnemy(std::int32_t healeeIndex, std::int32_t healingHp) {
  if (const Ref<EnemyUI> enemy = getEnemyUI(healeeIndex)) enemy->onHealed(healingHp);
}

void QuestUILayer::notifyGiveChanceQuizToPlayer(std::int32_t, std::int32_t) {}

// Unlike the direct heals, this applies the value to the player model itself and then updates the
// display. Type 10 adds HP, types 20 and 21 add skill points, and other types change nothing.
void QuestUILayer::notifyPerformChanceQuizToPlayer(const Ref<ChanceQuizParam>& param, std::int32_t /*fromIndex*/,
                                                   std::int32_t playerIndex, std::int32_t value) {
  if (!param || !control || !playerGroup) return;
  const Ref<PlayerModel> player = control->getPlayerModel(playerIndex);
  if (param->type == 10) {
    player->increaseHp(value);
    playerGroup->getPlayerUI(playerIndex)->onHealed(value);
  } else if (param->type == 20 || param->type == 21) {
    player->addSkillPoint(value);
    // The own player's skill list has to reflect the new points at once; another player's panel
    // follows after the delay.
    if (playerIndex == control->getMyPlayerIndex()) return updateSkillConditions();
    refreshSkillPointsLater(playerIndex);
  }
}

// Refreshes a panel some time after the model has received its points. Only the index is kept for
// the delayed step, and the panel is looked up again when it runs, provided the group still
// exists.
void QuestUILayer::refreshSkillPointsLater(std::int32_t playerIndex) {
  if (!control) return;
  control->getSceneJuggler().delayCall(bind([this, playerIndex] {
                                         if (playerGroup) playerGroup->getPlayerUI(playerIndex)->onSkillPointChanged();
                                       }),
                                       OTHER_PANEL_REFRESH_TIME);
}

// Shows the abilities that act at the start. Unlike notifyPerformAbility it changes no HP or skill
// points.
void QuestUILayer::notifyPerformAbilityAtStart(std::int32_t playerIndex, const WireList<IntList>& abilities) {
  if (!control || !playerGroup) return;
  const Ref<PlayerUI> panel = playerGroup->getPlayerUI(playerIndex);
  for (const IntList& ability : abilities) {
    // The first element of an entry is the ability's type. An empty entry reads as -1 and still
    // gets a log entry.
    const std::int32_t type = ability.getOr(0, -1);
    Logger::debug("notifyPerformAbilityAtStart type:{}", type);
    if (type == AbilityParam::TYPE_STATUS_SKILL_POWEER_UP || type == AbilityParam::TYPE_STATUS_SKILL_CHARGED) {
      panel->playEffect("efx-shield");
    }
    pushBattleLog(9, {panel->getModel()->getPlayerName(), VyxUtil::getAbilityNameText(type)});
  }
}

// Applies and shows the abilities in the order of the list. Each entry holds the type and then the
// value: a correct-answer heal of 50 adds 50 HP to the model, shows 50 on the panel and plays no
// flash.
void QuestUILayer::notifyPerformAbility(std::int32_t playerIndex, const WireList<IntList>& abilities) {
  if (!control || !playerGroup) return;
  const Ref<PlayerModel> player = control->getPlayerModel(playerIndex);
  const Ref<PlayerUI> panel = playerGroup->getPlayerUI(playerIndex);
  const bool own = playerIndex == control->getMyPlayerIndex();
  for (const IntList& ability : abilities) {
    const std::int32_t type = ability.getOr(0, -1);
    const std::int32_t value = ability.getOr(1);
    Logger::debug("QUEST_S_ABILITY_PERFORMED - notifyPerformAbility type:{}", type);
    // The shield is the default flash, and the two skill status types below replace it. At the
    // start it is the other way round: only those two types flash, and they use the shield.
    std::string_view effect = "efx-shield";
    if (type == AbilityParam::TYPE_CORRECT_HP_HEAL) {
      player->increaseHp(value);
      panel->onHealed(value);
    } else if (type == AbilityParam::TYPE_CORRECT_SP_BONUS || type == AbilityParam::TYPE_CORRECT_CHAIN_SP_BONUS) {
      player->addSkillPoint(value);
      if (own) {
        // For the own player both the skill list and the panel are updated immediately, with no
        // wait for refreshSkillPointsLater.
        updateSkillConditions();
        panel->onSkillPointChanged(true);
      } else {
        refreshSkillPointsLater(playerIndex);
      }
    } else if (type == AbilityParam::TYPE_STATUS_SKILL_POWEER_UP || type == AbilityParam::TYPE_STATUS_SKILL_CHARGED) {
      effect = "efx-revive";
    }
    // A heal shows as its number; every other ability flashes on the panel.
    if (type != AbilityParam::TYPE_CORRECT_HP_HEAL) panel->playEffect(std::string(effect));
    pushBattleLog(9, {player->getPlayerName(), VyxUtil::getAbilityNameText(type)});
  }
}

}  // namespace vyx
