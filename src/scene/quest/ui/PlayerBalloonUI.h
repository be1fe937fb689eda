#pragma once

#include "scene/quest/QuestUIBase.h"

namespace vyx {

class ColorTextField;

/// The balloons over a party member's panel: the shout of an attack and the dots of a player who is thinking.
class PlayerBalloonUI : public QuestUIBase {
public:
  explicit PlayerBalloonUI(Ref<Sprite> display, QuestSceneControl* control = nullptr);

  /// The shout takes the colour of the player's screen position.
  void initBalloon(std::int32_t id, std::int32_t positionIndex);
  void playAttakBalloon();
  void showThinkingBalloon();
  void hideThinkingBalloon();

  bool isThinking() const { return thinking && thinking->visible() && !closing; }

private:
  Ref<Sprite> attack;
  Ref<ColorTextField> attackText;
  Ref<Sprite> thinking;
  bool closing = false;
};

}  // namespace vyx
