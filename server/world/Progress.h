#pragma once

#include <vector>

#include "server/store/Database.h"

namespace vyx::server {

/// What a player has done over time, beside the player record: missions, the days of login, the stories cleared.
class Progress {
public:
  struct Mission {
    std::int32_t id = 0;
    std::int32_t progress = 0;
    /// The feature's own: open, cleared, rewarded.
    std::int32_t state = 0;
  };

  explicit Progress(Database& database) : database_(database) {}

  /// A mission never touched is at 0 in state 0.
  Mission mission(std::int32_t uid, std::int32_t id);
  void setMission(std::int32_t uid, const Mission& mission);
  /// Ordered by id.
  std::vector<Mission> missions(std::int32_t uid);

  /// The day number of a moment, as counted where the player lives: `offsetMillis` east of UTC, as in
  /// `UserData::timeZoneOffset`.
  static std::int32_t dayOf(std::int64_t unixMillis, std::int32_t offsetMillis);

  /// False when that day was already counted.
  bool addLoginDay(std::int32_t uid, std::int32_t day);
  int loginDays(std::int32_t uid);
  /// 0 before the first.
  std::int32_t lastLoginDay(std::int32_t uid);

  void clearStory(std::int32_t uid, std::int32_t story, std::int32_t secs);
  bool hasCleared(std::int32_t uid, std::int32_t story);
  /// Ascending.
  std::vector<std::int32_t> clearedStories(std::int32_t uid);

private:
  Database& database_;
};

}  // namespace vyx::server
