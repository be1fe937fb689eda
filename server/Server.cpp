/*
 * Assembles the server and drives it from one loop. The transport's handlers pass HTTP exchanges
 * to the servlets, channel peers to `channels` and stream peers to `battle`, while `poll`
 * alternates between network input and timed work.
 */
#include "server/Server.h"

#include <algorithm>

#include "base/Clock.h"
#include "server/features/Features.h"

namespace vyx::server {
namespace {

/// Empty for a path outside the game's.
std::string channelName(const std::string& path) {
  constexpr std::string_view ROOT = "/vyx/";
  return path.starts_with(ROOT) ? path.substr(ROOT.size()) : std::string();
}

}  // namespace

// `transport_` is declared last, so the members that its handlers reach are built before it.
Server::Server(const Options& options)
    : staticArea(options.staticDir),
      database(options.dataDir),
      random(options.chanceSeed.value_or(options.seed)),
      cast(*this, options.seed),
      transport_(options.port, transportHandlers()) {
  addFeatures(*this);
  cast.populate();
}

void Server::poll(int waitMillis) {
  const std::int64_t due = scheduler.enabled ? scheduler.nextDue() : -1;
  // The wait ends when the next task is due: with 2000 allowed and a task 500 ms ahead it is 500,
  // and for an overdue task 0. A negative `due` leaves it unchanged.
  if (due >= 0) waitMillis = static_cast<int>(std::clamp<std::int64_t>(due - Clock::millis(), 0, waitMillis));
  transport_.poll(waitMillis);
  battle.closeStalled();
  channels.closeStalled();
  scheduler.runDue();
  battle.tick();
}

std::string Server::url() const {
  return "http://127.0.0.1:" + std::to_string(port());
}

std::string Server::battleHost() const {
  return "127.0.0.1:" + std::to_string(transport_.streamPort());
}

Transport::Handlers Server::transportHandlers() {
  Transport::Handlers handlers;
  handlers.http = bind([this](HttpExchange& exchange) {
    servlets_.serve(exchange);
    // Runs after `serve`, so the hook sees the finished status and answer.
    hooks.beforeSending(exchange);
  });
  handlers.isChannel = bind([](const std::string& path) { return PushChannels::exists(channelName(path)); });
  handlers.channelOpened =
      bind([this](const std::string& path, const Ref<Peer>& peer) { channels.accept(channelName(path), peer); });
  handlers.streamOpened = bind([this](const Ref<Peer>& peer) { battle.accept(peer); });
  handlers.sending = bind([this](Outgoing& message) { hooks.beforeMessage(message); });
  return handlers;
}

}  // namespace vyx::server
