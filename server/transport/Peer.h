#pragma once

#include <string_view>

#include "base/Bytes.h"
#include "base/Callback.h"

namespace vyx::server {

/// A message on its way out of a WebSocket or a TCP connection, which a hook may change, hold back, repeat or cut.
struct Outgoing {
  Bytes bytes;
  bool asText = false;
  /// A WebSocket's message rather than a battle connection's bytes.
  bool onChannel = false;
  /// Milliseconds of `Clock` for which it, and all that its connection sends after it, are held back.
  std::int64_t delay = 0;
  /// How often it goes out: 0 drops it.
  int copies = 1;
  /// The connection closes once it has gone out.
  bool cut = false;
};

/// The server's end of a WebSocket or of a plain TCP connection.
class Peer : public Object {
public:
  /// A whole message of a WebSocket; whatever has arrived on a TCP connection.
  Callback<void(ByteView)> onReceived;
  /// Once, when the connection has closed, from either end.
  Callback<void()> onClosed;

  virtual bool isOpen() const = 0;
  /// Does nothing once closed. `asText` chooses the kind of a WebSocket frame.
  virtual void send(ByteView bytes, bool asText = false) = 0;
  /// Cuts the connection, after what has been sent.
  virtual void close() = 0;
};

}  // namespace vyx::server
