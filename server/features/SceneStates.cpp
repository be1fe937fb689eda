#include <string>

#include "protocol/VyxServletConstants.h"
#include "server/Players.h"
#include "server/Server.h"
#include "server/features/Features.h"

namespace vyx::server {
namespace {

using Ids = VyxServletConstants;

/// What the balloon over the menu's shop button says: the book festival, which always has a round on.
constexpr std::string_view SHOP_BALLOON = "shop:Lantern festival!";
/// The balloon with no text, which the menu leaves hidden.
constexpr std::string_view NO_SHOP_BALLOON = "shop:";
/// The player's own value, set once the shop has been opened: from then on the festival is old news.
constexpr const char* SHOP_OPENED = "shopOpened";

void tellShopBalloon(Request& request, std::string_view item) {
  request.extras.emplace_back(std::string(Ids::RESPONSE_EXTRA_MENU_BALLOON) + std::string(item));
}

bool hasOpenedShop(Request& request) {
  return !request.server.accounts.load(request.uid, SHOP_OPENED).isNull();
}

/// The menu keeps its balloons out of sight until the tutorial's first draw: a visit that the tutorial leads to the
/// shop before then is no answer to news that the player has not seen.
bool mayHaveSeenBalloon(Request& request) {
  const Ref<UserData> player = loadPlayer(request.server, request.uid);
  return player->noticeFlagData && player->noticeFlagData->tutorialProgress > NoticeFlagData::PROGRESS_FIRST_GACHA_PLAY;
}

}  // namespace

void addSceneStates(Server& server) {
  // Each page that opens is told the follower counts: requests made while the player was elsewhere reach the friend
  // button, and the friend page knows its lists are stale.
  for (const std::int32_t state :
       {Ids::GENERAL_ENTER_QUEST, Ids::GENERAL_ENTER_FRIEND, Ids::GENERAL_ENTER_GUILD, Ids::GENERAL_ENTER_OPENING}) {
    server.on(state, [](Request& request) {
      countFollowers(request);
      return Value();
    });
  }
  // The balloon points the way to the shop; once the player has been there it has said its piece. It is cleared
  // while the shop opens, which hides the balloon, so that the shop's closing does not bring the old text back.
  server.on(Ids::GENERAL_ENTER_SHOP, [](Request& request) {
    countFollowers(request);
    if (mayHaveSeenBalloon(request)) {
      request.server.accounts.save(request.uid, Value::ofInt(1), SHOP_OPENED);
      tellShopBalloon(request, NO_SHOP_BALLOON);
    }
    return Value();
  });
  // Home is where the menu's news is told.
  server.on(Ids::GENERAL_ENTER_HOME, [](Request& request) {
    countFollowers(request);
    tellShopBalloon(request, hasOpenedShop(request) ? NO_SHOP_BALLOON : SHOP_BALLOON);
    return Value();
  });
}

}  // namespace vyx::server
