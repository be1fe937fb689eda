#include "protocol/VyxServletConstants.h"
#include "server/Players.h"
#include "server/Server.h"
#include "server/features/Features.h"

namespace vyx::server {
namespace {

/// The player; profiles; unused; followers and friends; the friend board; the guild; unread by room and by person.
Value initAtLogin(Request& request) {
  announceMissions(request);
  request.extras.emplace_back(std::string(VyxServletConstants::RESPONSE_EXTRA_NUM_PRESENTS) +
                              std::to_string(countPresents(request)));
  seedChat(request.server, request.uid);
  // A login is the player's own: a guest entry that follows it borrows a deck and takes a seat anew.
  request.server.rooms.endGuestVisit(request.uid);
  // A game that starts again begins at home and never in a room: the seat that the game before held would keep the
  // room from starting, its others waiting for a player who is not coming.
  request.server.rooms.leave(request.uid);
  auto [unreadByRoom, unreadByPerson] = unreadAtLogin(request);
  // The player's friends, requests and guild are known from the start: the lower bar's badge and the chat's address
  // list show them before the friend or guild screen has loaded its own.
  Server& server = request.server;
  const auto counts = Value::ofInts({static_cast<std::int32_t>(server.follows.requestsReceived(request.uid).size()),
                                     static_cast<std::int32_t>(server.follows.friends(request.uid).size())});
  return Value::array({loadPlayer(server, request.uid), relatedProfiles(server, request.uid), nullptr, counts,
                       friendBoardOf(server, request.uid), guildOfPlayer(server, request.uid), unreadByRoom,
                       unreadByPerson});
}

/// Any array tells the client that its report was taken.
auto keepAs(const char* key) {
  return [key](Request& request) {
    request.server.accounts.save(request.uid, request.packet.payloadObj0.text(), key);
    return Value::array();
  };
}

}  // namespace

void addLogin(Server& server) {
  server.on(VyxServletConstants::GENERAL_INIT_AT_LOGIN, &initAtLogin);
  server.on(VyxServletConstants::GENERAL_PUSH_TOKEN, keepAs("pushToken"));
  server.on(VyxServletConstants::GENERAL_APPSFLYER_UID, keepAs("attributionId"));
}

}  // namespace vyx::server
