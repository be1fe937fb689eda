/*
 * Keeps the player's present box and turns items into possessions. `sendPresent` only puts an item
 * into the box; `getPresent` later takes it out and passes it to `grantItem`, which other features
 * also call directly for rewards. `grantItem` changes the player in memory alone, so whoever calls
 * it has to save afterwards.
 */
#include <algorithm>

#include "base/TimeZoneUtil.h"
#include "protocol/VyxServletConstants.h"
#include "protocol/records/GameDef.h"
#include "protocol/records/SocialRecords.h"
#include "server/Players.h"
#include "server/Server.h"
#include "server/features/Features.h"

namespace vyx::server {
namespace {

using Ids = VyxServletConstants;

constexpr std::int32_t ALL = -1;

// Giving, listing, taking and counting all read this one clock, so their times stay comparable.
std::int32_t now() {
  return TimeZoneUtil::epochMillisToOffsetSecs();
}

Value listOf(const std::vector<Ref<SystemMailData>>& presents) {
  return Value::array(std::vector<Value>(presents.begin(), presents.end()));
}

Value presentList(Request& request) {
  return listOf(request.server.presents.waiting(request.uid, now()));
}

/// Takes one present, or all; each item goes to the player at once.
Value getPresent(Request& request) {
  auto& presents = request.server.presents;
  const std::int32_t key = request.packet.payloadInt[0];
  std::vector<Ref<SystemMailData>> taken;
  if (key == ALL) {
    // Each present is taken by its own key, and one that `take` no longer yields is skipped, so it
    // is neither granted nor listed.
    for (const auto& present : presents.waiting(request.uid, now()))
      if (const auto mail = presents.take(request.uid, present->uniqueKey, now())) taken.push_back(mail);
  } else if (const auto mail = presents.take(request.uid, key, now())) {
    taken.push_back(mail);
  }
  const auto player = loadPlayer(request.server, request.uid);
  std::vector<Value> params;
  // Stays parallel to `taken`: a present without an item, or with one that can't be granted, still
  // gets a null entry.
  for (const auto& mail : taken)
    params.push_back(mail->item ? grantItem(request.server, *player, *mail->item) : Value());
  savePlayer(request.server, player);
  // Read after the taking, so the list and the number sent along leave out what was just taken.
  const auto remaining = presents.waiting(request.uid, now());
  request.extras.emplace_back(std::string(Ids::RESPONSE_EXTRA_NUM_PRESENTS) + std::to_string(remaining.size()));
  return Value::array({listOf(remaining), listOf(taken), Value::array(std::move(params))});
}

Ref<ItemParam> granted(const ItemParam& item) {
  return make<ItemParam>(item.kind, item.id, item.num);
}

}  // namespace

// A null answer means that nothing was granted. A book answers with what `giveBook` returned, the
// other kinds with a copy of the item.
Value grantItem(Server& server, UserData& player, const ItemParam& item) {
  switch (item.kind) {
    case ItemParam::KIND_BOOK: {
      const auto def = server.staticArea.masterData().record<GameDef>()->bookMap.get(item.id);
      if (!def) return {};
      return Value::array({giveBook(server, player, *def), nullptr});
    }
    // For money and free metal the amount stands in `id`, not `num`: an item with id 10 and num 1
    // adds 10.
    case ItemParam::KIND_MONEY: player.money += item.id; break;
    case ItemParam::KIND_FREE_METAL: player.freeMetal += item.id; break;
    case ItemParam::KIND_BATTLE: {
      auto& counts = player.battleItems.edit();
      if (item.id < 0) return {};
      if (counts.size() <= static_cast<std::size_t>(item.id)) counts.resize(item.id + 1);
      // The sum is capped before it is narrowed to a byte: 250 + 10 gives 255 instead of wrapping
      // round to 4.
      counts[item.id] = static_cast<std::uint8_t>(std::min(counts[item.id] + item.num, 255));
      break;
    }
    case ItemParam::KIND_MATERIAL: {
      auto& counts = player.materialItems.edit();
      if (item.id < 0) return {};
      if (counts.size() <= static_cast<std::size_t>(item.id)) counts.resize(item.id + 1);
      counts[item.id] += item.num;
      break;
    }
    default: return {};
  }
  return granted(item);
}

void sendPresent(Request& request, const ItemParam& item, const std::string& message) {
  const auto present = make<SystemMailData>();
  present->type = SystemMailData::TYPE_PRESENT;
  present->item = make<ItemParam>(item.kind, item.id, item.num);
  present->message = message;
  request.server.presents.give(request.uid, present, now());
}

std::int32_t countPresents(Request& request) {
  return request.server.presents.count(request.uid, now());
}

void addPresents(Server& server) {
  server.on(Ids::PACKET_PRESENT_LIST, &presentList);
  server.on(Ids::PACKET_GET_PRESENT, &getPresent);
}

}  // namespace vyx::server
