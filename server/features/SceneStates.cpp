#include "protocol/VyxServletConstants.h"
#include "server/Server.h"
#include "server/features/Features.h"

namespace vyx::server {

void addSceneStates(Server& server) {
  using Ids = VyxServletConstants;
  for (const std::int32_t state : {Ids::GENERAL_ENTER_HOME, Ids::GENERAL_ENTER_QUEST, Ids::GENERAL_ENTER_SHOP,
                                   Ids::GENERAL_ENTER_FRIEND, Ids::GENERAL_ENTER_GUILD, Ids::GENERAL_ENTER_OPENING}) {
    server.on(state, [] { return Value(); });
  }
}

}  // namespace vyx::server
