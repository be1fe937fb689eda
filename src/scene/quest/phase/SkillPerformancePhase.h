#pragma once

#include "protocol/Value.h"
#include "scene/quest/Phase.h"

namespace vyx {

struct SkillDef;

/// Deals a performed skill's hits or heals to the battle, then hands the battle back to the phase that the skill
/// interrupted. It runs as the overlay: the scene starts it without making it current.
class SkillPerformancePhase : public Phase {
public:
  explicit SkillPerformancePhase(QuestSceneControl& control) : Phase(control) {}

  /// [owner, skill index, results, by enemy, restore or an empty `PhaseArgs`]; a restore is the phase followed by
  /// its own arguments.
  void start(const QuestSceneControl::PhaseArgs& args) override;
  void finish() override;

  /// The sum of a skill's results, as its large number shows it.
  static std::int32_t totalOf(const SkillDef& skill, const Value& results);
  static bool isAttack(const SkillDef& skill);
  static bool isHeal(const SkillDef& skill);

private:
  void startSkillPerformance();
  void performNormalSkillGiveResult(bool skipCollaboQuizByEnemy);
  void performRepeatSkillAttackGiveResult(std::int32_t record);
  void giveAttackRecord(const Value& record, std::int32_t attacker, bool skipCollaboQuizByEnemy);

  /// What one start was given. A step that waits on the clock keeps its own, since another skill may start the phase
  /// anew before the step comes, and the step still deals its own skill's results.
  struct Performance {
    std::int32_t ownerIndex = 0;
    Value result;
    Ref<SkillDef> skillDef;
    bool skillByEnemy = false;
    bool skipCollaboQuiz = false;
  };
  Performance current() const { return {ownerIndex, result, skillDef, skillByEnemy, skipCollaboQuiz}; }
  void resume(const Performance& performance);

  std::int32_t ownerIndex = 0;
  Value result;
  Ref<SkillDef> skillDef;
  bool skillByEnemy = false;
  bool skipCollaboQuiz = false;
  std::int32_t restorePhase = 0;
  QuestSceneControl::PhaseArgs params;
};

}  // namespace vyx
