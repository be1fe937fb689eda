/*
 * Answers a ping with an empty value and reads nothing from the request.
 */
#include "protocol/VyxServletConstants.h"
#include "server/Server.h"
#include "server/features/Features.h"

namespace vyx::server {

void addPing(Server& server) {
  server.on(VyxServletConstants::GENERAL_PING, [] { return Value(); });
}

}  // namespace vyx::server
