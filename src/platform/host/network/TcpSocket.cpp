/*
 * Splits a TCP connection into the socket its user holds and a link that does the work. Each
 * pending operation holds the link by a shared pointer, while the link knows its owner only by a
 * plain pointer that `release` clears. After connecting, one chain of reads and one of writes run
 * side by side, and events go to the owner through the frame loop.
 */
#include "platform/host/network/TcpSocket.h"

#include <array>
#include <boost/asio/write.hpp>
#include <deque>

#include "base/Error.h"
#include "platform/host/network/SocketLoop.h"

namespace vyx {

using namespace sockets;

/// Lives on after its owner for as long as an operation is under way.
class TcpSocket::Link : public std::enable_shared_from_this<Link> {
public:
  explicit Link(TcpSocket& owner) : owner_(&owner) {}

  bool isConnecting() const { return connecting_; }

  void connect(const std::string& host, int port) {
    dialer_.dial(socket_, host, port, [this, self = shared_from_this()](ErrorCode error) {
      connecting_ = false;
      if (error) return notify([reason = error.message()](Events& events) { events.failed(reason); });
      notify([](Events& events) { events.connected(); });
      read();
    });
  }

  void send(ByteView bytes) {
    outbox_.push_back(toBytes(bytes));
    // A longer queue means that a write is under way, and its handler takes the next entry. Asio
    // allows just one such write at a time.
    if (outbox_.size() == 1) write();
  }

  // With data still queued the socket stays open, and the last write's handler hangs up.
  void release() {
    owner_ = nullptr;
    if (outbox_.empty()) dialer_.hangUp(socket_);
  }

private:
  template <class F>
  void notify(F call) {
    if (owner_) FrameLoop::post(owner_->bind([owner = owner_, call = std::move(call)] { call(owner->events_); }));
  }

  void read() {
    socket_.async_read_some(asio::buffer(inbox_), [this, self = shared_from_this()](ErrorCode error, std::size_t size) {
      if (error) return notify([](Events& events) { events.closed(); });
      // The bytes are copied because the next read reuses the buffer before the event is
      // delivered.
      notify([bytes = toBytes(ByteView(inbox_).first(size))](Events& events) { events.received(bytes); });
      read();
    });
  }

  // The front entry must stay until its write is over, as asio does not copy it; adding to the end
  // of a deque leaves it in place. An error drops the whole queue.
  void write() {
    asio::async_write(socket_, asio::buffer(outbox_.front()),
                      [this, self = shared_from_this()](ErrorCode error, std::size_t) {
                        // The reader reports a broken connection, after the data that is still to be read.
                        outbox_.erase(outbox_.begin(), error ? outbox_.end() : outbox_.begin() + 1);
                        if (!outbox_.empty()) return write();
                        if (!owner_) dialer_.hangUp(socket_);
                      });
  }

  TcpSocket* owner_;
  Tcp::socket socket_{context()};
  Dialer dialer_;
  bool connecting_ = true;
  std::array<std::uint8_t, 16384> inbox_{};
  std::deque<Bytes> outbox_;
};

TcpSocket::TcpSocket(const std::string& host, int port, Events events)
    : events_(std::move(events)), link_(std::make_shared<Link>(*this)) {
  // Not done in the link's constructor, where `shared_from_this` would not work yet.
  link_->connect(host, port);
}

TcpSocket::~TcpSocket() {
  if (link_) link_->release();
}

void TcpSocket::send(ByteView bytes) {
  if (!link_ || link_->isConnecting()) throw Error("the socket is not connected");
  link_->send(bytes);
}

void TcpSocket::onDispose() {
  // Leaves the link null, so the destructor does not release it again.
  std::exchange(link_, {})->release();
  Object::onDispose();
}

}  // namespace vyx
