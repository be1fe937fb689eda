#pragma once

#include "scene/quest/QuestUIBase.h"

namespace vyx {

class ColorTextField;
class Image;
struct QuizData;

/// The big judgements of a quiz answer in the middle of the screen: correct with the chain and the answer's bonus,
/// incorrect, time up, and a cooperative quiz's success or failure. Each group hides itself once its end tweens are
/// over.
class JudgeUI : public QuestUIBase {
public:
  JudgeUI(Ref<Sprite> display, QuestSceneControl* control);

  /// Seconds; a negative time is the rule's.
  void showCorrect(double time, std::int32_t consecutive, const QuizData& quiz, bool autoHide = true);
  void showIncorrect(double time, bool autoHide = true);
  void showTimeup(double time);
  void showCollaboSuccess(double time, std::int32_t correctNum);
  void showCollaboFailure(double time);
  void hideCorrect();
  void hideIncorrect();
  /// All at once, with every tween at its end.
  void hideJudge();

protected:
  void onDispose() override;

private:
  void fillBonus(const QuizData& quiz);
  void play(const Ref<Sprite>& group, double time, bool autoHide);
  void end(const Ref<Sprite>& group);

  Ref<Sprite> correctGroup;
  Ref<DisplayObject> chain;
  Ref<ColorTextField> chainNum;
  Ref<Image> statusIcon;
  Ref<ColorTextField> label;
  Ref<ColorTextField> point;
  Ref<DisplayObject> damageUp;
  Ref<DisplayObject> heal;
  Ref<Sprite> incorrectGroup;
  Ref<Sprite> timeupGroup;
  Ref<Sprite> collaboSuccess;
  Ref<Sprite> collaboFailure;
  Ref<Sprite> playerNumSprite;
  Ref<ColorTextField> playerNum;
};

}  // namespace vyx
