#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vyx {

/// A zone's place in its story's zones, counted from 1; one past the last when the story does not list it.
int storyZoneNumber(std::int32_t storyId, std::int32_t zoneId);
/// "story.num" with the story and the zone's place in it.
std::string storyNumText(std::int32_t storyId, std::int32_t zoneId);
/// A zone's name as a story's title shows it: a name longer than twelve text units keeps as many of its first ones as
/// leave room for the omission text "story.title.omit", which ends it.
std::string storyTitleText(std::string_view name);

}  // namespace vyx
