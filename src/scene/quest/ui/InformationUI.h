#pragma once

#include "scene/quest/ui/PanelUIBase.h"

namespace vyx {

class TypingTextField;

/// The small balloon of the battle tutorial. It can hang at an offset from an element of the battle screen and follow
/// it. In auto mode the tutorial moves on as soon as its words start while they stay on screen; in touch mode it waits
/// for a touch. Locked, it outlives its paragraph; with a time-out it hides itself.
class InformationUI : public PanelUIBase {
public:
  static constexpr double TYPING_SPEED = 36;

  InformationUI(Ref<Sprite> display, QuestSceneControl* control, TutorialUI& player);

  void setup() override;
  void initSentence(const Ref<ProxySentenceParam>& value) override;
  void cleanupSentence(TutorialSteps& steps) override;
  void startEventAfterCleanup() override;
  void setupSentence(TutorialSteps& steps) override;
  void startSentence() override;
  void finishParagraph(TutorialSteps& steps) override;
  void finish() override;
  void onTouch(TouchEvent& event) override;

protected:
  void onDispose() override;

private:
  /// No words and no event: the balloon's state is dropped.
  bool isEmpty() const;
  void run(bool on);
  void onFrame();
  void follow();
  /// Moves the player on, once a sentence.
  void advance();
  void hide(const Action& then = {});

  Ref<TypingTextField> text_;
  Weak<DisplayObject> anchor_;
  Point anchorSeen_;
  bool shown_ = false;
  bool advanced_ = false;
  bool running_ = false;
};

}  // namespace vyx
