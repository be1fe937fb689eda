/*
 * Gives the present of the day and shows the week's calendar. A request loads the player, asks the
 * progress store to record today and, if the day is new, picks the present from WEEK by the number
 * of login days, grants it and saves. The calendar is sent whether or not a present was due.
 */
#include <array>
#include <ctime>

#include "protocol/VyxServletConstants.h"
#include "protocol/records/HubRecords.h"
#include "protocol/records/ItemRecords.h"
#include "server/Players.h"
#include "server/Server.h"
#include "server/features/Features.h"

namespace vyx::server {
namespace {

using Ids = VyxServletConstants;

constexpr std::int32_t SECONDS_A_DAY = 24 * 60 * 60;
constexpr std::int32_t CALENDAR_ID = 1;

struct Day {
  std::int32_t kind;
  std::int32_t amount;
};

/// A week of presents, which then begins again.
constexpr std::array<Day, 7> WEEK = {{{ItemParam::KIND_MONEY, 500},
                                      {ItemParam::KIND_MONEY, 1000},
                                      {ItemParam::KIND_FREE_METAL, 20},
                                      {ItemParam::KIND_MONEY, 1500},
                                      {ItemParam::KIND_MONEY, 2000},
                                      {ItemParam::KIND_FREE_METAL, 50},
                                      {ItemParam::KIND_FREE_METAL, 100}}};

/// Money and veltra carry their amount as the id.
Ref<ItemParam> itemOf(const Day& day) {
  auto item = make<ItemParam>();
  item->kind = day.kind;
  item->id = day.amount;
  item->num = 1;
  return item;
}

Ref<LoginPresentDef> calendar() {
  auto def = make<LoginPresentDef>();
  def->id = CALENDAR_ID;
  def->message = "A present for every day you visit the library.";
  for (std::size_t i = 0; i < WEEK.size(); ++i) {
    auto day = make<LoginPresentItemDef>();
    // Day ids count from 1, while the index in the reward below counts from 0.
    day->id = static_cast<std::int32_t>(i + 1);
    day->presents.push_back(itemOf(WEEK[i]));
    def->loginpresent.push_back(day);
  }
  return def;
}

// Every kind but money is paid as freeMetal, so another kind in WEEK needs its own branch here.
void grant(UserData& player, const Day& day) {
  if (day.kind == ItemParam::KIND_MONEY) {
    player.money += day.amount;
  } else {
    player.freeMetal += day.amount;
  }
}

/// The first visit of a day, once the tutorial allows it, brings that day's present of the week.
Value dailyPresent(Request& request) {
  const auto player = loadPlayer(request.server, request.uid);
  // Days are counted in UTC, so a new one begins at midnight UTC whatever the player's zone.
  const auto today = static_cast<std::int32_t>(std::time(nullptr) / SECONDS_A_DAY);
  Value reward;
  // The tutorial test comes first: while it fails, addLoginDay is not called and the day is not
  // used up.
  if (player->noticeFlagData->tutorialProgress >= NoticeFlagData::PROGRESS_FOURTH_STORY &&
      request.server.progress.addLoginDay(request.uid, today)) {
    // The count already includes today, hence the minus one: login day 7 gives index 6, day 8
    // gives 0 again.
    const int index = (request.server.progress.loginDays(request.uid) - 1) % static_cast<int>(WEEK.size());
    const Day& day = WEEK[index];
    grant(*player, day);
    savePlayer(request.server, player);
    auto data = make<LoginPresentRewardData>();
    data->index = index;
    data->items.push_back(itemOf(day));
    data->param.push_back(Value(itemOf(day)));
    reward = Value(data);
  }
  return Value::array({reward, calendar(), Value(), Value(), Value(), Value()});
}

}  // namespace

void addDailyPresent(Server& server) {
  server.on(Ids::PACKET_DAILY_PRESENT, &dailyPresent);
}

}  // namespace vyx::server
