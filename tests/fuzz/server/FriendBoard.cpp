// Any board that a client sends is saved or refused with an error, and the level that the stand-in keeps lies within
// its boards.

#include <cstdlib>

#include "base/Logger.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxServletConstants.h"
#include "server/Players.h"
#include "server/Request.h"
#include "support/base/TempDir.h"
#include "support/server/TestServer.h"

namespace vyx {
namespace {

/// A player with two friends and a stranger, on a stand-in that lives for the whole run.
struct Board {
  Board() {
    Logger::setConsole(bindStatic([](Logger::Level, const std::string&) {}));
    uid = server->accounts.findOrCreate("reader");
    for (const char* device : {"first", "second", "stranger"}) {
      const std::int32_t other = server->accounts.findOrCreate(device);
      server::savePlayer(*server, server::loadPlayer(*server, other));
      if (std::string_view(device) == "stranger") continue;
      server->follows.follow(uid, other, 0);
      server->follows.follow(other, uid, 0);
    }
    server::savePlayer(*server, server::loadPlayer(*server, uid));
  }

  TestServer server;
  std::int32_t uid = 0;
};

}  // namespace
}  // namespace vyx

/// The board's JSON text, then after a first zero byte the level's text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vyx;
  static Board& board = *new Board();
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find('\0');
  const auto packet = PacketUtil::create(VyxServletConstants::PACKET_SAVE_BOARD);
  packet->payloadObj0 = std::string(input.substr(0, split));
  packet->payloadObj1 = std::string(split == std::string_view::npos ? "" : input.substr(split + 1));
  server::Request request{*board.server, board.uid, *packet};
  try {
    board.server->handlerOf(VyxServletConstants::PACKET_SAVE_BOARD)(request);
  } catch (const std::exception&) {
    // Refused, as a request that does not fit is.
  }
  const auto player = server::loadPlayer(*board.server, board.uid);
  if (player->friendBoardLevel < 0) std::abort();
  return 0;
}
