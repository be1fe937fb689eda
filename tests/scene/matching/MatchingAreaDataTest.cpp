/*
 * Checks how an area groups the story entries it is given and how it looks them up by a running
 * index.
 */
#include <gtest/gtest.h>

#include "scene/matching/MatchingAreaData.h"

namespace vyx {
namespace {

using Entry = MatchingAreaData::StoryEntry;

TEST(MatchingAreaData, StoresStoriesInTheOrderMetFromTheEndAndWrapsAround) {
  MatchingAreaData area(true, 1);
  // Reading from the end, {3} is too short and the null is no entry, so both are skipped. Three
  // entries remain in two stories: story 2, then story 1 with zones 11 and 10. Index 3 wraps to
  // entry 0.
  area.setChallengeableStory(Value::array(
      {Value::ofInts({1, 10, 0}), Value::ofInts({1, 11, 0}), Value(), Value::ofInts({2, 20, 5}), Value::ofInts({3})}));
  EXPECT_EQ(area.getChallengeableStoryNum(), 3);
  ASSERT_EQ(area.challengeableStory().size(), 2u);
  EXPECT_EQ(area.challengeableStory()[0].storyId, 2);
  EXPECT_EQ(area.challengeableStory()[1].zones, (std::vector<std::int32_t>{11, 10}));
  for (const auto& [index, entry] :
       std::vector<std::pair<int, Entry>>{{0, {2, 20, 5}}, {1, {1, 11, 0}}, {2, {1, 10, 0}}, {3, {2, 20, 5}}}) {
    EXPECT_EQ(area.getChallengeableStoryParam(index), entry) << index;
  }
  EXPECT_EQ(area.id(), 1);
}

TEST(MatchingAreaData, AStoryGroupWithoutEntriesHasNoCurrentEntry) {
  MatchingAreaData area(true, 1);
  area.setChallengeableStory(Value());
  EXPECT_EQ(area.getChallengeableStoryNum(), 0);
  EXPECT_EQ(area.currentChallengeableStoryParam(), std::nullopt);
}

}  // namespace
}  // namespace vyx
