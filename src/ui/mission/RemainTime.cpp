/*
 * Puts a duration into one localized phrase: a single unit is chosen, and its number fills the
 * text under the key that the kind's prefix and the unit form.
 */
#include "ui/mission/RemainTime.h"

#include "base/StringUtil.h"
#include "data/master/GameSetting.h"

namespace vyx {
namespace {

constexpr std::int64_t HOUR_SECS = 3600;
constexpr std::int64_t MIN_SECS = 60;
constexpr std::int64_t DAY_HOURS = 24;

std::string filled(std::string_view key, std::int64_t value) {
  return StringUtil::replaceFirst(GameSetting::getUIText(key), "%1", std::to_string(value));
}

std::string_view prefix(RemainTime::Kind kind) {
  return kind == RemainTime::MISSION ? "%mission.afterTime." : "%remainTime.";
}

}  // namespace

std::string RemainTime::text(std::int64_t seconds, Kind kind) {
  // Leaving early keeps an ended mission at 0 minutes; the rounding below would make it 1.
  if (seconds <= 0) return none(kind);
  const std::string base(prefix(kind));
  const std::int64_t hours = seconds / HOUR_SECS;
  const std::int64_t minutes = seconds % HOUR_SECS / MIN_SECS;
  // Strictly above: 86400 seconds still read as 24 hours, 90000 as 1 day.
  if (hours > DAY_HOURS) return filled(base + "date", hours / DAY_HOURS);
  if (hours >= 1) return filled(base + "hour", hours);
  return filled(base + "min", kind == MISSION ? minutes + 1 : minutes);
}

std::string RemainTime::none(Kind kind) {
  return filled(std::string(prefix(kind)) + "min", 0);
}

}  // namespace vyx
