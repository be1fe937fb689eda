#pragma once

#include "scene/quest/QuestUIBase.h"

namespace vyx {

class ColorTextField;
class ContainerButton;

/// The skill button of the status bar: how many of the own skills are charged, the skill point as it counts up or
/// down, the cooldown's seconds, and which look applies. It opens and closes the skill list, and a touched row sends
/// the use of its skill.
class SkillButtonGroupUI : public QuestUIBase {
public:
  /// Sends of one use that the server may answer with a phase mismatch.
  static constexpr std::int32_t MAX_SENDS = 5;

  SkillButtonGroupUI(Ref<Sprite> display, QuestSceneControl* control);

  void setPossessionSkillInfo(std::int32_t chargedSkillNum, std::int32_t possessionSkillNum);
  void setSkillPoint(std::int32_t point);
  /// Counts the shown point to `point` step by step, then calls back.
  void countSkillPointAnime(std::int32_t point, Action callback);
  /// Whole seconds.
  void startSkillCooldownTimer(std::int32_t time);
  void showCooldownUI();
  void finishSkillCooldownTimer();
  void setSkillCooldownTimerValue(std::int32_t time);
  void startSkillChanceTween();
  void startSkillListTween();
  void hideSkillList();
  /// The handler of the list's rows.
  void onSkillTriggered(std::int32_t skillIndex);
  /// From the start of a cooldown to its end.
  bool isInSkillCooldown() const { return inCooldown; }
  /// A party skill's countdown holds the button: it opens no list meanwhile, so it is drawn disabled. An open list
  /// still closes from it.
  void setHeldByCountdown(bool held);

protected:
  void onDispose() override;

private:
  void onTriggered();
  void countStep(std::vector<std::int32_t> steps, std::size_t at, Action callback);
  void sendUseSkill(std::int32_t skillIndex, std::int32_t sends);
  void popSkillPoint(std::int32_t value);
  void showHeld();

  Ref<ContainerButton> button;
  Ref<Sprite> bookMarkGroup;
  Ref<ColorTextField> number;
  Ref<ColorTextField> denom;
  Ref<Sprite> skillPointGroup;
  Ref<ColorTextField> skillPointText;
  Ref<Sprite> skillDisabledGroup;
  Ref<ColorTextField> coolDownTime;
  Ref<DisplayObject> skillListLabel;
  Ref<DisplayObject> skillChanceLabel;
  Ref<DisplayObject> listClose;
  std::int32_t lastSkillPoint = -1;
  bool inCooldown = false;
  bool heldByCountdown = false;
  /// A row's skill is on its way: from the first send until the server refuses it or the skill's dialog opens. Rows
  /// tapped meanwhile are let be, or the server would hold the last skill tapped while the dialog shows the first.
  bool requesting = false;
};

}  // namespace vyx
