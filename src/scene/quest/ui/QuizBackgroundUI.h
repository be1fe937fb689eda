#pragma once

#include "scene/quest/QuestUIBase.h"

namespace vyx {

/// The panel behind the quiz options. It stays up from one quiz phase to the next, and leaves only once the battle
/// has moved on to something else.
class QuizBackgroundUI : public QuestUIBase {
public:
  /// How long the hide waits for the next phase to have begun.
  static constexpr double HIDE_DELAY = 0.1;

  QuizBackgroundUI(Ref<Sprite> display, QuestSceneControl* control);

  void startQuizBackground();
  void showQuizBackground();
  void hideQuizBackground();
  /// To the middle of the screen, shown or not.
  void mvoeCenter();
  bool isShown() const { return shown; }

private:
  Ref<DisplayObject> quizBG;
  bool shown = false;
};

}  // namespace vyx
