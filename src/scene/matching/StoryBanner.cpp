/*
 * Fills a chapter's button from its story entry and turns a tap into a call to the page. A tap
 * goes through select, which calls back and then plays the tween, while selectTween plays the
 * tween alone, so a page can mark a chapter without being called back.
 */
#include "scene/matching/StoryBanner.h"

#include "base/StringUtil.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "layout/TextureCollector.h"
#include "layout/tween/TweenAnimator.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"
#include "ui/room/StoryTexts.h"

namespace vyx {
StoryBanner::StoryBanner(int index, Ref<Sprite> sprite, Chosen callback)
    : UIBase(std::move(sprite)),
      index_(index),
      callback_(std::move(callback)),
      button_(DisplayTreeUtil::get<ContainerButton>(*displaySprite, "BG")) {
  button_->addEventListener(Event::TRIGGERED, bind([this] { select(true); }));
}

void StoryBanner::setup(const Ref<TaskQueue>& queue, const std::optional<MatchingAreaData::StoryEntry>& param) {
  if (!param) return;
  const auto [storyId, zoneId, rank] = *param;
  const Ref<ZoneDef> zone = GameSetting::getZone(zoneId);
  DisplayTreeUtil::get<ColorTextField>(*button_, "storyNum")->setText(storyNumText(storyId, zoneId));
  DisplayTreeUtil::get<ColorTextField>(*button_, "storyTitle")->setText(zone ? zone->name : "");
  // Without a zone the title is empty and the button keeps its background.
  if (zone) {
    const std::string picture = "bg-storyTitleBack" + StringUtil::decimalFormat("000", zone->background);
    TextureCollector::loadTextureForTask(queue, picture, bind([this](const Ref<Texture>& texture) {
                                           if (texture) button_->setBackground(texture);
                                         }));
  }
  // A rank above 0 locks the chapter: 12 shows the lock with 12 in its text and stops touches, and
  // 0 hides it. The touchable flag is the only record of this, and isSelectable reads it.
  const bool locked = rank > 0;
  DisplayTreeUtil::get(*button_, "new")->setVisible(!locked && !UserDataWrapper::wrapper().isPlayedZone(zoneId));
  button_->setTouchable(!locked);
  const auto lock = DisplayTreeUtil::get(*button_, "lock");
  lock->setVisible(locked);
  if (locked)
    DisplayTreeUtil::get<ColorTextField>(*lock, "rank")
        ->setText(StringUtil::replaceFirst(GameSetting::getUIText("matching.story.rank"), "%1", std::to_string(rank)));
}

bool StoryBanner::isSelectable() const {
  return button_->touchable();
}

void StoryBanner::select(bool selected) {
  if (selected && callback_) callback_(index_);
  selectTween(selected);
}

void StoryBanner::selectTween(bool selected) {
  TweenAnimator::startItself(displaySprite, selected ? "select" : "unselect");
}

void StoryBanner::onDispose() {
  // The listener captures this banner, so it must not outlive it.
  button_->removeEventListeners(Event::TRIGGERED);
}

}  // namespace vyx
