#pragma once

#include <memory>
#include <string>

#include "base/Bytes.h"
#include "base/Callback.h"

namespace vyx {

/// A TCP connection. Its events come from the frame loop, and none after it is disposed or dropped, which closes it.
class TcpSocket : public Object {
public:
  struct Events {
    Action connected;
    Callback<void(ByteView)> received;
    /// The peer closed or reset an open connection.
    Action closed;
    /// The connection could not be made.
    Callback<void(const std::string& reason)> failed;
  };

  TcpSocket(const std::string& host, int port, Events events);
  ~TcpSocket() override;

  /// Throws before `connected`. What was sent still goes out when the socket is closed right afterwards.
  void send(ByteView bytes);

protected:
  void onDispose() override;

private:
  class Link;

  Events events_;
  std::shared_ptr<Link> link_;
};

}  // namespace vyx
