#pragma once

#include "scene/quest/phase/CollaboQuizPhase.h"

namespace vyx {

/// Every player answers the same four-option question once; the party succeeds when anyone is right.
class CollaboCommonQuestionPhase : public CollaboQuizPhase {
public:
  static constexpr std::int32_t NUM_OPTIONS = 4;
  /// Entries of the per-player results.
  static constexpr std::int32_t ENTRY_CORRECT = 1;
  static constexpr std::int32_t ENTRY_INCORRECT = 2;

  explicit CollaboCommonQuestionPhase(QuestSceneControl& control);

  void setupForTask(const Ref<TaskQueue>& queue) override;
  /// Binds the widgets of the built layout.
  void onBuilt(const Ref<BuiltLayout>& layout);
  void start(const QuestSceneControl::PhaseArgs& args) override;
  void finish() override;
  void collaboAnswered(std::int32_t index) override;
  void gotPacketQuizAnswer(const Ref<Packet>& packet) override;

  std::int32_t getAnswerOption() const { return answerOption; }

protected:
  /// The kind's own layout and question type; the speed answer differs in both.
  virtual std::string_view layoutName() const { return "CollaboCommonQuizLayout"; }
  virtual std::int32_t questionType() const;
  void initPacketHandlers() override;
  void onOptionTapped(std::int32_t index) override;

  virtual void onResult(const Ref<Packet>& packet);
  virtual void onTimeover(const Ref<Packet>& packet);
  void onAnswered(const Ref<Packet>& packet);
  /// `speed` leaves out the voices, the shield and the reveal, and records whether anyone is correct.
  void resultStep(const IntList& results, std::int32_t correctOption, double delay, bool speed);
  void revealCorrect(std::int32_t correctOption);

  std::int32_t answerOption = -1;
};

/// The common question with the question shown whole and the countdown running from the first moment.
class CollaboSpeedAnswerPhase : public CollaboCommonQuestionPhase {
public:
  explicit CollaboSpeedAnswerPhase(QuestSceneControl& control) : CollaboCommonQuestionPhase(control) {}

protected:
  std::string_view layoutName() const override { return "CollaboSpeedAnswerLayout"; }
  std::int32_t questionType() const override;
  void onOptionTapped(std::int32_t index) override;
  void onResult(const Ref<Packet>& packet) override;
  void onTimeover(const Ref<Packet>& packet) override;
};

}  // namespace vyx
