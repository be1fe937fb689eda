#pragma once

#include "scene/quest/QuestUIBase.h"

namespace vyx {

class Image;
class TypingTextField;

/// The supporting character's reaction to a wrong answer: its picture, a typed line and its voice.
class CharaMessageUI : public QuestUIBase {
public:
  static constexpr double TYPING_SPEED = 20;
  static constexpr double VOICE_DELAY = 0.5;
  static constexpr double SHOW_TIME = 2.8;

  CharaMessageUI(Ref<Sprite> display, QuestSceneControl* control);

  /// `correct` is the correct option's index, -1 when none is told; the callback comes once all has loaded.
  void setup(std::int32_t charaId, std::int32_t correct, Action callback);
  void show();

  const std::string& getVoicePath() const { return voicePath; }

protected:
  void onDispose() override;

private:
  Ref<Sprite> group;
  Ref<Image> chara;
  Ref<Sprite> bubble;
  Ref<TypingTextField> text;
  std::string voicePath;
};

}  // namespace vyx
