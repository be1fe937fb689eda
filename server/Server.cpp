#include "server/Server.h"

#include "server/features/Features.h"

namespace vyx::server {
namespace {

/// Empty for a path outside the game's.
std::string channelName(const std::string& path) {
  constexpr std::string_view ROOT = "/vyx/";
  return path.starts_with(ROOT) ? path.substr(ROOT.size()) : std::string();
}

}  // namespace

Server::Server(const Options& options)
    : staticArea(options.staticDir), database(options.dataDir), transport_(options.port, transportHandlers()) {
  addFeatures(*this);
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
    hooks.beforeSending(exchange);
  });
  handlers.isChannel = bind([](const std::string& path) { return PushChannels::exists(channelName(path)); });
  handlers.channelOpened =
      bind([this](const std::string& path, const Ref<Peer>& peer) { channels.accept(channelName(path), peer); });
  handlers.streamOpened = bind([this](const Ref<Peer>& peer) { battle.accept(peer); });
  return handlers;
}

}  // namespace vyx::server
