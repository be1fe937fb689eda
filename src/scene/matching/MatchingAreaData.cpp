/*
 * Answers questions about either one fixed zone or a story group whose content arrives later. For
 * a zone everything is read from zone_, set once in the constructor. For a story group,
 * setChallengeableStory() must run first: until then there is no current entry, so the area and
 * background are 0 and the zone is null. The current index then selects the entry from which these
 * values follow.
 */
#include "scene/matching/MatchingAreaData.h"

#include <algorithm>

#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"

namespace vyx {

Ref<MatchingAreaData> MatchingAreaData::createMatchingRoomData(bool isStory, std::int32_t areaId) {
  return make<MatchingAreaData>(isStory, areaId);
}

MatchingAreaData::MatchingAreaData(bool isStory, std::int32_t areaId)
    : isStory_(isStory), storyGroupId_(isStory ? areaId : 0), zone_(isStory ? nullptr : GameSetting::getZone(areaId)) {}

Ref<StoryDef> MatchingAreaData::currentStory() const {
  const auto entry = currentChallengeableStoryParam();
  return entry ? GameSetting::def()->storyMap.get((*entry)[0]) : nullptr;
}

std::int32_t MatchingAreaData::id() const {
  if (isStory_) return storyGroupId_;
  return zone_ ? zone_->id : 0;
}

std::int32_t MatchingAreaData::areaId() const {
  if (!isStory_) return zone_ ? zone_->id : 0;
  const Ref<StoryDef> story = currentStory();
  return story ? story->areaId : 0;
}

std::int32_t MatchingAreaData::background() const {
  if (!isStory_) return zone_ ? zone_->background : 0;
  const Ref<StoryDef> story = currentStory();
  return story ? story->background : 0;
}

Ref<ZoneDef> MatchingAreaData::getZone() const {
  if (!isStory_) return zone_;
  const auto entry = currentChallengeableStoryParam();
  return entry ? GameSetting::getZone((*entry)[1]) : nullptr;
}

// A repeated call replaces the list and returns to index 0. Entries {5,1,0}, {5,2,0}, {7,3,0}
// become story 7 with zone 3, then story 5 with zones 2 and 1, a count of 3.
void MatchingAreaData::setChallengeableStory(const Value& entries) {
  challengeableStory_.clear();
  challengeableStoryNum_ = 0;
  currentStoryIndex_ = 0;
  for (int i = entries.size() - 1; i >= 0; --i) {
    const Value entry = entries.getOr(i);
    if (!entry.isInts() || entry.size() < 3) continue;
    const std::int32_t storyId = entry[0].integer();
    auto story = std::find_if(challengeableStory_.rbegin(), challengeableStory_.rend(),
                              [storyId](const StoryData& data) { return data.storyId == storyId; });
    StoryData* data = story != challengeableStory_.rend() ? &*story : &challengeableStory_.emplace_back();
    data->storyId = storyId;
    data->zones.push_back(entry[1].integer());
    data->ranks.push_back(entry[2].integer());
    ++challengeableStoryNum_;
  }
}

// The index runs over the zones of the stories laid end to end, and negative values wrap too. With
// zone lists of sizes 1 and 2, index -1 becomes 2; the first story takes off 1, leaving position 1
// of the second.
std::optional<MatchingAreaData::StoryEntry> MatchingAreaData::getChallengeableStoryParam(int index) const {
  if (challengeableStoryNum_ <= 0) return std::nullopt;
  int k = ((index % challengeableStoryNum_) + challengeableStoryNum_) % challengeableStoryNum_;
  for (const StoryData& story : challengeableStory_) {
    const int size = static_cast<int>(story.zones.size());
    if (k < size) return StoryEntry{story.storyId, story.zones[k], story.ranks[k]};
    k -= size;
  }
  return std::nullopt;
}

bool MatchingAreaData::existsRequiredItems() const {
  return !isStory_ && zone_ && !zone_->requiredItems.isNull() && zone_->requiredItems.size() > 0;
}

bool MatchingAreaData::hasRequiredItems() const {
  if (!existsRequiredItems()) return true;
  for (const auto& item : zone_->requiredItems) {
    if (item && !UserDataWrapper::wrapper().hasItem(*item)) return false;
  }
  return true;
}

RecordList<ItemParam> MatchingAreaData::getRequiredItems() const {
  return existsRequiredItems() ? zone_->requiredItems : RecordList<ItemParam>::makeEmpty();
}

}  // namespace vyx
