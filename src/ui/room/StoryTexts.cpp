/*
 * Builds the story number and title texts from the master data's story zones and UI texts.
 */
#include "ui/room/StoryTexts.h"

#include <algorithm>

#include "base/StringUtil.h"
#include "base/Utf.h"
#include "data/master/GameSetting.h"

namespace vyx {
namespace {

constexpr std::size_t TITLE_LIMIT = 12;

}  // namespace

int storyZoneNumber(std::int32_t storyId, std::int32_t zoneId) {
  const Ref<StoryDef> story = GameSetting::def()->storyMap.get(storyId);
  int position = 0;
  if (story && !story->zones.isNull()) {
    while (position < story->zones.size() && story->zones[position] != zoneId) ++position;
  }
  // For zones 11, 12, 13, zone 12 stops the search at index 1 and gives 2, while zone 99 gives 4.
  // An unknown story gives 1.
  return position + 1;
}

std::string storyNumText(std::int32_t storyId, std::int32_t zoneId) {
  const std::string text = StringUtil::replaceFirst(GameSetting::getUIText("story.num"), "%1", std::to_string(storyId));
  return StringUtil::replaceFirst(text, "%2", std::to_string(storyZoneNumber(storyId, zoneId)));
}

std::string storyTitleText(std::string_view name) {
  if (utf::length16(name) <= TITLE_LIMIT) return std::string(name);
  const std::string omit = GameSetting::getUIText("story.title.omit");
  // An omission text of 2 units keeps 10 of the name. The inner min stops the unsigned subtraction
  // from wrapping when that text is longer than the limit.
  const std::size_t keep = TITLE_LIMIT - std::min(TITLE_LIMIT, utf::length16(omit));
  return std::string(utf::substr16(name, 0, keep)) + omit;
}

}  // namespace vyx
