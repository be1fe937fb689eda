#pragma once

#include <functional>
#include <map>

#include "engine/BaseScene.h"
#include "layout/BuiltLayout.h"
#include "platform/controls/scroll/ScrollContainer.h"
#include "protocol/Value.h"
#include "protocol/records/QuestRecords.h"
#include "protocol/records/ScriptRecords.h"

namespace vyx {

class ContainerButton;
class EffectPlayer;
class ImageButton;
struct MatchingRoomInfo;

/// The world map: one button per zone, coloured and enabled by how far the player has opened each zone group, with the
/// story rooms, the small talk, the ranking and the join by number around it. Given an area and a room it passes
/// straight into that room.
class WorldScene : public BaseScene {
public:
  static constexpr int ZONE_STATE_PLAYABLE = 0;
  static constexpr int ZONE_STATE_NEXT = 1;
  static constexpr int ZONE_STATE_INVISIBLE = 2;
  static constexpr std::int32_t SCREENING_ZONE_SHIFT = 1000;

  explicit WorldScene(bool isStory = false, std::int32_t resumeAreaId = -1, Ref<MatchingRoomInfo> info = {});

  /// The badge of the join by number.
  void updateEnterNumNotice(std::int32_t num);
  /// The lines that tell what opens a greyed zone.
  static std::string createPopupBalloonText(std::int32_t zoneId);
  /// Each group's playable zones, its first other zone greyed, the rest hidden; `shifted` hides every zone not
  /// playable.
  static std::map<std::int32_t, int> zoneStates(const std::function<bool(std::int32_t)>& playable, bool shifted);

  const std::map<std::int32_t, Ref<ImageButton>>& zoneContainerMap() const { return zoneContainerMap_; }

protected:
  void setupProgress(const ProgressCallback& onProgress) override;
  void addedToContainer() override;
  void transitionOpenFinished() override;
  void onDispose() override;

private:
  void bindLayout(const Ref<BuiltLayout>& layout);
  /// How far the screen goes on right of the scroller: a wide screen shows a strip beyond the canvas.
  double shownRightOfScroller() const;
  void loadWorldInfo();
  void onWorldInfo(const Value& answer);
  void initZoneGroups();
  void initZone(std::int32_t zoneId, int state, std::int32_t shift);
  void removeUnusedAreas();
  void centreMap();
  void start();
  void enterZone(std::int32_t zoneId);
  void enterMatching(bool isStory, std::int32_t areaId, const Ref<MatchingRoomInfo>& info);
  void setMapTouchable(bool touchable);
  void showRanking();
  void showEnterNumber();
  void onSmallTalk();
  void playSmallTalk();
  std::int32_t zoneShift() const;

  const bool isStory_;
  const std::int32_t resumeAreaId_;
  const Ref<MatchingRoomInfo> resumeRoomInfo_;
  Ref<Sprite> root_;
  Ref<ScrollContainer> scroll_;
  Ref<ContainerButton> enterNum_;
  Ref<DisplayObject> enterNumNotice_;
  Ref<ContainerButton> story_;
  Ref<DisplayObject> storyNotice_;
  Ref<ContainerButton> ranking_;
  Ref<ContainerButton> smallTalk_;
  Ref<DisplayObject> smallTalkNotice_;
  Ref<EffectPlayer> talkChara_;
  Ref<TalkDef> smallTalkDef_;
  std::map<std::int32_t, Ref<ImageButton>> zoneContainerMap_;
  bool busy_ = false;
};

}  // namespace vyx
