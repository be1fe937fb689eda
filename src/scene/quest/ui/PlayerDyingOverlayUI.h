#pragma once

#include "scene/quest/QuestUIBase.h"

namespace vyx {

/// The red frame round the screen that pulses while the own player's hit points are low: the lower, the faster and
/// the brighter.
class PlayerDyingOverlayUI : public QuestUIBase {
public:
  static constexpr double CAUTION_HP_PERCENT = 0.3;
  static constexpr std::uint32_t CAUTION_COLOR = 0xFF0000;

  PlayerDyingOverlayUI(Ref<Sprite> display, QuestSceneControl* control);

  /// Starts the pulse for this fraction of the hit points, or restarts it through the frame's fade-out.
  void show(double percent);
  void hide();
  bool isShown() const { return shown; }

  /// The seconds of one pulse and its strongest alpha.
  static double pulseTime(double percent);
  static double pulseAlpha(double percent);

private:
  void fitToScreen();
  void startPulse(double percent);

  Ref<DisplayObject> frame;
  bool shown = false;
};

}  // namespace vyx
