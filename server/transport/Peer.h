#pragma once

#include <string_view>

#include "base/Bytes.h"
#include "base/Callback.h"

namespace vyx::server {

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
