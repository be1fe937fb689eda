#pragma once

#include "scene/quest/result/PanelBase.h"

namespace vyx {

class ColorTextField;
class GeneralGauge;
class RankPanelUI;

/// The rank points that the deck's job gained, its rank and its way to the next; a rank that rose opens the rank-up
/// screen before the page goes on.
class RankPanel : public PanelBase {
public:
  RankPanel(Ref<Sprite> sprite, QuestSceneControl& control, ResultPhase& phase, ResultTouchField& touchableField,
            Action callback);

  void setup(const Ref<TaskQueue>& queue) override;
  void start() override;
  void finish() override;

protected:
  void onDispose() override;

private:
  Ref<RankPanelUI> rankPanel;
  bool finishing = false;
};

/// The money that the quest gave, and the money held counted up from what it was before, within a second.
class MoneyPanel : public PanelBase {
public:
  static constexpr std::int32_t MONEY_COUNTUP_ANIMATION_TIME = 1000;
  /// Above this gain the count-up clicks on every second frame, else once.
  static constexpr std::int32_t MANY_SOUNDS_ABOVE = 30;

  MoneyPanel(Ref<Sprite> sprite, QuestSceneControl& control, ResultPhase& phase, ResultTouchField& touchableField,
             Action callback);

  void setup(const Ref<TaskQueue>& queue) override;
  void finish() override;

protected:
  void onEnterFrame() override;

private:
  Ref<ColorTextField> getPointText;
  Ref<ColorTextField> moneyText;
  double money = 0;
  std::int32_t getMoney = 0;
  double restMoney = 0;
  std::int32_t count = 0;
};

}  // namespace vyx
