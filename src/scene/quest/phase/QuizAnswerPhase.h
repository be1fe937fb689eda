#pragma once

#include <array>

#include "scene/quest/Phase.h"

namespace vyx {

class QuizOptionUI;
class QuizQuestionUI;
struct QuizData;

/// The question of a turn: typed out under its countdown, with four options of which the player taps one.
class QuizAnswerPhase : public Phase {
public:
  static constexpr std::string_view LAYOUT_NAME = "QuizAnswerLayout";
  static constexpr int NUM_OPTIONS = 4;

  explicit QuizAnswerPhase(QuestSceneControl& control);

  void setupForTask(const Ref<TaskQueue>& queue) override;
  /// [delay in ms, quiz, incorrect options or none].
  void start(const QuestSceneControl::PhaseArgs& args) override;
  void finish() override;
  /// As a tap on the option would; for the watched player's answers.
  void selectAnswer(std::int32_t index);

  const Ref<QuizData>& getQuiz() const { return quiz; }
  bool isOptionEnabled(std::int32_t index) const;

protected:
  void onDispose() override;

private:
  void onBuilt(const Ref<BuiltLayout>& layout);
  void onAnswered(std::int32_t index, std::int32_t consecutive, std::int32_t judge, std::int32_t charaId,
                  std::int32_t correctIndex);
  void onJudged(std::int32_t index, std::int32_t consecutive, std::int32_t judge, std::int32_t charaId,
                std::int32_t correctIndex);
  /// Once the judge has been shown: the own character's attack or hurt, then the next turn.
  void playAttack(bool correct, double charge, double delay);
  void onTimeOver(const Ref<Packet>& packet);
  void releaseFont();

  Ref<QuizData> quiz;
  Ref<QuizQuestionUI> quizQuestion;
  std::array<Ref<QuizOptionUI>, NUM_OPTIONS> quizOptions;
  bool fontHeld = false;
};

}  // namespace vyx
