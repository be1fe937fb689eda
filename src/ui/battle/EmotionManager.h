#pragma once

#include <string>
#include <vector>

#include "platform/display/Sprite.h"

namespace vyx {

/// Shows stamps over players' widgets for about a second, in the container that its owner gives, and keeps the
/// widgets it has built for later stamps.
class EmotionManager : public Object {
public:
  /// The stamp's origin on the target's.
  static constexpr std::int32_t EMO_POS_DEFAULT = 0;
  /// At the target's x, 300 points above the bottom of the canvas.
  static constexpr std::int32_t EMO_POS_UNDER = 1;

  explicit EmotionManager(Ref<Sprite> parent);
  ~EmotionManager() override;

  /// `playerName`, when given, ends in one digit: the player's position, which picks the name's look.
  void playEmotion(std::int32_t emotionIndex, const Ref<DisplayObject>& target, std::int32_t posType = EMO_POS_DEFAULT,
                   const std::string& playerName = {});

  /// Every widget built so far, and how many of them show a stamp now.
  std::size_t poolSize() const { return emotions.size(); }
  std::size_t usedCount() const;

  struct Emotion;

protected:
  void onDispose() override;

private:
  void show(const Ref<Emotion>& emotion, std::int32_t emotionIndex, const Ref<DisplayObject>& target,
            std::int32_t posType, const std::string& playerName);

  Ref<Sprite> parent;
  std::vector<Ref<Emotion>> emotions;
};

}  // namespace vyx
