#include "protocol/VyxServletConstants.h"
#include "server/Server.h"
#include "server/features/Features.h"

namespace vyx::server {

// Nobody can open a room here, so there is no room for a guest; the battles answer the resume check.
void addRooms(Server& server) {
  server.on(VyxServletConstants::GENERAL_ENTER_MATCHING_ROOM_DIRECTLY, [] { return Value(); });
  server.on(VyxServletConstants::GENERAL_DETAIL_MATCHING_ROOM, [] { return Value(); });
}

}  // namespace vyx::server
