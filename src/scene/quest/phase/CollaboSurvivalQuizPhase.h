/*
 * Declares the survival quiz phase, which tracks drop-outs twice: by seat for the panels and in
 * one flag for the local player's taps. The packet handlers change this state, the public queries
 * read it, and start resets it for each series.
 */
#pragma once

#include <array>

#include "scene/quest/phase/CollaboQuizPhase.h"

namespace vyx {

class ColorTextField;

/// A series of four-option questions; a player who misses one drops out, and the server ends the series.
class CollaboSurvivalQuizPhase : public CollaboQuizPhase {
public:
  static constexpr std::int32_t NUM_OPTIONS = 4;
  static constexpr std::int32_t NUM_PLAYERS = 4;

  explicit CollaboSurvivalQuizPhase(QuestSceneControl& control);

  void setupForTask(const Ref<TaskQueue>& queue) override;
  void onBuilt(const Ref<BuiltLayout>& layout);
  void start(const QuestSceneControl::PhaseArgs& args) override;
  void collaboAnswered(std::int32_t index) override;
  void gotPacketQuizAnswer(const Ref<Packet>& packet) override;
  void processPacketQuizNext(const Ref<Packet>& packet);

  bool isDropOut() const { return dropOut; }
  bool isPlayerDropOut(std::int32_t playerIndex) const;
  std::int32_t getCurrentQuestionIndex() const { return currentQuestionIndex; }
  bool isFilterShown() const;

protected:
  void initPacketHandlers() override;
  void onOptionTapped(std::int32_t index) override;
  void prepareResult(std::int32_t code) override;
  void onDispose() override;

private:
  void onAnswered(const Ref<Packet>& packet);
  void onQuestionFinish(const Ref<Packet>& packet);
  void onQuestionTimeover(const Ref<Packet>& packet);
  void onSeriesEnd(const Ref<Packet>& packet);
  // A negative correct option means that none is revealed.
  void answerStep(const IntList& results, std::int32_t correctOption);
  void revealCorrect(std::int32_t correctOption);
  void showMark(std::int32_t playerIndex, std::int32_t option);
  std::int32_t numQuestions() const;

  // Set when the local player drops out; taps are then ignored until the next start.
  bool dropOut = false;
  /// Who has dropped out of the current series, by player index.
  std::array<bool, NUM_PLAYERS> droppedOut{};
  // Counts from 1 once start has shown a question and goes up with each next one.
  std::int32_t currentQuestionIndex = 0;
  Ref<ColorTextField> currentTextField;
  Ref<ColorTextField> targetTextField;
  // Shown when the local player drops out before the last question.
  Ref<DisplayObject> filter;
};

}  // namespace vyx
