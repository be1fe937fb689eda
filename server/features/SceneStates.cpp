#include <string>

#include "protocol/VyxServletConstants.h"
#include "server/Server.h"
#include "server/features/Features.h"

namespace vyx::server {
namespace {

using Ids = VyxServletConstants;

/// What the balloon over the menu's shop button says: the book festival, which always has a round on.
constexpr std::string_view SHOP_BALLOON = "shop:Lantern festival!";

}  // namespace

void addSceneStates(Server& server) {
  // Each page that opens is told the follower counts: requests made while the player was elsewhere reach the friend
  // button, and the friend page knows its lists are stale.
  for (const std::int32_t state : {Ids::GENERAL_ENTER_QUEST, Ids::GENERAL_ENTER_SHOP, Ids::GENERAL_ENTER_FRIEND,
                                   Ids::GENERAL_ENTER_GUILD, Ids::GENERAL_ENTER_OPENING}) {
    server.on(state, [](Request& request) {
      countFollowers(request);
      return Value();
    });
  }
  // Home is where the menu's news is told.
  server.on(Ids::GENERAL_ENTER_HOME, [](Request& request) {
    countFollowers(request);
    request.extras.emplace_back(std::string(Ids::RESPONSE_EXTRA_MENU_BALLOON) + std::string(SHOP_BALLOON));
    return Value();
  });
}

}  // namespace vyx::server
