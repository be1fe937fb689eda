#pragma once

#include "base/TaskQueue.h"
#include "protocol/records/ItemRecords.h"
#include "ui/UIBase.h"

namespace vyx {

class ColorTextField;
class Event;
class Image;
class MissionRewardItemUI;

/// The celebration of a job's new rank: a banner, then the job's icon and title, the ranks before and after, up to
/// three items of the new rank, and the zones and stories that it opens. A tap closes it.
class RankupUI : public UIBase {
public:
  static constexpr int NUM_REWARDS = 3;
  static constexpr double TITLE_WAIT = 1.2;

  RankupUI(Ref<Sprite> sprite, SceneControl& control);

  void setup(const Ref<TaskQueue>& queue, std::int32_t deckJob);
  void show(std::int32_t beforeRank, const IntList& newZoneList, const WireList<IntList>& newStoriesList,
            const RecordList<ItemParam>& rankupItems, Action callback);

  /// The names of the zones, joined by commas.
  static std::string zoneNames(const std::vector<std::int32_t>& zoneIds);

protected:
  void onDispose() override;

private:
  void showDialog();
  void nextComponent();
  void onTouch(Event& event);

  Ref<Sprite> skit;
  Ref<DisplayObject> quad;
  Ref<Sprite> titleSprite;
  Ref<Sprite> dialogSprite;
  Ref<Sprite> rank;
  Ref<Image> classicon;
  Ref<Image> title;
  Ref<Sprite> getReward;
  Ref<Sprite> message0;
  Ref<Sprite> message1;
  Ref<ColorTextField> closeText;
  std::vector<Ref<MissionRewardItemUI>> rewards;
  std::int32_t deckJob = 0;
  std::string zones;
  std::string stories;
  bool rewardsShown = false;
  Action callback;
  int step = 0;
};

}  // namespace vyx
