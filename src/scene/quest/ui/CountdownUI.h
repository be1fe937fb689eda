#pragma once

#include "platform/display/animation/DelayedCall.h"
#include "scene/quest/QuestUIBase.h"

namespace vyx {

class ColorTextField;

/// The balloon over a panel that counts down, one second a step, before a cooperative skill starts.
class CountdownUI : public QuestUIBase {
public:
  CountdownUI(Ref<Sprite> display, QuestSceneControl* control, bool isEnemy = false);

  /// Shows the balloon in the job's look and counts the rule's countdown time down from its whole seconds.
  void setupAndPlayCountdown(std::int32_t job);
  void startCountdown();
  /// The balloon closes, and leaves its container once it has.
  void finishCountdown();
  const Ref<Sprite>& getCountdownSprite() const { return sprite; }
  std::int32_t getCount() const { return count; }

protected:
  void onDispose() override;

private:
  void step();
  void dropCall();

  Ref<Sprite> sprite;
  Ref<ColorTextField> num;
  bool isEnemy;
  std::int32_t count = 0;
  Ref<DelayedCall> call;
};

}  // namespace vyx
