/*
 * Lets a signed-in player look up its takeover code or have one issued under a password; both
 * handlers go through the server's store of codes, keyed by the player's uid.
 */
#include "base/Utf.h"
#include "protocol/VyxServletConstants.h"
#include "server/Server.h"
#include "server/features/Features.h"

namespace vyx::server {
namespace {

constexpr std::int32_t NO_CODE = 0;
constexpr std::int32_t CODE_ISSUED = 2;

// An empty code means none was issued, and the state sent beside it follows from that.
Value checkCode(Request& request) {
  const std::string code = request.server.takeoverCodes.codeOf(request.uid);
  return Value::array({Value::ofInt(code.empty() ? NO_CODE : CODE_ISSUED), code});
}

Value issueCode(Request& request) {
  const std::string& password = request.packet.payloadObj0.text();
  const std::size_t length = utf::length16(password);
  // Both bounds are allowed lengths, counted in UTF-16 units; outside them the answer is an empty
  // value and no code is issued.
  if (length < VyxServletConstants::TAKEOVER_PASSWORD_LENGTH_MIN ||
      length > VyxServletConstants::TAKEOVER_PASSWORD_LENGTH_MAX)
    return {};
  return request.server.takeoverCodes.issue(request.uid, password);
}

}  // namespace

// A code is used without a session, so that half is a servlet of its own.
void addTakeover(Server& server) {
  server.on(VyxServletConstants::GENERAL_CHECK_TAKEOVER_CODE, &checkCode);
  server.on(VyxServletConstants::GENERAL_REQUEST_TAKEOVER_CODE, &issueCode);
}

}  // namespace vyx::server
