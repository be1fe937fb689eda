#pragma once

#include "scene/quest/Phase.h"

namespace vyx {

class ColorTextField;
class ContainerButton;
struct SkillDef;

/// After the server has taken a skill's use: the skill shown, its target chosen as its mask allows, and the choice
/// confirmed or withdrawn.
class SkillTargetChoicePhase : public Phase {
public:
  static constexpr std::string_view LAYOUT_NAME = "SkillCheckLayout";
  /// The target of a skill that has no single one.
  static constexpr std::int32_t NO_SINGLE_TARGET = 99;

  explicit SkillTargetChoicePhase(QuestSceneControl& control);

  void setupForTask(const Ref<TaskQueue>& queue) override;
  /// [skill, skill index].
  void start(const QuestSceneControl::PhaseArgs& args) override;
  void finish() override;
  /// For the rest of the battle.
  void disableCancelButton();

  std::int32_t getCurrentTargetIndex() const { return currentTargetIndex; }
  /// The target mask as a chance-quiz skill of a book that does not fit the deck's job narrows it.
  static std::int32_t checkChanceQuizSkillTarget(std::int32_t mask, bool halfTargets);
  /// The power line of a skill book: empty at 100 %.
  static std::string powerText(std::int32_t percent);

  void enemyTriggered(std::int32_t enemyIndex);
  void playerTriggered(std::int32_t playerIndex);
  void challengeTriggerd();
  void cancelTriggerd();

private:
  void onBuilt(const Ref<BuiltLayout>& layout);
  void setSkillInfo();
  void changeUIMode();
  std::int32_t targetMask() const;
  void setButtonsEnabled(bool enabled);

  Ref<SkillDef> currentSkilldef;
  std::int32_t currentSkillIndex = 0;
  std::int32_t currentTargetIndex = NO_SINGLE_TARGET;
  bool disabledCancelButton = false;
  Ref<Sprite> skillInfo;
  Ref<ContainerButton> cancelButton;
  Ref<ContainerButton> challengeButton;
};

}  // namespace vyx
