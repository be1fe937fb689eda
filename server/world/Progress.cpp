/*
 * Records a player's missions, login days and cleared stories in three tables. Missions are
 * overwritten with their latest state, while days and stories are inserted once and ignored when
 * repeated, so callers may report them again without harm.
 */
#include "server/world/Progress.h"

namespace vyx::server {

Progress::Mission Progress::mission(std::int32_t uid, std::int32_t id) {
  const auto rows = database_.run("SELECT progress, state FROM missions WHERE uid = ? AND mission = ?", {uid, id});
  return rows.empty() ? Mission{id} : Mission{id, rows[0].integer(0), rows[0].integer(1)};
}

// Progress and state are replaced together, so a caller that changes one must pass the current
// value of the other.
void Progress::setMission(std::int32_t uid, const Mission& mission) {
  database_.run("REPLACE INTO missions VALUES (?, ?, ?, ?)", {uid, mission.id, mission.progress, mission.state});
}

std::vector<Progress::Mission> Progress::missions(std::int32_t uid) {
  std::vector<Mission> found;
  for (const auto& row :
       database_.run("SELECT mission, progress, state FROM missions WHERE uid = ? ORDER BY mission", {uid})) {
    found.push_back({row.integer(0), row.integer(1), row.integer(2)});
  }
  return found;
}

// Division in C++ rounds towards zero, which would put the last day before 1970 into day 0 as
// well. The negative branch rounds down instead: a local time of -1 gives -86'399'999 - 1 over
// 86'400'000, so day -1, and so does -86'400'000.
std::int32_t Progress::dayOf(std::int64_t unixMillis, std::int32_t offsetMillis) {
  constexpr std::int64_t DAY_MILLIS = 86'400'000;
  const std::int64_t local = unixMillis + offsetMillis;
  return static_cast<std::int32_t>(local >= 0 ? local / DAY_MILLIS : (local - DAY_MILLIS + 1) / DAY_MILLIS);
}

// `RETURNING` gives a row only when one was inserted, which tells a new day from a repeated one.
bool Progress::addLoginDay(std::int32_t uid, std::int32_t day) {
  return !database_.run("INSERT OR IGNORE INTO login_days VALUES (?, ?) RETURNING day", {uid, day}).empty();
}

// Counts separate days, whether or not they follow one another.
int Progress::loginDays(std::int32_t uid) {
  return database_.integers("SELECT count(*) FROM login_days WHERE uid = ?", {uid}).at(0);
}

std::int32_t Progress::lastLoginDay(std::int32_t uid) {
  return database_.integers("SELECT coalesce(max(day), 0) FROM login_days WHERE uid = ?", {uid}).at(0);
}

// The time of the first clear stays when a story is cleared again.
void Progress::clearStory(std::int32_t uid, std::int32_t story, std::int32_t secs) {
  database_.run("INSERT OR IGNORE INTO stories_cleared VALUES (?, ?, ?)", {uid, story, secs});
}

bool Progress::hasCleared(std::int32_t uid, std::int32_t story) {
  return !database_.run("SELECT 1 FROM stories_cleared WHERE uid = ? AND story = ?", {uid, story}).empty();
}

std::vector<std::int32_t> Progress::clearedStories(std::int32_t uid) {
  return database_.integers("SELECT story FROM stories_cleared WHERE uid = ? ORDER BY story", {uid});
}

}  // namespace vyx::server
