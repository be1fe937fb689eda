#include "protocol/VyxServletConstants.h"
#include "protocol/records/BattleRecords.h"
#include "protocol/records/ItemRecords.h"
#include "server/Players.h"
#include "server/Server.h"
#include "server/features/Features.h"

namespace vyx::server {
namespace {

/// The battle that the player can go back to, or nothing.
Value checkQuestResume(Request& request) {
  const Ref<QuestMatchingResult> result = request.server.battles.resumeOf(request.uid);
  return result ? Value(result) : Value();
}

/// The player gave up: the battle ends without a result, and the player's party goes back to its room without it.
Value leaveQuest(Request& request) {
  if (const Ref<Battle> battle = request.server.battles.latestOf(request.uid)) battle->abandon();
  request.server.rooms.leaveParty(request.uid);
  return Value();
}

/// A battle item bought for one use: its price is taken, and 1 says that it was used.
Value purchaseAndUseBattleItem(Request& request) {
  const Ref<GameDef> def = request.server.staticArea.masterData().as<GameDef>();
  const Ref<BattleItemDef> item = def ? def->battleItemMap.get(request.packet.payloadInt.getOr(0, -1)) : nullptr;
  if (!item || !item->price) return Value::array({Value::ofInt(0)});
  // An item that would do nothing now (a cure with nothing to cure, a revival while standing) costs nothing.
  const Ref<Battle> battle = request.server.battles.latestOf(request.uid);
  if (!battle || !battle->canUseItem(*item)) return Value::array({Value::ofInt(0)});
  const Ref<UserData> player = loadPlayer(request.server, request.uid);
  const ItemParam& price = *item->price;
  const std::int32_t amount = price.hasNumber() ? price.num : price.id;
  if (price.kind == ItemParam::KIND_MONEY && player->money >= amount) {
    player->money -= amount;
  } else if (price.kind == ItemParam::KIND_FREE_METAL && player->freeMetal + player->chargeMetal >= amount) {
    const std::int32_t fromFree = std::min(amount, player->freeMetal);
    player->freeMetal -= fromFree;
    player->chargeMetal -= amount - fromFree;
  } else {
    return Value::array({Value::ofInt(0)});
  }
  savePlayer(request.server, player);
  battle->useItem(*item);
  return Value::array({Value::ofInt(1)});
}

}  // namespace

void addBattle(Server& server) {
  server.battle.onAny(
      bindStatic([&server](BattleLink& link, const Packet& packet) { server.battles.receive(link, packet); }));
  server.battle.onTick(bindStatic([&server] { server.battles.tick(); }));
  server.on(VyxServletConstants::GENERAL_CHECK_QUEST_RESUME, &checkQuestResume);
  server.on(VyxServletConstants::QUEST_LEAVE, &leaveQuest);
  server.on(VyxServletConstants::QUEST_PURCHASE_AND_USE_BATTLE_ITEM, &purchaseAndUseBattleItem);
}

}  // namespace vyx::server
