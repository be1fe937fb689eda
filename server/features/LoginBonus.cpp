/*
 * Answers the daily present request with the whole reward calendar and, once per day number, the
 * reward at the player's place in it. The day number is the server clock in whole days plus a
 * stored shift, so moving the shift moves the calendar for all players at once. A player's last
 * login day and last calendar index carry the state from one request to the next.
 */
#include "base/TimeZoneUtil.h"
#include "protocol/VyxServletConstants.h"
#include "protocol/records/HubRecords.h"
#include "server/Players.h"
#include "server/Server.h"
#include "server/features/Features.h"

namespace vyx::server {
namespace {

using Ids = VyxServletConstants;

constexpr const char* LAST_INDEX = "bonus.index";
constexpr std::int32_t DAY_SECS = 24 * 3600;

// One inner list per day; the outer size is also the length of the cycle, so the calendar's
// message about the seventh day holds only while there are seven lists.
const std::vector<std::vector<ItemParam>>& calendarDays() {
  static const std::vector<std::vector<ItemParam>> days = {
      {ItemParam(ItemParam::KIND_MONEY, 500)},
      {ItemParam(ItemParam::KIND_BATTLE, 0, 2)},
      {ItemParam(ItemParam::KIND_MATERIAL, 1, 3)},
      {ItemParam(ItemParam::KIND_MONEY, 1000)},
      {ItemParam(ItemParam::KIND_FREE_METAL, 30)},
      {ItemParam(ItemParam::KIND_MATERIAL, 2, 3)},
      {ItemParam(ItemParam::KIND_FREE_METAL, 100), ItemParam(ItemParam::KIND_MONEY, 2000)},
  };
  return days;
}

Ref<LoginPresentDef> calendar() {
  const auto def = make<LoginPresentDef>();
  def->id = 1;
  def->message = "Welcome back to the library!\nCome every day: the seventh day holds the finest gift.";
  std::int32_t id = 0;
  for (const auto& items : calendarDays()) {
    const auto day = make<LoginPresentItemDef>();
    // Day ids run from 1, while the index in a reward runs from 0: the reward with index 0 is the
    // day with id 1.
    day->id = ++id;
    for (const auto& item : items) day->presents.push_back(make<ItemParam>(item.kind, item.id, item.num));
    def->loginpresent.push_back(day);
  }
  return def;
}

// Creates its table on the way, so callers need no setup; without a row the shift is 0.
std::int32_t shiftOf(Server& server) {
  server.database.run("CREATE TABLE IF NOT EXISTS login_bonus_clock (days INTEGER NOT NULL)");
  const auto rows = server.database.run("SELECT days FROM login_bonus_clock");
  return rows.empty() ? 0 : rows.front().integer(0);
}

std::int32_t today(Server& server) {
  return TimeZoneUtil::epochMillisToOffsetSecs() / DAY_SECS + shiftOf(server);
}

/// The reward or null, the calendar, and four places that the stand-in leaves empty (boost times, small talk).
Value answerOf(const Ref<LoginPresentRewardData>& reward) {
  return Value::array({reward ? Value(reward) : Value(), calendar(), Value(), Value(), Value(), Value()});
}

/// One present a day; a day missed starts the calendar again.
Value dailyPresent(Request& request) {
  auto& accounts = request.server.accounts;
  const auto player = loadPlayer(request.server, request.uid);
  const std::int32_t day = today(request.server);
  const std::int32_t lastDay = request.server.progress.lastLoginDay(request.uid);
  // Comes before the early return below, so mails go out even when no present is due.
  deliverMails(request);
  if (!player->noticeFlagData || player->noticeFlagData->tutorialProgress < NoticeFlagData::PROGRESS_FOURTH_STORY ||
      lastDay == day)
    return answerOf(nullptr);
  const std::int32_t last = accounts.load(request.uid, LAST_INDEX).integerOr(-1);
  // With seven days, index 6 yesterday gives (6 + 1) % 7 = 0, a new round; a missing index counts
  // as -1 and also gives 0.
  const std::int32_t index = lastDay == day - 1 ? (last + 1) % static_cast<std::int32_t>(calendarDays().size()) : 0;
  const auto reward = make<LoginPresentRewardData>();
  reward->index = index;
  for (const auto& item : calendarDays()[index]) {
    reward->items.push_back(make<ItemParam>(item.kind, item.id, item.num));
    reward->param.push_back(grantItem(request.server, *player, item));
  }
  savePlayer(request.server, player);
  // From here on lastDay equals day, which is what turns a second request of the same day away.
  request.server.progress.addLoginDay(request.uid, day);
  accounts.save(request.uid, Value::ofInt(index), LAST_INDEX);
  return answerOf(reward);
}

}  // namespace

// Shifts add up: 1 and then 2 leave 3. The old value must be read before the delete, and the
// delete keeps the table at the single row that shiftOf reads.
void shiftLoginBonusDays(Server& server, std::int32_t days) {
  const std::int32_t shift = shiftOf(server) + days;
  server.database.run("DELETE FROM login_bonus_clock");
  server.database.run("INSERT INTO login_bonus_clock (days) VALUES (?)", {std::int64_t{shift}});
}

void addLoginBonus(Server& server) {
  server.on(Ids::PACKET_DAILY_PRESENT, &dailyPresent);
}

}  // namespace vyx::server
