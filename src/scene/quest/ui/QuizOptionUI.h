#pragma once

#include <optional>

#include "scene/quest/QuestUIBase.h"

namespace vyx {

class ColorTextField;
class ContainerButton;
class DisplayObject;
class PartialBitmapFont;
class QuizOptionSheet;

/// One answer option of a quiz turn. It reports a touch and otherwise plays what it is told. The cooperative quizzes'
/// options derive from it.
class QuizOptionUI : public QuestUIBase {
public:
  using Triggered = Callback<void(std::int32_t)>;

  QuizOptionUI(Ref<Sprite> display, QuestSceneControl* control, std::int32_t optionIndex, Triggered callback);

  void setText(std::string_view text);
  /// The question's font of this turn.
  void setSharedFont(const Ref<PartialBitmapFont>& font);
  /// Every option plays the tween of the chosen one's index.
  void moveAnswered(std::int32_t index);
  void buttonEnable();
  void buttonDisable();
  void moveIncorrect();
  void moveCorrect();
  void setVisibleAnswerImage(bool visible);

  std::int32_t getOptionIndex() const { return optionIndex; }
  bool isEnabled() const;

protected:
  void onDispose() override;
  /// After a change of what the button shows: a button drawn from a picture takes it again, or it would keep showing
  /// what it showed when the picture was taken.
  void retakePicture();

  Ref<ContainerButton> buttonSprite;
  Ref<ColorTextField> optionField;
  Ref<DisplayObject> disableImage;
  Ref<DisplayObject> answerImage;

private:
  void onTriggered();
  /// Takes the button's cached drawing again, in the sheet that the options share when it has room.
  void refreshDrawCache();

  std::int32_t optionIndex;
  Triggered callback;
  Ref<QuizOptionSheet> sheet;
  std::optional<int> sheetSlot;
};

}  // namespace vyx
