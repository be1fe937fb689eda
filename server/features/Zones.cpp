#include "protocol/VyxServletConstants.h"
#include "server/Players.h"
#include "server/Server.h"
#include "server/features/Features.h"

namespace vyx::server {
namespace {

constexpr std::size_t FIRST_ZONE = 1;

Value updatePlayableZones(Request& request) {
  const auto player = loadPlayer(request.server, request.uid);
  Bytes& zones = player->playableZones.edit();
  if (zones.size() <= FIRST_ZONE) zones.resize(FIRST_ZONE + 1);
  zones[FIRST_ZONE] |= UserData::ZONE_PLAYABLE_MASK;
  request.server.accounts.save(request.uid, player);
  return zones;
}

}  // namespace

void addZones(Server& server) {
  server.on(VyxServletConstants::GENERAL_UPDATE_PLAYABLE_ZONES, &updatePlayableZones);
}

}  // namespace vyx::server
