#pragma once

#include "base/TaskQueue.h"
#include "ui/UIBase.h"

namespace vyx {

class ColorTextField;
class GeneralGauge;
class Image;

/// The rank points just gained in a job: the gauge runs from where it stood to where it stands now in one second of
/// game time, whatever the gain, and each rank passed on the way shows. The caller gives the layout's sprite.
class RankPanelUI : public UIBase {
public:
  static constexpr double RANKPOINT_GAUGE_ANIMATION_TIME = 1000;

  /// `iconPrefix` names the job icons, the job's number following it.
  RankPanelUI(Ref<Sprite> display, Action callback, std::string iconPrefix = "result0@classicon");

  /// After the player's model holds the new rank and points. The icon loads as a task of `queue` when there is one.
  void setup(const Ref<TaskQueue>& queue, std::int32_t rankPoint, std::int32_t job, std::int32_t lastRank,
             double lastRankPointRate, bool wasMaxRank);
  void start();
  /// Ends the fill at once and calls back; again after the fill has ended, too.
  void finish();

  std::int32_t getShownRank() const { return rank; }
  bool isDone() const { return done; }

protected:
  void onDispose() override;

private:
  void onFrame();
  void playRankUp();

  Ref<ColorTextField> getPoint;
  Ref<Image> classIcon;
  Ref<ColorTextField> rankText;
  Ref<DisplayObject> textNext;
  Ref<ColorTextField> nextPoint;
  Ref<GeneralGauge> gauge;
  Ref<DisplayObject> textRankup;
  Action callback;
  std::string iconPrefix;
  std::int32_t job = 0;
  std::int32_t lastRank = 0;
  std::int32_t rank = 0;
  double getRankPointRate = 0;
  double restRankPointRate = 0;
  bool shownRankUp = false;
  bool done = false;
};

}  // namespace vyx
