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

constexpr const char* BOX = "presents";
constexpr const char* NEXT_KEY = "presents.nextKey";
constexpr std::int32_t ALL = -1;
constexpr std::int32_t KEEP_SECS = 30 * 24 * 3600;

RecordList<SystemMailData> loadBox(Request& request) {
  return request.server.accounts.load(request.uid, BOX).records<SystemMailData>();
}

void saveBox(Request& request, const RecordList<SystemMailData>& box) {
  std::vector<Value> items(box.begin(), box.end());
  request.server.accounts.save(request.uid, Value::array(std::move(items)), BOX);
}

/// What has passed its 30 days goes.
RecordList<SystemMailData> waiting(Request& request) {
  auto box = loadBox(request);
  const std::int32_t now = TimeZoneUtil::epochMillisToOffsetSecs();
  std::erase_if(box.edit(), [now](const Ref<SystemMailData>& present) {
    return !present || !present->item || std::int64_t{present->receivedSecs} + KEEP_SECS <= now;
  });
  return box;
}

Value presentList(Request& request) {
  const auto box = waiting(request);
  saveBox(request, box);
  return Value::array(std::vector<Value>(box.begin(), box.end()));
}

Value getPresent(Request& request) {
  const std::int32_t key = request.packet.payloadInt[0];
  const auto player = loadPlayer(request.server, request.uid);
  RecordList<SystemMailData> remaining = RecordList<SystemMailData>::makeEmpty();
  std::vector<Value> received;
  std::vector<Value> params;
  for (const auto& present : waiting(request)) {
    if (key != ALL && present->uniqueKey != key) {
      remaining.push_back(present);
      continue;
    }
    received.emplace_back(present);
    params.push_back(grantItem(request.server, *player, *present->item));
  }
  saveBox(request, remaining);
  request.server.accounts.save(request.uid, player);
  request.extras.emplace_back(std::string(Ids::RESPONSE_EXTRA_NUM_PRESENTS) + std::to_string(remaining.size()));
  return Value::array({Value::array(std::vector<Value>(remaining.begin(), remaining.end())),
                       Value::array(std::move(received)), Value::array(std::move(params))});
}

Ref<ItemParam> granted(const ItemParam& item) {
  return make<ItemParam>(item.kind, item.id, item.num);
}

}  // namespace

Value grantItem(Server& server, UserData& player, const ItemParam& item) {
  switch (item.kind) {
    case ItemParam::KIND_BOOK: {
      const auto def = server.staticArea.masterData().record<GameDef>()->bookMap.get(item.id);
      if (!def) return {};
      return Value::array({giveBook(player, *def), nullptr});
    }
    case ItemParam::KIND_MONEY: player.money += item.id; break;
    case ItemParam::KIND_FREE_METAL: player.freeMetal += item.id; break;
    case ItemParam::KIND_BATTLE: {
      auto& counts = player.battleItems.edit();
      if (item.id < 0) return {};
      if (counts.size() <= static_cast<std::size_t>(item.id)) counts.resize(item.id + 1);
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
  auto box = waiting(request);
  const auto present = make<SystemMailData>();
  present->type = SystemMailData::TYPE_PRESENT;
  present->item = make<ItemParam>(item.kind, item.id, item.num);
  present->message = message;
  present->uniqueKey = std::max(request.server.accounts.load(request.uid, NEXT_KEY).integerOr(1), 1);
  present->receivedSecs = TimeZoneUtil::epochMillisToOffsetSecs();
  request.server.accounts.save(request.uid, Value::ofInt(present->uniqueKey + 1), NEXT_KEY);
  box.push_back(present);
  saveBox(request, box);
}

std::int32_t countPresents(Request& request) {
  return waiting(request).size();
}

void addPresents(Server& server) {
  server.on(Ids::PACKET_PRESENT_LIST, &presentList);
  server.on(Ids::PACKET_GET_PRESENT, &getPresent);
}

}  // namespace vyx::server
