#pragma once

#include <array>
#include <vector>

#include "platform/display/animation/Animatable.h"
#include "scene/quest/Phase.h"

namespace vyx {

class ColorTextField;
class ContainerButton;
class GeneralGauge;
struct QuizData;

/// The question of a turn: typed out under its countdown, with four options of which the player taps one.
class QuizAnswerPhase : public Phase, public Animatable {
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

  /// The countdown and the typing, on the scene's clock.
  void advanceTime(double seconds) override;

  const Ref<QuizData>& getQuiz() const { return quiz; }
  /// Tenths of a second left, as the timer shows them.
  std::int32_t getRemainingTenths() const;
  bool isOptionEnabled(std::int32_t index) const;

protected:
  void onDispose() override;

private:
  struct Option {
    Ref<Sprite> element;
    Ref<ContainerButton> button;
    Ref<ColorTextField> text;
    Ref<DisplayObject> incorrect;
    Ref<DisplayObject> answer;
  };

  void onBuilt(const Ref<BuiltLayout>& layout);
  void setOptionEnabled(std::int32_t index, bool enabled);
  void stopTimer();
  void showTimer();
  void onAnswered(std::int32_t index, std::int32_t consecutive, std::int32_t judge, std::int32_t charaId,
                  std::int32_t correctIndex);
  void onJudged(std::int32_t index, std::int32_t consecutive, std::int32_t judge, std::int32_t charaId,
                std::int32_t correctIndex);
  void onTimeOver(const Ref<Packet>& packet);

  Ref<QuizData> quiz;
  Ref<Sprite> questionGroup;
  Ref<ColorTextField> questionText;
  Ref<ColorTextField> genreText;
  Ref<ColorTextField> timerText;
  Ref<GeneralGauge> timeGauge;
  std::array<Option, NUM_OPTIONS> options;

  /// Seconds; the countdown and the typing begin once `startDelay` has passed.
  double limit = 0;
  double remaining = 0;
  double startDelay = 0;
  bool counting = false;
  double typed = 0;
  double textSpeed = 0;
  /// Where each character of the question ends, in bytes.
  std::vector<std::size_t> characterEnds;
  std::size_t shownCharacters = 0;
  std::int32_t shownTenths = -1;
};

}  // namespace vyx
