/*
 * Turns the gap between two server times into a rounded text. Both converters first rule out a
 * negative gap, then try the shared text for less than a day, and only then count whole days
 * against the limit from the game's rules.
 */
#include "ui/social/ElapsedTime.h"

#include "base/StringUtil.h"
#include "data/master/GameSetting.h"

namespace vyx {
namespace {

constexpr std::int32_t HOUR = 3600;
constexpr std::int32_t DAY = 24 * HOUR;

std::string withNumber(std::string_view key, std::int64_t number) {
  return StringUtil::replaceFirst(GameSetting::getUIText(key), "%1", std::to_string(number));
}

/// The text of less than a day, or none.
std::optional<std::string> withinADay(std::int64_t elapsed) {
  if (elapsed >= DAY) return std::nullopt;
  if (elapsed < HOUR) return GameSetting::getUIText("friend.follow.rounding.pasthour0");
  // Division drops the remainder: 7199 seconds give 1 hour and 7200 give 2.
  return withNumber("friend.follow.rounding.pasthour", elapsed / HOUR);
}

}  // namespace

std::string ElapsedTime::convertTimeText(std::int32_t now, std::int32_t target) {
  // One operand is widened first, so the subtraction cannot overflow 32 bits.
  const std::int64_t elapsed = std::int64_t{now} - target;
  if (elapsed < 0) return "-";
  if (auto text = withinADay(elapsed)) return *text;
  const std::int64_t days = elapsed / DAY;
  const std::int32_t limit = GameSetting::rule()->roundingFollowPastDay;
  // With a limit of 7, 6 days show as 6, while 7 days and 30 days both show the limit text with 7.
  if (days < limit) return withNumber("friend.follow.rounding.pastday0", days);
  return withNumber("friend.follow.rounding.pastday", limit);
}

std::string ElapsedTime::convertGuildTimeText(std::int32_t now, std::int32_t target) {
  const std::int64_t elapsed = std::int64_t{now} - target;
  if (elapsed < 0) return "-";
  if (auto text = withinADay(elapsed)) return *text;
  const std::int64_t days = elapsed / DAY;
  const std::int32_t limit = GameSetting::rule()->roundingFollowPastDay;
  if (days < limit) return std::to_string(days) + GameSetting::getUIText("present.time.day");
  return withNumber("friend.follow.rounding.pastday", limit);
}

}  // namespace vyx
