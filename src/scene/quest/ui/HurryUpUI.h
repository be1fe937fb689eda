#pragma once

#include <string>

#include "platform/display/filter/ColorMatrixFilter.h"
#include "scene/quest/QuestUIBase.h"

namespace vyx {

class ColorTextField;

/// The banner that tells of the enemies' damage going up late in a battle. Each further one turns its colours.
class HurryUpUI : public QuestUIBase {
public:
  static constexpr double HOLD_TIME = 2;
  /// The turn of the colours per hurry-up, on the filter's scale where 1 is half a turn.
  static constexpr double HUE_STEP = -0.15;

  HurryUpUI(Ref<Sprite> display, QuestSceneControl* control);

  /// The damage-up percent and the hurry-up count.
  void showHurryUp(const IntList& hurryUpParam);
  /// The banner has left by itself; this forgets that it was shown.
  void hideHurryUp() { shown = false; }
  bool isShown() const { return shown; }
  /// From its coming in to the end of its going out.
  bool isOnScreen() const { return onScreen; }
  /// Takes the banner off the screen at once. True when it had not yet begun to leave, so that it is still to be read.
  bool giveWay();
  /// What the last banner showed.
  const IntList& getHurryUpParam() const { return param; }

  /// The multiplier as the banner writes it: at most two decimals, no trailing zeros.
  static std::string rateText(std::int32_t percent);

private:
  void leave();

  Ref<Sprite> group;
  Ref<DisplayObject> lineEffect;
  Ref<ColorTextField> rate;
  Ref<ColorMatrixFilter> filter = make<ColorMatrixFilter>();
  bool shown = false;
  bool onScreen = false;
  bool leaving = false;
  IntList param;
};

}  // namespace vyx
