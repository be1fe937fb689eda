#pragma once

#include <vector>

#include "platform/display/animation/DelayedCall.h"
#include "scene/quest/QuestUIBase.h"

namespace vyx {

/// The big 3-2-1 with its sounds: before an enemy's party quiz, over the panel of a player whose party skill starts,
/// and once in the last seconds of a party quiz.
class CollaboQuizCountdownTimer : public QuestUIBase {
public:
  static constexpr double OTHER_PLAYER_SCALE = 0.65;
  static constexpr double OTHER_PLAYER_RISE = 100;

  CollaboQuizCountdownTimer(Ref<Sprite> display, QuestSceneControl* control);

  /// `ownerPosition` is not used.
  void startCountdownTimer(bool isPlayer, std::int32_t ownerPosition, std::int32_t ownerIndex);
  /// Once until the next `finish`, however often it is asked.
  void startTimeupCountdownTimer();
  void finish();

  const Ref<Sprite>& getSprite() const { return sprite; }

protected:
  void onDispose() override;

private:
  void startSounds();
  void soundStep();
  void dropSoundCall();
  /// While it counts to a quiz, the numbers and hit effects that would cross its digits wait unseen.
  void clearItsArea();
  void showWhatItHid();

  Ref<Sprite> sprite;
  Point home;
  bool timeupPlayed = false;
  double soundStart = 0;
  Ref<DelayedCall> soundCall;
  std::vector<Weak<DisplayObject>> hidden;
};

}  // namespace vyx
