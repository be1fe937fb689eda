#include "protocol/VyxServletConstants.h"
#include "protocol/records/GameDef.h"
#include "server/Players.h"
#include "server/Server.h"
#include "server/features/Features.h"

namespace vyx::server {
namespace {

constexpr std::int32_t FULL_DATA_SET = 11;

/// For filming: one of every book that the player lacks and a deck may hold; the enemies are books too, and no deck
/// takes them. Any other set is unknown.
Value fullData(Request& request) {
  if (request.packet.payloadInt.getOr(0) != FULL_DATA_SET) return {};
  const auto player = loadPlayer(request.server, request.uid);
  for (const auto& [id, def] : request.server.staticArea.masterData().record<GameDef>()->bookMap)
    if (def && !def->organizeDisabled && !player->acquiredBookIds.contains(id)) giveBook(request.server, *player, *def);
  savePlayer(request.server, player);
  return Value::array({player});
}

}  // namespace

void addFullData(Server& server) {
  server.on(VyxServletConstants::DEBUG_SET_USER_BOOKDATA, &fullData);
}

}  // namespace vyx::server
