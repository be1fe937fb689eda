#pragma once

#include "engine/BaseScene.h"
#include "scene/matching/RecommendPanel.h"
#include "scene/matching/StoryBanner.h"

namespace vyx {

/// A listed room of the story, with its chapter's number and title.
class StoryRecommendListItem : public RecommendListItem {
public:
  using RecommendListItem::RecommendListItem;
  void update(const Ref<MatchingRoomInfo>& info) override;
};

/// The story's rooms: the chapter chosen, the rooms of every chapter, and the ways to begin the chosen chapter, join a
/// room or choose another chapter. Beginning a chapter plays its talk first; a chapter of one player then starts at
/// once.
class StoryPanel : public RecommendPanel {
public:
  static constexpr int ROWS = 4;

  explicit StoryPanel(MatchingScene& scene) : RecommendPanel(scene, ROWS) {}

  void load(const Ref<TaskQueue>& queue) override;
  void setup(const Ref<TaskQueue>& queue, const std::optional<PanelArgs>& args) override;
  void onSelect(int index) override;
  const Ref<StoryBanner>& banner() const { return storyBanner_; }

protected:
  Ref<RecommendListItem> makeRow(int index, const Ref<Sprite>& sprite) override;
  void getRoomList(const Done& callback) override;
  void onCreate() override;
  void onJoin() override;
  void onDispose() override;

private:
  void onTalkEnd(const Ref<BaseScene>& talk);
  void startSolo(const Ref<BaseScene>& talk);
  void toCreation();

  Ref<StoryBanner> storyBanner_;
};

}  // namespace vyx
