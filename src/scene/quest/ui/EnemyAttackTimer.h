#pragma once

#include "base/Object.h"
#include "scene/quest/model/EnemyModel.h"
#include "sorv/display/CircleGauge.h"
#include "sorv/display/GeneralGauge.h"

namespace vyx {

class QuestSceneControl;

/// An enemy's two running gauges: the circle that fills until its next attack and the bar that fills until its skill
/// is ready. The server decides both; these only show the time, slowed or held as the battle says. Milliseconds.
class EnemyAttackTimer : public Object {
public:
  static constexpr std::int32_t STATUS_BLUNT = 7;
  static constexpr std::int32_t STATUS_AFRAID = 8;
  static constexpr std::int32_t STATUS_ROUSE = 9;
  static constexpr std::int32_t STATUS_BIND = 12;
  static constexpr double CHARGE_TIME = 200;
  static constexpr double CHARGE_STEP = 900;

  /// `skillGauges` are the bars of a skill with and without a party quiz.
  EnemyAttackTimer(QuestSceneControl* control, Ref<CircleGauge> circle, Ref<GeneralGauge> skillWithoutQuiz,
                   Ref<GeneralGauge> skillWithQuiz);

  /// `front` tells whether the enemy stands in front; `delay` is in seconds.
  void startBattle(const Ref<EnemyModel>& model, bool front, double delay);
  void startAttackTimer(std::int32_t time);
  void startEnemyBlockTimer(std::int32_t time) { blockedTimer = time; }
  void startSkillTimer();
  void setEnabledSuspendAttackTimer(bool enabled) { suspendAttackTimer = enabled; }
  void chargeAttackTimer(std::int32_t percent);
  /// One frame of game time.
  void advance(std::int32_t elapsed, bool front);

  double attackRatio() const { return circle->percent(); }
  double skillRatio() const { return skillGauge ? skillGauge->percent() : 0; }
  std::int32_t getAttackTime() const { return attackTime; }
  const Ref<GeneralGauge>& getSkillGauge() const { return skillGauge; }
  const Ref<CircleGauge>& getCircle() const { return circle; }

protected:
  void onDispose() override;

private:
  void advanceCircle(double millis);
  bool standsStill() const;

  QuestSceneControl* control;
  Ref<EnemyModel> model;
  Ref<CircleGauge> circle;
  Ref<GeneralGauge> skillWithoutQuiz;
  Ref<GeneralGauge> skillWithQuiz;
  Ref<GeneralGauge> skillGauge;
  std::int32_t attackTime = 0;
  std::uint32_t elapsedGaugeTime = 0;
  std::int32_t blockedTimer = -1;
  bool suspendAttackTimer = false;
};

}  // namespace vyx
