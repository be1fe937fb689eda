#pragma once

#include "scene/quest/result/ChoicePanel.h"

namespace vyx {

class ContainerButton;
class Image;
class PlayerModel;
struct ZoneDef;

/// The mark of one member on a vote button.
class ChoiceMark : public QuestUIBase {
public:
  ChoiceMark(Ref<Image> mark, QuestSceneControl& control);

  void show(std::int32_t playerIndex);
  void hide();
  void shift();
  void unshift();
  bool usable() const { return !playerModel; }
  bool equalsPlayer(std::int32_t playerIndex) const;
  /// -1 when free.
  std::int32_t playerIndex() const;

private:
  Ref<Image> mark;
  Ref<PlayerModel> playerModel;
  /// Where the layout put the mark, before any shift.
  double restX;
};

/// The vote on a chain battle: approve or oppose, each button with the marks of the members who chose it, newest
/// last; and the leave button.
class ConfirmationPanel : public ChoicePanel {
public:
  static constexpr int NUM_MARKS = 4;

  ConfirmationPanel(Ref<Sprite> sprite, QuestSceneControl& control, ResultPhase& phase,
                    ResultTouchField& touchableField, Action callback);

  void setup(const Ref<TaskQueue>& queue) override;
  void setButtonEnabled(bool enabled) override;
  /// A member has left: approving is over.
  void notice() override;
  /// The server's confirmation of the local member's choice.
  void processChoose(std::int32_t ret);
  void choose(std::int32_t playerIndex, std::int32_t opinion);
  std::int32_t getSelect() const { return select; }
  /// The player indexes of the marks on a button, oldest first.
  std::vector<std::int32_t> markedPlayers(bool approve) const;

protected:
  void onEnterFrame() override;
  void onDispose() override;

private:
  void onLeave();
  void send(std::int32_t opinion);
  void removeMark(std::vector<Ref<ChoiceMark>>& ordered, std::int32_t playerIndex);
  void addMark(std::vector<Ref<ChoiceMark>>& marks, std::vector<Ref<ChoiceMark>>& ordered, std::int32_t playerIndex);

  Ref<ContainerButton> leaveButton;
  Ref<ContainerButton> approveButton;
  Ref<ContainerButton> opposeButton;
  std::vector<Ref<ChoiceMark>> approveChoiceMarks;
  std::vector<Ref<ChoiceMark>> opposeChoiceMarks;
  std::vector<Ref<ChoiceMark>> orderedApproveChoiceMarks;
  std::vector<Ref<ChoiceMark>> orderedOpposeChoiceMarks;
  std::int32_t select = 0;
  bool chainBattleDisabled = false;
};

/// The check that the member stays with the party for another quest, and the leave button.
class CheckPanel : public ChoicePanel {
public:
  /// How far the leave button rises in a zone for one player, where the check is hidden.
  static constexpr double SOLO_LEAVE_RISE = 400;

  CheckPanel(Ref<Sprite> sprite, QuestSceneControl& control, ResultPhase& phase, ResultTouchField& touchableField,
             Action callback);

  void show() override;
  void setButtonEnabled(bool enabled) override;
  void processChoose();
  bool isChecked() const { return checked; }

protected:
  void onEnterFrame() override;

private:
  void onLeave();
  void onCheck();
  bool isSolo() const;

  Ref<Sprite> checkUnit;
  Ref<ContainerButton> checkButton;
  Ref<ContainerButton> leaveButton;
  bool checked = false;
  Ref<ZoneDef> zone;
};

}  // namespace vyx
