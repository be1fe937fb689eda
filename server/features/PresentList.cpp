#include <ctime>

#include "protocol/VyxServletConstants.h"
#include "server/Server.h"
#include "server/features/Features.h"

namespace vyx::server {
namespace {

/// The presents that wait in the box, newest first.
Value presentList(Request& request) {
  const auto now = static_cast<std::int32_t>(std::time(nullptr));
  std::vector<Value> presents;
  for (const Ref<SystemMailData>& mail : request.server.presents.waiting(request.uid, now)) presents.emplace_back(mail);
  return Value::array(std::move(presents));
}

}  // namespace

void addPresentList(Server& server) {
  server.on(VyxServletConstants::PACKET_PRESENT_LIST, &presentList);
}

}  // namespace vyx::server
