/*
 * Lists the chapters as banners and moves to the story page when one is tapped. The banners are
 * built at the first setup and kept until disposal, so later setups only mark the current chapter
 * anew. The choice travels through the scene's area data, which is written before the move.
 */
#include "scene/matching/StoryListPanel.h"

#include "engine/Engine.h"
#include "scene/matching/MatchingScene.h"
#include "scene/matching/StoryPanel.h"

namespace vyx {

void StoryListPanel::load(const Ref<TaskQueue>& queue) {
  Engine::setupLayoutForTask(queue, "_MatchingStoryListLayout", bind([this](const Ref<BuiltLayout>& layout) {
                               displaySprite = layout->root();
                               pageSprite = layout->get<Sprite>("storyList");
                               scrollContainer_ = layout->get<ScrollContainer>("scrollContainer");
                               extractor_ = SpriteExtractor::forScrollContainer(scrollContainer_, layout);
                               layout->get("btn_back")->addEventListener(Event::TRIGGERED, bind([this] {
                                                                           scene.movePanel(this,
                                                                                           scene.panel<StoryPanel>());
                                                                         }));
                             }));
}

void StoryListPanel::setup(const Ref<TaskQueue>& queue, const std::optional<PanelArgs>& args) {
  PanelBase::setup(queue, args);
  const MatchingAreaData& area = *scene.areaData;
  // True only at the first setup. Each banner's index equals its place in the list, which the
  // lookup of the current chapter relies on.
  if (!std::exchange(built_, true)) {
    for (int i = 0; i < area.getChallengeableStoryNum(); ++i) {
      const auto sprite = extractor_->duplicateScrollContainerItemAt<Sprite>(0);
      scrollContainer_->addChild(sprite);
      auto banner = make<StoryBanner>(i, sprite, bind([this](int index) { onBanner(index); }));
      banner->setup(queue, area.getChallengeableStoryParam(i));
      storyBannerList_.push_back(banner);
    }
  }
  for (const auto& banner : storyBannerList_) banner->selectTween(false);
  const int current = area.getCurrentStoryIndex();
  // An index out of range or a locked chapter leaves no banner marked.
  if (current >= 0 && current < static_cast<int>(storyBannerList_.size()) &&
      storyBannerList_[static_cast<std::size_t>(current)]->isSelectable()) {
    // Calling select here would run onBanner and leave the page at once.
    storyBannerList_[static_cast<std::size_t>(current)]->selectTween(true);
  }
}

void StoryListPanel::onBanner(int index) {
  for (const auto& banner : storyBannerList_) {
    // The tapped banner is left out, as it plays its own tween after this callback returns.
    if (banner->index() != index) banner->selectTween(false);
  }
  // A negative index keeps the earlier choice, but the page still changes.
  if (index >= 0) scene.areaData->setCurrentStoryIndex(index);
  scene.movePanel(this, scene.panel<StoryPanel>());
}

void StoryListPanel::onDispose() {
  for (const auto& banner : storyBannerList_) banner->dispose();
  storyBannerList_.clear();
  PanelBase::onDispose();
}

}  // namespace vyx
