#pragma once

#include "scene/quest/ui/PanelUIBase.h"

namespace vyx {

class TypingTextField;

/// The speaker's window of the battle tutorial: placed at the centre, the top or the bottom, it types a line and moves
/// on at a touch or at the sentence's forced time. A touch while it types shows the whole line first.
class MainCharacterUI : public PanelUIBase {
public:
  static constexpr double TYPING_SPEED = 36;

  MainCharacterUI(Ref<Sprite> display, QuestSceneControl* control, TutorialUI& player);

  void init() override;
  void setup() override;
  void initSentence(const Ref<ProxySentenceParam>& value) override;
  void cleanupSentence(TutorialSteps& steps) override;
  void setupSentence(TutorialSteps& steps) override;
  void startSentence() override;
  void finishParagraph(TutorialSteps& steps) override;
  void onTouch(TouchEvent& event) override;

protected:
  void onDispose() override;

private:
  TypingTextField& field() const;
  void clearTexts();
  void run(bool on);
  void onFrame();

  Ref<TypingTextField> text_;
  Ref<TypingTextField> text2_;
  Ref<DisplayObject> arrow_;
  std::int32_t lastLayout_ = 0;
  std::int32_t lastSpeaker_ = 0;
  bool shown_ = false;
  bool moved_ = false;
  bool running_ = false;
};

}  // namespace vyx
