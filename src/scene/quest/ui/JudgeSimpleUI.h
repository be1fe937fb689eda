#pragma once

#include "scene/quest/QuestUIBase.h"

namespace vyx {

/// The small correct, incorrect and drop-out marks of a party member's panel or party-quiz icon.
class JudgeSimpleUI : public QuestUIBase {
public:
  static constexpr double DEFAULT_TIME = 1.2;

  JudgeSimpleUI(Ref<Sprite> display, QuestSceneControl* control);

  void showCorrect(double time = DEFAULT_TIME);
  void showIncorrect(double time = DEFAULT_TIME, std::string_view closingTween = "finish");
  /// Stays until `hideDropout`.
  void showDropout();
  void hideDropout(double time = DEFAULT_TIME);

private:
  void show(const Ref<Sprite>& mark, double time, std::string closingTween);
  void close(const Ref<Sprite>& mark, double time, std::string closingTween);

  Ref<Sprite> correctGroup;
  Ref<Sprite> incorrectGroup;
};

}  // namespace vyx
