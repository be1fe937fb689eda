/*
 * Hands a skill's results to the scene control, target by target, then returns to the phase that
 * the skill interrupted. Start reads the arguments, locks the enemies' rotation and shows the
 * total; after a wait, startSkillPerformance deals the results out at once or blow by blow. A
 * skill with skipCollaboQuiz has neither the display nor the wait. Delayed steps carry a copy of
 * the performance and restore it through resume, because the fields belong to whichever start came
 * last. The static helpers also serve the skill movie, so both phases sort and sum skills alike.
 */
#include "scene/quest/phase/SkillPerformancePhase.h"

#include <algorithm>
#include <limits>

#include "base/Logger.h"
#include "data/master/GameSetting.h"
#include "protocol/records/BattleRecords.h"
#include "protocol/records/SkillRecords.h"
#include "runtime/JugglerEx.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/EnemyModel.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/model/SkillBook.h"
#include "scene/quest/ui/EnemyGroupUI.h"
#include "scene/quest/ui/PlayerGroupUI.h"
#include "scene/quest/ui/QuizBackgroundUI.h"

namespace vyx {
namespace {

// Seconds, counted from the start of the performance and not from its last blow.
constexpr double ROTATION_RELEASE_DELAY = 1;
constexpr double REPEAT_INTERVAL = 0.5;
constexpr std::int32_t EFFECT_SKILL_DAMAGE = 1;
constexpr std::int32_t EFFECT_HEAVY_DAMAGE = 3;
constexpr std::int32_t ABILITY_AFTER_SKILL = 6;

template <class T>
const T* argAt(const QuestSceneControl::PhaseArgs& args, std::size_t index) {
  return index < args.size() ? std::any_cast<T>(&args[index]) : nullptr;
}

// The master rule holds milliseconds and the juggler takes seconds: 1500 becomes 1.5.
double effectWait() {
  return GameSetting::rule()->skillEffectWaitTime * 0.001;
}

}  // namespace

bool SkillPerformancePhase::isAttack(const SkillDef& skill) {
  return skill.type == SkillDef::TYPE_ATTACK_NORMAL || skill.type == SkillDef::TYPE_ATTACK_EACH ||
         skill.type == SkillDef::TYPE_ATTACK_SEVERALLY;
}

bool SkillPerformancePhase::isHeal(const SkillDef& skill) {
  return skill.type == SkillDef::TYPE_HEAL || skill.type == SkillDef::TYPE_HEAL_EACH;
}

// An attack adds damage and heavy damage over all targets of all records; any other skill adds its
// plain integers. Results of the wrong shape give 0.
std::int32_t SkillPerformancePhase::totalOf(const SkillDef& skill, const Value& results) {
  // Summed wide: the battle server's numbers may add up past what 32 bits hold, and the display shows a number that
  // fits.
  std::int64_t total = 0;
  // Captures total by reference, so it clamps the sum as it stands when called: two hits of
  // 2,000,000,000 give 2,147,483,647 instead of wrapping to a negative number.
  const auto fitted = [&total] {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(total, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
  };
  if (isAttack(skill)) {
    if (!results.isObjectArray()) return 0;
    for (const Ref<SkillAttackResult>& record : results.records<SkillAttackResult>()) {
      if (!record) continue;
      for (std::int32_t e = 0; e < record->targetCount(); ++e) {
        const std::int64_t damage = record->damage.getOr(e, 0);
        const std::int64_t heavy = record->heavyDamage.getOr(e, 0);
        if (damage != 0 || heavy != 0) total += damage + heavy;
      }
    }
    return fitted();
  }
  if (!results.isInts()) return 0;
  for (const std::int32_t value : results.ints()) total += value;
  return fitted();
}

void SkillPerformancePhase::start(const QuestSceneControl::PhaseArgs& args) {
  const auto* owner = argAt<std::int32_t>(args, 0);
  const auto* skillIndex = argAt<std::int32_t>(args, 1);
  const auto* results = argAt<Value>(args, 2);
  const auto* byEnemy = argAt<bool>(args, 3);
  const auto* restore = argAt<QuestSceneControl::PhaseArgs>(args, 4);
  // The first four arguments are required, and nothing has been changed when one is missing. The
  // fifth, the phase to restore, may be absent.
  if (!owner || !skillIndex || !results || !byEnemy) {
    Logger::warn("SkillPerformancePhase started without its skill");
    return;
  }
  ownerIndex = *owner;
  result = *results;
  skillByEnemy = *byEnemy;
  // Cleared first, so that a start without a phase to restore does not send finish to that of an
  // earlier skill.
  restorePhase = 0;
  params.clear();
  // The nested list holds the phase number first and that phase's own arguments after it: [phase,
  // a, b] leaves a and b in params. The test for empty is needed by both front() and begin() + 1.
  if (restore && !restore->empty()) {
    if (const auto* phase = std::any_cast<std::int32_t>(&restore->front())) restorePhase = *phase;
    params.assign(restore->begin() + 1, restore->end());
  }
  skillDef = skillByEnemy ? control->getEnemyModel(ownerIndex)->getSkillDef()
                          : control->getPlayerModel(ownerIndex)->getSkillBook(*skillIndex)->getSkillDef();
  if (!skillDef) {
    Logger::warn("SkillPerformancePhase: the owner has no such skill");
    return;
  }
  skipCollaboQuiz = skillDef->skipCollaboQuiz;
  // The enemies keep their places until the skill's blows have landed.
  if (const Ref<EnemyGroupUI>& enemies = control->getUILayer().getEnemyGroup()) enemies->lockRotation();
  if (skipCollaboQuiz) {
    startSkillPerformance();
    return;
  }
  control->getUILayer().startSkillResult(totalOf(*skillDef, result), isHeal(*skillDef), skillDef);
  // The copy is taken now, before the wait, since another start may overwrite the fields in the
  // meantime.
  control->getSceneJuggler().delayCall(bind([this, performance = current()] {
                                         resume(performance);
                                         startSkillPerformance();
                                       }),
                                       effectWait());
}

// Puts back just what dealing out the results needs. restorePhase and params are left alone, so
// finish follows the latest start.
void SkillPerformancePhase::resume(const Performance& performance) {
  ownerIndex = performance.ownerIndex;
  result = performance.result;
  skillDef = performance.skillDef;
  skillByEnemy = performance.skillByEnemy;
  skipCollaboQuiz = performance.skipCollaboQuiz;
}

void SkillPerformancePhase::startSkillPerformance() {
  if (!control || !skillDef) return;
  // Local copies for the callbacks below, which run when the fields may already describe another
  // skill.
  const Ref<SkillDef> skill = skillDef;
  const std::int32_t owner = ownerIndex;
  const bool byEnemy = skillByEnemy;
  // Only an enemy's skipping skill takes this branch; a player's is dealt out like any other and
  // differs just in its timing.
  if (byEnemy && skipCollaboQuiz) {
    control->getUILayer().setupAndPlaySimpleSkillForEnemy(ownerIndex, {});
    performNormalSkillGiveResult(true);
  } else if (skill->attackRepeat > 1) {
    performRepeatSkillAttackGiveResult(0);
  } else {
    performNormalSkillGiveResult(false);
  }
  // Without a result display there is nothing to wait for, so the skill ends in the same call.
  if (skipCollaboQuiz) {
    control->finishSkillPerformance(owner, skill);
  } else {
    control->getSceneJuggler().delayCall(bind([this, owner, skill] { control->finishSkillPerformance(owner, skill); }),
                                         effectWait());
  }
  control->getSceneJuggler().delayCall(bind([this, owner, byEnemy] {
                                         QuestUILayer& ui = control->getUILayer();
                                         if (const Ref<EnemyGroupUI>& enemies = ui.getEnemyGroup()) {
                                           enemies->unlockRotation();
                                         }
                                         // Only a player's skill can set off the passive ability
                                         // that follows a skill. The notification takes a list of
                                         // abilities, so the single one is wrapped.
                                         if (!byEnemy) {
                                           const IntList ability =
                                               control->getPlayerModel(owner)->getPassiveAbility(ABILITY_AFTER_SKILL);
                                           if (ability.size() > 0) {
                                             WireList<IntList> abilities;
                                             abilities.push_back(ability);
                                             ui.notifyPerformAbility(owner, abilities);
                                           }
                                         }
                                         // An enemy's skill has used up the shields that correct answers raised.
                                         if (control->isSkillByEnemy()) {
                                           if (const Ref<PlayerGroupUI>& party = ui.getPlayerGroup()) {
                                             party->resetCorrectQuizShieldEffect();
                                           }
                                         }
                                       }),
                                       ROTATION_RELEASE_DELAY);
}

// The position in the record is the target's index, and a target with neither kind of damage is
// skipped. Positive normal damage decides both number and effect; otherwise the heavy damage is
// used, not below 0. Damage 0 with heavy 250 is thus dealt as 250 with EFFECT_HEAVY_DAMAGE.
void SkillPerformancePhase::giveAttackRecord(const Value& record, std::int32_t attacker, bool skipCollaboQuizByEnemy) {
  const Ref<SkillAttackResult> hits = record.isRecord() ? record.record<SkillAttackResult>() : nullptr;
  if (!hits) return;
  for (std::int32_t e = 0; e < hits->targetCount(); ++e) {
    const std::int32_t damage = hits->damage.getOr(e, 0);
    const std::int32_t heavy = hits->heavyDamage.getOr(e, 0);
    if (damage == 0 && heavy == 0) continue;
    const bool normal = damage > 0;
    control->processAttackSkill(skillByEnemy, attacker, e, normal ? damage : std::max(0, heavy), skipCollaboQuizByEnemy,
                                normal ? EFFECT_SKILL_DAMAGE : EFFECT_HEAVY_DAMAGE);
  }
}

// Deals out everything in one call. For an attack, the record's index is passed as the attacker,
// unlike in the repeated attack, where the records are successive blows of one owner.
void SkillPerformancePhase::performNormalSkillGiveResult(bool skipCollaboQuizByEnemy) {
  if (isAttack(*skillDef)) {
    if (!result.isObjectArray()) return;
    for (std::int32_t r = 0; r < result.size(); ++r) giveAttackRecord(result[r], r, skipCollaboQuizByEnemy);
    return;
  }
  if (!result.isInts()) return;
  const IntList values = result.ints();
  for (std::int32_t j = 0; j < values.size(); ++j) {
    // The position is the target and 0 means that the skill did not touch it. For a chance quiz
    // the value serves only as this mark and is not passed on.
    if (values[j] == 0) continue;
    if (isHeal(*skillDef)) {
      control->processHealingSkill(!skillByEnemy, ownerIndex, j, values[j], false);
    } else if (skillDef->type == SkillDef::TYPE_CHANCE_QUIZ) {
      control->processChanceQuiz(!skillByEnemy, ownerIndex, j);
    }
  }
}

// Deals one record and schedules the next, so three records land at 0, 0.5 and 1 second. The size
// test ends the chain and also covers an empty result.
void SkillPerformancePhase::performRepeatSkillAttackGiveResult(std::int32_t record) {
  if (!control || !result.isObjectArray() || record >= result.size()) return;
  giveAttackRecord(result[record], ownerIndex, false);
  if (record + 1 < result.size()) {
    // Each further record is one more blow of the same attack.
    control->getSceneJuggler().delayCall(bind([this, record, performance = current()] {
                                           resume(performance);
                                           performRepeatSkillAttackGiveResult(record + 1);
                                         }),
                                         REPEAT_INTERVAL);
  }
}

void SkillPerformancePhase::finish() {
  Phase::finish();
  control->setCollaboQuizResult(false);
  QuestUILayer& ui = control->getUILayer();
  ui.setPhaseVisible(true);
  // The own player's death goes before the phase to restore: the turn goes on with a new quiz
  // choice. The flag is cleared here so that it redirects only one finish.
  if (control->isDecidedMyPlayerDie()) {
    control->setDecidedMyPlayerDie(false);
    ui.moveDownPlayerAndEnemyUI();
    if (const Ref<QuizBackgroundUI>& background = ui.getQuizBackground()) background->startQuizBackground();
    control->changePhase(PHASE_QUIZ_CHOICE);
    return;
  }
  // Only the quiz answer gets its saved arguments back; other phases restart without any. With
  // restorePhase at 0 the phase is not changed here.
  if (restorePhase == PHASE_QUIZ_ANSWER) {
    ui.moveUpPlayerAndEnemyUI();
    control->changePhase(PHASE_QUIZ_ANSWER, params);
  } else if (restorePhase > 0) {
    ui.moveDownPlayerAndEnemyUI();
    control->changePhase(restorePhase);
  }
}

}  // namespace vyx
