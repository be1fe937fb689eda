#pragma once

#include "scene/quest/result/PanelBase.h"

namespace vyx {

class ColorTextField;
class ContainerButton;
class Image;
class ItemIcon;
class SkeletonModel;
struct TimeAttackParam;

/// The player's quiz score and rating before and after, with the way to the score's details.
class ScorePanel : public PanelBase {
public:
  ScorePanel(Ref<Sprite> sprite, QuestSceneControl& control, ResultPhase& phase, ResultTouchField& touchableField,
             Action callback);

  void setup(const Ref<TaskQueue>& queue) override;
  void setButtonEnabled(bool enabled) override;

private:
  Ref<ContainerButton> detailButton;
};

/// The party member with the highest quiz score; ties go to the lower player index.
class MvpPanel : public PanelBase {
public:
  static constexpr double SOUND_DELAY = 0.4;

  MvpPanel(Ref<Sprite> sprite, QuestSceneControl& control, ResultPhase& phase, ResultTouchField& touchableField,
           Action callback);

  void setup(const Ref<TaskQueue>& queue) override;
  void show() override;

  /// The player index of the most valuable player, or -1.
  static std::int32_t chooseMvp(const RecordList<PlayerQuizRecord>& records,
                                const std::function<bool(std::int32_t)>& visible);

private:
  Ref<SkeletonModel> leaderBookSkeletonModel;
};

/// One of the zone's target times, checked when the player has beaten it.
class TimeAttackTarget : public QuestUIBase {
public:
  explicit TimeAttackTarget(Ref<Sprite> sprite) : QuestUIBase(std::move(sprite)) {}

  void setup(const TimeAttackParam& param, bool cleared);
};

/// A reward for beating a target time, which explains itself when tapped.
class TimeAttackRewardItemUI : public QuestUIBase {
public:
  explicit TimeAttackRewardItemUI(Ref<Sprite> sprite);

  void setup(const ItemParam& item, int num);
  void show() { startTween("show"); }

protected:
  void onDispose() override;

private:
  Ref<ContainerButton> button;
  Ref<ItemIcon> icon;
};

/// The party's time against the zone's targets, and the rewards for the targets beaten, shown one by one.
class TimeAttackPanel : public PanelBase {
public:
  static constexpr int NUM_TARGETS = 4;
  static constexpr std::int32_t SHOW_ITEM_INTERVAL = 200;
  static constexpr std::string_view STATE_CHALLENGE = "challenge";
  static constexpr std::string_view STATE_CLEAR = "clear";

  TimeAttackPanel(Ref<Sprite> sprite, QuestSceneControl& control, ResultPhase& phase, ResultTouchField& touchableField,
                  Action callback);

  void setup(const Ref<TaskQueue>& queue) override;
  void finish() override;

  /// Minutes, seconds and hundredths, each of two digits.
  static std::array<std::string, 3> timeTexts(std::int64_t millis);
  static void showTime(const Sprite& sprite, std::int64_t millis);

protected:
  void onEnterFrame() override;
  void onDispose() override;

private:
  void reveal();

  std::vector<Ref<TimeAttackTarget>> timeAttackTargets;
  Ref<Sprite> bonusGroup;
  std::vector<Ref<TimeAttackRewardItemUI>> rewardItems;
  int numTarget = 0;
  int numRewards = 0;
  int shownItemIndex = 0;
  std::int32_t nextShowItemTime = 0;
};

}  // namespace vyx
