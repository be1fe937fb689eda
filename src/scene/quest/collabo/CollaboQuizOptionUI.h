#pragma once

#include <array>
#include <vector>

#include "scene/quest/ui/QuizOptionUI.h"

namespace vyx {

class MaskedTextField;

/// An option of a quiz that the whole party plays: its text can be hidden and revealed character by character, and
/// it shows a mark in the job's colour for each player who chose it.
class CollaboQuizOptionUI : public QuizOptionUI {
public:
  static constexpr int NUM_MARKS = 4;
  /// Where the newest mark stands, and how far each earlier one moves left.
  static constexpr double MARK_X = 560;
  static constexpr double MARK_SHIFT = 27;

  CollaboQuizOptionUI(Ref<Sprite> display, QuestSceneControl* control, std::int32_t optionIndex, Triggered callback);

  /// Every character starts hidden.
  void setText(std::string_view text);
  /// Both also take every player's mark off.
  void showCharAt(std::int32_t index);
  void showCharAll();
  void hideCharAll();
  Point getCharCoordGlobal(std::int32_t index) const;
  /// Plays a stamp layout's "play" on the button, then takes it off; nothing without one.
  void showTwoQuizAnswerResult(const Ref<Sprite>& stamp);
  void moveSelected();
  void resetAnswered();
  void showChoiceMark(std::int32_t playerIndex);
  void startNamedTween(std::string_view name) { startTween(name); }

  std::size_t getChosenMarkCount() const { return chosenMarks.size(); }
  const Ref<MaskedTextField>& getMaskedOptionField() const { return maskedOptionField; }

protected:
  void onDispose() override;

private:
  void resetMarks();

  Ref<MaskedTextField> maskedOptionField;
  std::array<Ref<DisplayObject>, NUM_MARKS> choiceMarks;
  std::vector<Ref<DisplayObject>> chosenMarks;
};

}  // namespace vyx
