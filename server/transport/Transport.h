#pragma once

#include <memory>
#include <string>

#include "server/transport/HttpExchange.h"
#include "server/transport/Peer.h"

namespace vyx::server {

/// The two listening ports, on loopback: one for HTTP and WebSocket, and a free one for plain TCP.
/// Destroying it cuts every connection.
class Transport {
public:
  /// By `Clock`: a connection that has sent part of a request and not the rest within the first time, or nothing
  /// within the second, is closed.
  static constexpr std::int64_t HALF_SENT_MILLIS = 20'000;
  static constexpr std::int64_t IDLE_MILLIS = 75'000;
  /// Larger HTTP bodies are answered with 400, larger WebSocket messages close their channel.
  static constexpr std::uint64_t MAX_BODY_SIZE = 1 << 20;
  static constexpr std::uint64_t MAX_MESSAGE_SIZE = 1 << 20;

  /// None of them may throw.
  struct Handlers {
    Callback<void(HttpExchange&)> http;
    /// Whether that path takes a WebSocket.
    Callback<bool(const std::string& path)> isChannel;
    Callback<void(const std::string& path, const Ref<Peer>&)> channelOpened;
    Callback<void(const Ref<Peer>&)> streamOpened;
    /// Sees every message that a WebSocket or TCP connection sends, before it goes.
    Callback<void(Outgoing&)> sending;
  };

  /// Port 0 takes a free one. Throws when the port is in use.
  Transport(int port, Handlers handlers);
  ~Transport();

  int httpPort() const;
  int streamPort() const;
  /// How often a connection could not be accepted, as when the process is out of file descriptors.
  int acceptFailures() const;

  /// Does all that is ready, after waiting up to that long, in real time, for something to do.
  void poll(int waitMillis = 0);

private:
  struct Ports;
  std::unique_ptr<Ports> ports_;
};

}  // namespace vyx::server
