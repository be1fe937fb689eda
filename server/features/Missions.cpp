/*
 * Offers missions from a fixed table of plans, counts the player's progress on them and pays their
 * rewards. The store holds only a state and a progress for each mission; a Book is built per
 * request, joins these with the plans into records for the client, and writes changes back. Daily
 * missions are renewed lazily, by the first supply() after the day has turned, so no timer is
 * needed. Changes reach the client as extras on the answer to whichever request caused them.
 */
#include <algorithm>

#include "base/TimeZoneUtil.h"
#include "protocol/VyxServletConstants.h"
#include "protocol/records/HubRecords.h"
#include "server/Server.h"
#include "server/features/Features.h"

namespace vyx::server {
namespace {

using Ids = VyxServletConstants;

constexpr const char* PRIMAL = "missions.primal";
constexpr const char* DAILY_UNTIL = "missions.dailyUntil";
constexpr std::int32_t DAY_SECS = 24 * 3600;
constexpr std::int32_t FIRST_TUTORIAL = 1;
constexpr std::int32_t SPECIAL = 201;
/// The guide whose closing pages follow the first mission.
constexpr std::int32_t FIRST_DECK_GUIDE = 900;

// The fixed part of a mission, the same for all players. The key ties it to the stored progress,
// so changing a key cuts players off from what they had reached.
struct Plan {
  std::int32_t key;
  std::int32_t category;
  std::int32_t type;
  std::int32_t goal;
  MissionGoal counts;
  const char* title;
  const char* targetDesc;
  /// Follows when this one is cleared; 0 for none.
  std::int32_t next;
  std::vector<ItemParam> rewards;
  std::int32_t guide = -1;
};

ItemParam money(std::int32_t amount) {
  return ItemParam(ItemParam::KIND_MONEY, amount);
}

ItemParam starstones(std::int32_t amount) {
  return ItemParam(ItemParam::KIND_FREE_METAL, amount);
}

ItemParam ink(std::int32_t id, std::int32_t num) {
  return ItemParam(ItemParam::KIND_MATERIAL, id, num);
}

/// A counter of a goal: "%1 of %2".
Plan counter(std::int32_t key, std::int32_t category, std::int32_t goal, MissionGoal counts, const char* title,
             const char* progress, std::vector<ItemParam> rewards) {
  return {key, category, MissionParam::TYPE_COUNTER, goal, counts, title, progress, 0, std::move(rewards)};
}

/// A step of the tutorial, done once, and the step that follows it.
Plan step(std::int32_t key, MissionGoal counts, const char* title, std::int32_t next, std::vector<ItemParam> rewards,
          std::int32_t guide = -1) {
  Plan plan{
      key, MissionParam::CATEGORY_TUTORIAL, MissionParam::TYPE_ONETIME, 1, counts, title, "", next, std::move(rewards)};
  plan.guide = guide;
  return plan;
}

const std::vector<Plan>& plans() {
  using enum MissionGoal;
  static const std::vector<Plan> all = {
      step(FIRST_TUTORIAL, BUILD_DECK, "Build a deck of your own", 2, {money(500), starstones(50)}, FIRST_DECK_GUIDE),
      step(2, WIN_QUEST, "Win a quest", 0, {money(800), ItemParam(ItemParam::KIND_BATTLE, 0, 2)}),
      counter(101, MissionParam::CATEGORY_DAILY, 1, WIN_QUEST, "Win a quest today", "Won %1 of %2", {money(300)}),
      counter(102, MissionParam::CATEGORY_DAILY, 20, ANSWER_QUESTIONS, "Answer 20 questions", "Answered %1 of %2",
              {starstones(20), ink(1, 3)}),
      counter(SPECIAL, MissionParam::CATEGORY_SPECIAL, 100, ANSWER_QUESTIONS, "Answer 100 questions",
              "Answered %1 of %2", {starstones(100), money(2000), ink(2, 2)}),
  };
  return all;
}

// The pointer stays valid because the table is static and const. Key 0 has to stay unused:
// planOf(0) giving null is how a next of 0 means that nothing follows.
const Plan* planOf(std::int32_t key) {
  const auto found = std::ranges::find(plans(), key, &Plan::key);
  return found == plans().end() ? nullptr : &*found;
}

/// The end of the player's day in server seconds, at midnight of server time.
std::int32_t endOfDay() {
  // At second 100000 this gives (1 + 1) * 86400 = 172800. Exactly at midnight it gives the
  // following midnight, not the current one.
  return (TimeZoneUtil::epochMillisToOffsetSecs() / DAY_SECS + 1) * DAY_SECS;
}

Ref<MissionData> missionOf(const Plan& plan) {
  const auto param = make<MissionParam>();
  param->type = plan.type;
  param->category = plan.category;
  param->guide = plan.guide;
  param->goalValue = plan.goal;
  // Only dailies carry an end; the others get 0.
  param->finishSecs = plan.category == MissionParam::CATEGORY_DAILY ? endOfDay() : 0;
  param->targetDesc = plan.targetDesc;
  param->title = plan.title;
  if (const Plan* next = planOf(plan.next)) param->nextTitle = next->title;
  for (const auto& reward : plan.rewards) param->rewards.push_back(make<ItemParam>(reward.kind, reward.id, reward.num));
  const auto mission = make<MissionData>();
  mission->key = plan.key;
  mission->param = param;
  return mission;
}

/// Where a mission stands for the player.
enum State : std::int32_t { NOT_OFFERED = 0, OPEN = 1, REWARDED = 2 };

/// The player's missions: those open, with the primal one among them.
struct Book {
  Request& request;
  std::vector<Ref<MissionData>> active;
  // Key of the mission shown foremost, or -1 for none; it may name one that is no longer open
  // until supply() corrects it.
  std::int32_t primal;

  explicit Book(Request& request)
      : request(request), primal(request.server.accounts.load(request.uid, PRIMAL).integerOr(-1)) {
    read();
  }

  // Rebuilds the open missions from the store, in the order of the plans.
  void read() {
    active.clear();
    for (const auto& plan : plans()) {
      const auto state = request.server.progress.mission(request.uid, plan.key);
      if (state.state != OPEN) continue;
      auto mission = missionOf(plan);
      mission->currentValue = std::min(state.progress, plan.goal);
      active.push_back(mission);
    }
  }

  // Writes to the store only: active keeps its old content until the next read().
  void set(std::int32_t key, std::int32_t progress, State state) {
    request.server.progress.setMission(request.uid, {key, progress, state});
  }

  void savePrimal() { request.server.accounts.save(request.uid, Value::ofInt(primal), PRIMAL); }

  Ref<MissionData> find(std::int32_t key) const {
    const auto found = std::ranges::find(active, key, &MissionData::key);
    return found == active.end() ? nullptr : *found;
  }

  /// Today's dailies anew once the day has turned; the first tutorial mission and the special one once. True when
  /// the day's dailies were renewed.
  bool supply() {
    const std::int32_t now = TimeZoneUtil::epochMillisToOffsetSecs();
    auto& accounts = request.server.accounts;
    // The end of day stored at the last renewal decides. A player without one counts as 0 and is
    // renewed at once.
    const bool renewed = accounts.load(request.uid, DAILY_UNTIL).integerOr(0) <= now;
    if (renewed) {
      // Resets each daily whatever its state, so one that was already rewarded opens again.
      for (const auto& plan : plans())
        if (plan.category == MissionParam::CATEGORY_DAILY) set(plan.key, 0, OPEN);
      accounts.save(request.uid, Value::ofInt(endOfDay()), DAILY_UNTIL);
    }
    // A rewarded mission is past NOT_OFFERED and so is not offered a second time.
    for (const std::int32_t key : {FIRST_TUTORIAL, SPECIAL})
      if (request.server.progress.mission(request.uid, key).state == NOT_OFFERED) set(key, 0, OPEN);
    read();
    // Keeps the player's choice while it is open, else falls back to the first open mission in
    // plan order.
    if (!find(primal) && !active.empty()) primal = active.front()->key;
    savePrimal();
    return renewed;
  }

  std::vector<Ref<MissionData>> inactive() const {
    std::vector<Ref<MissionData>> others;
    for (const auto& mission : active)
      if (mission->key != primal) others.push_back(mission);
    return others;
  }

  // Sends the full records, so the client can show missions it has not met before. Call it after
  // supply(), which brings active and primal up to date.
  void announce() {
    auto& extras = request.extras;
    extras.push_back(Value::array({Ids::RESPONSE_EXTRA_MODIFIED_MISSION, toValue(active), Value::ofInt(endOfDay())}));
    if (const auto mission = find(primal))
      extras.push_back(Value::array({Ids::RESPONSE_EXTRA_PRIMAL_MISSION, mission}));
    extras.push_back(Value::array({Ids::RESPONSE_EXTRA_INACTIVE_MISSION, toValue(inactive())}));
  }

  static Value toValue(const std::vector<Ref<MissionData>>& missions) {
    return Value::array(std::vector<Value>(missions.begin(), missions.end()));
  }
};

Value changePrimal(Request& request) {
  Book book(request);
  const std::int32_t key = request.packet.payloadInt[0];
  const auto chosen = book.find(key);
  // A mission that is not open changes nothing and gets an empty answer.
  if (!chosen) return {};
  book.primal = key;
  book.savePrimal();
  request.extras.push_back(Value::array({Ids::RESPONSE_EXTRA_PRIMAL_MISSION, chosen}));
  return Book::toValue(book.inactive());
}

/// Only a mission that has reached its goal pays, and only once. Its rewards go to the present box.
Value missionReward(Request& request) {
  Book book(request);
  const std::int32_t key = request.packet.payloadInt[0];
  const auto mission = book.find(key);
  if (!mission || mission->currentValue < mission->goal()) throw Refusal(Ids::RESPONSE_INVALID_REQUEST);
  // Stored before supply() reads the missions again; otherwise the paid one would be announced as
  // still open. The local reference keeps its record usable after active is rebuilt.
  book.set(key, mission->currentValue, REWARDED);
  for (const auto& reward : mission->rewards()) sendPresent(request, *reward, "Reward: " + mission->title());
  const Plan* next = planOf(planOf(key)->next);
  if (next) book.set(next->key, 0, OPEN);
  // Clearing mission 1 opens mission 2 and makes it primal. Clearing mission 2 leaves -1, and
  // supply() then picks the first one still open.
  book.primal = next ? next->key : -1;
  book.supply();
  book.announce();
  // Counted after the rewards were sent, so that the number includes them.
  request.extras.emplace_back(std::string(Ids::RESPONSE_EXTRA_NUM_PRESENTS) + std::to_string(countPresents(request)));
  return Value::array({Value::array(std::vector<Value>(mission->rewards().begin(), mission->rewards().end()))});
}

}  // namespace

void announceMissions(Request& request) {
  Book book(request);
  book.supply();
  book.announce();
}

// Adds amount to each open mission that counts this goal. Supplying first makes the progress land
// on today's dailies and not on those of the day before.
void advanceMissions(Request& request, MissionGoal goal, std::int32_t amount) {
  Book book(request);
  const bool renewed = book.supply();
  std::vector<Value> pairs;
  for (const auto& mission : book.active) {
    const Plan* plan = planOf(mission->key);
    if (!plan || plan->counts != goal || mission->currentValue >= mission->goal()) continue;
    // With 18 of 20 answered, 5 more give 20, not 23. The record is shared with active, so
    // announce() below shows the new count too.
    mission->currentValue = std::min(mission->currentValue + amount, mission->goal());
    // A mission that reaches its goal stays OPEN until its reward is claimed; missionReward looks
    // only among the open ones.
    book.set(mission->key, mission->currentValue, OPEN);
    pairs.push_back(Value::ofInts({mission->key, mission->currentValue}));
  }
  // A new day's dailies are missions that the client has not seen, with an end of their own: a count alone would
  // leave it the day before's, already over, and none for a daily that it had taken off when it was cleared.
  if (renewed) {
    book.announce();
    return;
  }
  if (pairs.empty()) return;
  // Same extra as in announce(), but with pairs of key and count in place of full records, for
  // missions the client already has.
  request.extras.push_back(
      Value::array({Ids::RESPONSE_EXTRA_MODIFIED_MISSION, Value::array(std::move(pairs)), Value::ofInt(endOfDay())}));
}

void addMissions(Server& server) {
  server.on(Ids::GENERAL_CHANGE_PRIMAL_MISSION, &changePrimal);
  server.on(Ids::PACKET_GET_MISSION_REWARD, &missionReward);
}

}  // namespace vyx::server
