#pragma once

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <string>
#include <utility>

#include "platform/host/FrameLoop.h"

/// What TcpSocket.cpp and WebSocket.cpp share; nothing else includes it.
namespace vyx::sockets {

namespace asio = boost::asio;
using Tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;

/// Its handlers only post to the frame loop, so no caller's code runs, or throws, inside it.
inline asio::io_context& context() {
  struct Polled {
    Polled() {
      FrameLoop::addPoller(bindStatic([this] {
        io.restart();
        io.poll();
      }));
    }
    asio::io_context io{1};
  };
  return runLong<Polled>().io;
}

/// Resolves and connects. `done` must keep the dialer and the socket alive.
class Dialer {
public:
  template <class Done>
  void dial(Tcp::socket& socket, const std::string& host, int port, Done done) {
    auto connected = [this, &socket, done](ErrorCode error, auto&&...) {
      if (cancelled_) error = asio::error::operation_aborted;
      if (!error) socket.set_option(Tcp::no_delay(true), error);
      done(error);
    };
    ErrorCode notAnAddress;
    const auto address = asio::ip::make_address(host, notAnAddress);
    if (!notAnAddress) return socket.async_connect({address, static_cast<std::uint16_t>(port)}, connected);

    resolver_.async_resolve(host, std::to_string(port),
                            [this, &socket, connected](ErrorCode error, const Tcp::resolver::results_type& found) {
                              if (error || cancelled_) return connected(error);
                              asio::async_connect(socket, found, connected);
                            });
  }

  /// Closes the socket, also one that is connected by now.
  void hangUp(Tcp::socket& socket) {
    cancelled_ = true;
    ErrorCode alreadyGone;
    socket.close(alreadyGone);
  }

private:
  Tcp::resolver resolver_{context()};
  bool cancelled_ = false;
};

}  // namespace vyx::sockets
