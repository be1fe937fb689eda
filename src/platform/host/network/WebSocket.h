#pragma once

#include <memory>
#include <string>

#include "base/Bytes.h"
#include "base/Callback.h"

namespace vyx {

/// A WebSocket client for ws and wss URLs; it answers pings by itself. Its events come from the frame loop, and none
/// after it is disposed or dropped, which closes it normally.
class WebSocket : public Object {
public:
  /// Milliseconds of `Clock` for connecting and for the opening handshake.
  static constexpr std::int64_t OPEN_TIMEOUT = 60000;

  enum class End { CLOSED, NEVER_OPENED, PROTOCOL_ERROR };
  enum class Frame { TEXT, BINARY, PING };

  struct Events {
    Action opened;
    Callback<void(const std::string&)> text;
    Callback<void(ByteView)> binary;
    Callback<void(ByteView)> pong;
    /// The last event, whatever ended the connection.
    Callback<void(End)> ended;
  };

  WebSocket(const std::string& url, Events events);
  ~WebSocket() override;

  /// Does nothing unless the connection is open. A ping carries at most 125 bytes.
  void send(Frame frame, ByteView payload);

protected:
  void onDispose() override;

private:
  class Link;
  template <class Stream>
  class StreamLink;

  void watchOpening();

  Events events_;
  std::int64_t deadline_;
  std::shared_ptr<Link> link_;
};

}  // namespace vyx
