#pragma once

#include <vector>

#include "layout/SpriteExtractor.h"
#include "platform/controls/scroll/ScrollContainer.h"
#include "scene/matching/PanelBase.h"
#include "scene/matching/StoryBanner.h"

namespace vyx {

/// Every chapter that the story offers, as banners, from which the player chooses the one to play.
class StoryListPanel : public PanelBase {
public:
  explicit StoryListPanel(MatchingScene& scene) : PanelBase(scene) {}

  void load(const Ref<TaskQueue>& queue) override;
  void setup(const Ref<TaskQueue>& queue, const std::optional<PanelArgs>& args) override;
  const std::vector<Ref<StoryBanner>>& banners() const { return storyBannerList_; }

protected:
  void onDispose() override;

private:
  void onBanner(int index);

  Ref<ScrollContainer> scrollContainer_;
  Ref<SpriteExtractor> extractor_;
  std::vector<Ref<StoryBanner>> storyBannerList_;
  bool built_ = false;
};

}  // namespace vyx
