#pragma once

#include <array>
#include <vector>

#include <optional>

#include "base/Object.h"
#include "protocol/Value.h"
#include "protocol/records/QuestRecords.h"

namespace vyx {

/// One story that a story group offers, with the zones of it that the player can challenge and the rank each needs.
struct StoryData {
  std::int32_t storyId = 0;
  std::vector<std::int32_t> zones;
  std::vector<std::int32_t> ranks;  ///< 0 or less: open
};

/// The zone or the story group of the rooms, with the story entries that a story group offers.
class MatchingAreaData : public Object {
public:
  /// Story id, zone id and required rank.
  using StoryEntry = std::array<std::int32_t, 3>;

  static Ref<MatchingAreaData> createMatchingRoomData(bool isStory, std::int32_t areaId);
  MatchingAreaData(bool isStory, std::int32_t areaId);

  bool isStory() const { return isStory_; }
  std::int32_t id() const;
  std::int32_t areaId() const;
  std::int32_t background() const;
  Ref<ZoneDef> getZone() const;
  /// A story needs no tickets; a zone the ones it lists, each held by the player.
  bool hasRequiredItems() const;
  bool existsRequiredItems() const;
  /// Empty for a story.
  RecordList<ItemParam> getRequiredItems() const;

  /// The answer of the challengeable stories: entries are met from the last, so stories stand in the order in which
  /// they are met and each story's zones in the reverse of the answer's order. What is no entry is left out.
  void setChallengeableStory(const Value& entries);
  /// Wraps around past the count; none without entries.
  std::optional<StoryEntry> getChallengeableStoryParam(int index) const;
  std::optional<StoryEntry> currentChallengeableStoryParam() const {
    return getChallengeableStoryParam(currentStoryIndex_);
  }
  int getChallengeableStoryNum() const { return challengeableStoryNum_; }
  const std::vector<StoryData>& challengeableStory() const { return challengeableStory_; }
  void setCurrentStoryIndex(int index) { currentStoryIndex_ = index; }
  int getCurrentStoryIndex() const { return currentStoryIndex_; }

private:
  Ref<StoryDef> currentStory() const;

  const bool isStory_;
  const std::int32_t storyGroupId_;
  const Ref<ZoneDef> zone_;
  std::vector<StoryData> challengeableStory_;
  int challengeableStoryNum_ = 0;
  int currentStoryIndex_ = 0;
};

}  // namespace vyx
