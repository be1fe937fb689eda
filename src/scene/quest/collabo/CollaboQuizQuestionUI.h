#pragma once

#include "scene/quest/ui/QuizQuestionUI.h"

namespace vyx {

class MaskedTextField;

/// The question of a quiz that the whole party plays: typed in, revealed character by character, or shown whole.
class CollaboQuizQuestionUI : public QuizQuestionUI {
public:
  /// The question stands whole, and the countdown starts at once.
  static constexpr std::int32_t TYPE_NONE = -1;
  static constexpr std::int32_t TYPE_TYPING = 0;
  /// Every character starts hidden until it is shown.
  static constexpr std::int32_t TYPE_MASKED = 1;

  CollaboQuizQuestionUI(Ref<Sprite> display, QuestSceneControl* control, std::int32_t type);

  void setQuestion(const QuizData& quiz);
  Ref<PartialBitmapFont> createAndRegisterBitmaptFont(std::string_view charSet);
  void showCharAt(std::int32_t index);
  void showCharAll();
  void hideCharAll();
  /// On the canvas, about the middle of that character or the next one drawn.
  Point getCharCoordGlobal(std::int32_t index) const;
  /// Milliseconds for the limit and the start's delay; characters a second (negative: the rule's) and seconds.
  void start(std::int32_t timeLimit, std::int32_t delayTime, double textSpeed = -1, double delay = 0.6);

  std::int32_t getType() const { return type; }
  const Ref<MaskedTextField>& getMaskedTextField() const { return maskedTextField; }

protected:
  void onDispose() override;

private:
  std::int32_t type;
  Ref<MaskedTextField> maskedTextField;
};

}  // namespace vyx
