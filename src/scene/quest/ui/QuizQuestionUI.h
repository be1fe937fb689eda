#pragma once

#include <limits>

#include "platform/display/animation/DelayedCall.h"
#include "scene/quest/QuestUIBase.h"

namespace vyx {

class ColorTextField;
class DisplayObjectContainer;
class Image;
class PartialBitmapFont;
class TypingTextField;
struct QuizData;
struct QuizGenreDef;

/// The colour that a genre's questions wear: their parent genre's, for a sub-genre.
std::uint32_t genreColor(const QuizGenreDef& genre);
/// Tints the band under a genre's name, "genreBand" if the panel has one, in the genre's colour; hides it for none.
void tintGenreBand(const DisplayObjectContainer& panel, const QuizGenreDef* genre);

/// The question of a quiz turn: its text, typed in, its genre and difficulty, and the answer timer with its gauge. The
/// timer only shows the time: the server decides when it is over. The cooperative quizzes derive from it.
class QuizQuestionUI : public QuestUIBase {
public:
  QuizQuestionUI(Ref<Sprite> display, QuestSceneControl* control);

  void setQuestion(const QuizData& quiz);
  /// A font of exactly these characters in the question's style, which the question then uses. The caller shares it
  /// with the options and unregisters it when the question ends.
  Ref<PartialBitmapFont> createAndRegisterBitmaptFont(std::string_view charSet);
  /// Unregisters and frees the font of the question; nothing without one.
  void releaseBitmapFont();
  /// Hundredths of a second, and the timer's colours, in place of tenths.
  void setCountdownMode(bool on);
  /// Milliseconds for the limit and the packet's delay; characters a second (negative: the rule's) and seconds.
  void start(std::int32_t timeLimit, std::int32_t delayTime, double textSpeed = -1, double delay = 0.6);
  void startTyping(double textSpeed, double delay = 0.6);
  /// Stops the timer and shows the rest of the question at once.
  void stopTimer();
  void moveAnswered();

  Ref<TypingTextField> questionField;
  Ref<Sprite> difficultySprite;
  bool isCollaboQuiz = false;

  bool isTimerRunning() const { return static_cast<bool>(timerCall); }

protected:
  void onDispose() override;
  /// The total is in the mode's unit; the delay in milliseconds.
  void startTimer(std::int32_t time, std::int32_t delayTime);

private:
  double unitsPerSecond() const { return countdownMode ? 100 : 10; }
  std::int32_t remainingAt(double now) const;
  std::string timerText(std::int32_t remaining) const;
  void tick();
  void watchSuspension();
  void shrinkGauge(std::int32_t remaining, bool fromShare);
  void startText(double textSpeed);
  void removeTimer();

  Ref<PartialBitmapFont> questionFont;
  Ref<ColorTextField> genreField;
  Ref<ColorTextField> difficultyField;
  Ref<ColorTextField> timerField;
  Ref<Image> timeGauge;
  double gaugeScale = 1;
  double startTime = 0;
  std::int32_t total = 0;
  Ref<DelayedCall> timerCall;
  bool countdownMode = false;
  std::int32_t colorThreshold = 0;
  /// Carries over between questions; none before the first tick.
  std::int32_t previousRemaining = std::numeric_limits<std::int32_t>::min();
  bool suspended = false;
  double suspendStart = 0;
  double suspendedTime = 0;
  bool listening = false;
};

}  // namespace vyx
