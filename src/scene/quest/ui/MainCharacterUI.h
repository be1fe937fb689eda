#pragma once

#include <map>
#include <optional>
#include <set>

#include "effects/skeleton/SkeletonUtil.h"
#include "scene/quest/ui/PanelUIBase.h"

namespace vyx {

class SkeletonModel;
class TypingTextField;

/// The speaker's window of the battle tutorial: placed at the centre, the top or the bottom, it types a line beside the
/// speaker's figure, whose mouth moves while the words come, and moves on at a touch or at the sentence's forced time.
/// A touch while it types shows the whole line first.
class MainCharacterUI : public PanelUIBase {
public:
  static constexpr double TYPING_SPEED = 36;
  /// What the speaking variant of an animation ends with.
  static constexpr std::string_view SPEAK_SUFFIX = "_speak_loop";

  MainCharacterUI(Ref<Sprite> display, QuestSceneControl* control, TutorialUI& player);

  /// The name of a figure that speaker shows; empty for one that the master data does not know.
  static std::string modelName(std::int32_t speaker);
  /// The moving-mouth animation of an animation, or of its moving-mouth variant: "idle" and "idle_speak_loop" both
  /// give "idle_speak_loop".
  static std::string speakingName(std::string_view animation);

  void init() override;
  void preload(TutorialSteps& steps, const ProxySentenceParam& sentence) override;
  void setup() override;
  void initSentence(const Ref<ProxySentenceParam>& value) override;
  void cleanupSentence(TutorialSteps& steps) override;
  void setupSentence(TutorialSteps& steps) override;
  void startEventAfterSetup() override;
  void startSentence() override;
  void finishParagraph(TutorialSteps& steps) override;
  void onTouch(TouchEvent& event) override;

  const Ref<SkeletonModel>& getModel() const { return model_; }

protected:
  void onDispose() override;

private:
  TypingTextField& field() const;
  void clearTexts();
  void run(bool on);
  void onFrame();
  void endModel();
  /// Hides the figure, lets it go and then calls `then`; at once when none shows.
  void dropModel(const Action& then);
  void showSpeaker(bool anew, const Action& done);
  void hideWindow(const Action& done);

  void startLipSync();
  void updateLipSync();
  void stopLipSync();
  void restartLipSync();
  void endLipSync();

  Ref<TypingTextField> text_;
  Ref<TypingTextField> text2_;
  Ref<DisplayObject> arrow_;
  Ref<SkeletonModel> model_;
  std::map<std::int32_t, SkeletonResource> skeletons_;
  std::set<std::int32_t> asked_;
  /// The characters after which the mouth rests.
  std::string quietWords_;
  /// The animation that the figure had before it began to speak; none while the mouth is left alone.
  std::optional<std::string> silentAnimation_;
  bool speaking_ = false;
  std::int32_t lastLayout_ = 0;
  std::int32_t lastSpeaker_ = 0;
  bool shown_ = false;
  bool moved_ = false;
  bool running_ = false;
};

}  // namespace vyx
