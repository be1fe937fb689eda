/*
 * Keeps one enemy's attack circle and skill bar running. Starting a battle picks the bar that
 * suits the skill and sets both clocks from the enemy's remaining times. After that each frame's
 * elapsed time is scaled by the enemy's place, its status effects and the hurry-up stage before it
 * is added. A frame counts only with both a model and a control, so nothing advances before the
 * first battle starts or after disposal.
 */
#include "scene/quest/ui/EnemyAttackTimer.h"

#include <algorithm>
#include <cmath>

#include "data/master/GameSetting.h"
#include "layout/tween/TweenAnimator.h"
#include "runtime/JugglerEx.h"
#include "scene/quest/QuestSceneControl.h"

namespace vyx {
namespace {

/// A share of a time, cut to whole milliseconds.
std::int32_t scaled(std::int32_t millis, std::int32_t percent) {
  // The product is taken in 64 bits so that a long time cannot overflow before the division. 17 ms
  // at 50 percent gives 8.
  return static_cast<std::int32_t>(static_cast<std::int64_t>(millis) * percent / 100);
}

}  // namespace

EnemyAttackTimer::EnemyAttackTimer(QuestSceneControl* control, Ref<CircleGauge> circle,
                                   Ref<GeneralGauge> skillWithoutQuiz, Ref<GeneralGauge> skillWithQuiz)
    : control(control),
      circle(std::move(circle)),
      skillWithoutQuiz(std::move(skillWithoutQuiz)),
      skillWithQuiz(std::move(skillWithQuiz)) {
  // The parameters of the same names have been moved from by now, so `this->` is needed to reach
  // the members.
  for (const Ref<GeneralGauge>& gauge : {this->skillWithoutQuiz, this->skillWithQuiz}) gauge->setVisible(false);
}

void EnemyAttackTimer::startBattle(const Ref<EnemyModel>& enemy, bool front, double delay) {
  model = enemy;
  blockedTimer = -1;
  const Ref<BattleEnemyInfo>& info = enemy->getEnemyInfo();
  const Ref<RuleDef>& rule = GameSetting::rule();
  const std::int32_t base = std::max(info->attackInterval, info->attackRestTime);
  if (!front) delay = delay * rule->attackTimerPercentNotInFront / 100;
  // With a base of 10000 ms, a delay of 2 s and 50 percent for a side enemy, the delay counts as 1
  // s and the cycle is 9000 ms. A rest of 6000 then starts the circle 4000 ms in.
  attackTime = static_cast<std::int32_t>(base - delay * 1000);
  circle->setCycleTime(attackTime);
  circle->init();
  advanceCircle(std::clamp(base - info->attackRestTime, 0, base));

  const Ref<SkillDef>& skill = enemy->getSkillDef();
  skillGauge = skill && skill->skipCollaboQuiz ? skillWithoutQuiz : skillWithQuiz;
  skillGauge->setPercent(0);
  if (skill) {
    skillGauge->setVisible(true);
    TweenAnimator::startItself(skillGauge, "show");
    startSkillTimer();
    const double elapsed = info->skillInterval - info->skillRestTime + delay * 1000;
    elapsedGaugeTime = static_cast<std::uint32_t>(std::clamp(elapsed, 0.0, static_cast<double>(info->skillInterval)));
  }
}

void EnemyAttackTimer::startAttackTimer(std::int32_t time) {
  circle->finish();
  circle->setCycleTime(time);
  circle->init();
  attackTime = time;
}

void EnemyAttackTimer::startSkillTimer() {
  elapsedGaugeTime = 0;
  if (skillGauge) skillGauge->setPercent(0);
}

void EnemyAttackTimer::chargeAttackTimer(std::int32_t /*percent*/) {
  startAttackTimer(attackTime);
  if (!control || attackTime <= 0) return;
  // Whatever the cycle, the circle fills from empty within about 200 ms.
  const double interval = CHARGE_STEP * CHARGE_TIME / attackTime;
  // An attack time of 9000 ms gives an interval of 20 ms and 10 runs, whose steps of 900 add up to
  // the whole cycle.
  const auto runs = static_cast<int>(std::ceil(CHARGE_TIME / interval));
  control->getSceneJuggler().repeatCall(bind([this] {
                                          if (circle->percent() < 1) advanceCircle(CHARGE_STEP);
                                        }),
                                        interval / 1000, runs);
}

void EnemyAttackTimer::advanceCircle(double millis) {
  circle->advanceTime(millis);
  if (circle->percent() >= 1) circle->finish();
}

bool EnemyAttackTimer::standsStill() const {
  return control->isInCollaboQuizCountdown() || control->isInCollaboQuizPhase() || control->isInSkillMoviePhase() ||
         control->isWaitingForRestore() || control->isWaitingForCollaboQuiz() || model->hasStatusEffect(STATUS_BIND);
}

void EnemyAttackTimer::advance(std::int32_t elapsed, bool front) {
  if (!model || !control) return;
  if (blockedTimer > 0) {
    // A block uses up whole frames: with 10 ms left and a frame of 16, the other 6 are dropped and
    // the gauges move again from the next frame.
    blockedTimer -= elapsed;
    if (blockedTimer < 0) blockedTimer = -1;
    return;
  }
  if (standsStill()) return;
  const Ref<RuleDef>& rule = GameSetting::rule();
  const Ref<BattleEnemyInfo>& info = model->getEnemyInfo();
  if (skillGauge && skillGauge->percent() < 1 && info->skillInterval > 0) {
    std::int32_t step = elapsed;
    if (model->hasStatusEffect(STATUS_AFRAID)) {
      step = scaled(step, rule->skillTimerPercentStatusAfraid);
    } else if (model->hasStatusEffect(STATUS_ROUSE)) {
      step = scaled(step, rule->skillTimerPercentStatusRouse);
    }
    // The total is unsigned, so a negative step would wrap round to a huge time.
    elapsedGaugeTime += static_cast<std::uint32_t>(std::max(step, 0));
    skillGauge->setPercent(std::min(1.0, static_cast<double>(elapsedGaugeTime) / info->skillInterval));
  }
  if (!suspendAttackTimer && circle->percent() < 1) {
    std::int32_t step = elapsed;
    if (!front) step = scaled(step, rule->attackTimerPercentNotInFront);
    // The slowdowns multiply, each cut to whole milliseconds: 100 ms at 50 percent for a side
    // enemy and 50 for this status leaves 25.
    if (model->hasStatusEffect(STATUS_BLUNT)) step = scaled(step, rule->attackTimerPercentStatusBlunt);
    const std::int32_t stage = control->getHurryUpCount();
    if (stage >= 0) step = scaled(step, rule->hurryUpEnemyAttackIntervalPercent.getOr(stage, 100));
    advanceCircle(step);
  }
}

void EnemyAttackTimer::onDispose() {
  control = nullptr;
  model = nullptr;
  Object::onDispose();
}

}  // namespace vyx
