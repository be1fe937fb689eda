#pragma once

#include "scene/quest/QuestUIBase.h"

namespace vyx {

class ColorTextField;

/// A balloon with the skill's name over an enemy that uses a skill without a party quiz, for a moment and a half.
class SimpleSkillCutinUI : public QuestUIBase {
public:
  static constexpr double SHOW_TIME = 1.5;

  SimpleSkillCutinUI(Ref<Sprite> display, QuestSceneControl* control);

  void setupAndShowForEnemy(std::int32_t ownerEnemyIndex, Action callback = {});
  void finish();
  bool isShown() const { return displaySprite && displaySprite->visible() && displaySprite->parent(); }

protected:
  void onDispose() override;

private:
  Ref<DisplayObject> tail;
  Ref<ColorTextField> text;
  Action continuation;
};

}  // namespace vyx
