/*
 * Runs a WebSocket client over plain TCP or TLS, with one link template for both. Opening goes
 * through dialing, the TLS handshake where there is one, and the upgrade; after that a chain of
 * reads delivers messages while a queue feeds the writes. Each step hands its outcome to the
 * handler made by `then`, which goes on or ends the connection. A poller gives up on an opening
 * that takes too long.
 */
#include "platform/host/network/WebSocket.h"

#include <boost/asio/ssl.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <deque>

#include "base/Clock.h"
#include "platform/host/network/SocketLoop.h"
#include "platform/host/network/TlsTrust.h"
#include "platform/host/network/Url.h"

namespace vyx {
namespace {

using namespace sockets;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using TlsStream = asio::ssl::stream<Tcp::socket>;

constexpr int PLAIN_PORT = 80;
constexpr int TLS_PORT = 443;
// The protocol allows a control frame no more payload than this.
constexpr std::size_t MAX_PING_SIZE = 125;
constexpr std::chrono::seconds CLOSE_TIMEOUT{5};

/// Without authorities every handshake fails, so a failure to load them needs no handling of its own.
asio::ssl::context makeTlsContext() {
  asio::ssl::context tls(asio::ssl::context::tls_client);
  const std::string& file = TlsTrust::get().authoritiesFile;
  ErrorCode unloaded;
  file.empty() ? tls.set_default_verify_paths(unloaded) : tls.load_verify_file(file, unloaded);
  // Asio does not verify the peer unless told to.
  tls.set_verify_mode(asio::ssl::verify_peer);
  return tls;
}

}  // namespace

/// Lives on after its owner until the closing handshake is over.
class WebSocket::Link {
public:
  virtual ~Link() = default;

  virtual void connect() = 0;
  virtual bool isConnecting() const = 0;
  virtual void send(Frame frame, ByteView payload) = 0;
  virtual void end(End how) = 0;
  virtual void release() = 0;
};

template <class Stream>
class WebSocket::StreamLink final : public Link, public std::enable_shared_from_this<StreamLink<Stream>> {
public:
  template <class... Tls>
  StreamLink(WebSocket& owner, Url url, Tls&... tls)
      : owner_(&owner), url_(std::move(url)), stream_(context(), tls...) {}

  void connect() override {
    dialer_.dial(socket(), url_.host, url_.port.value_or(SECURE ? TLS_PORT : PLAIN_PORT), then(&StreamLink::secure));
  }

  bool isConnecting() const override { return state_ == CONNECTING; }

  void send(Frame frame, ByteView payload) override {
    // Frames sent before the opening or after the end are dropped without an error.
    if (state_ != OPEN) return;
    outbox_.emplace_back(frame, asText(payload));
    if (outbox_.size() == 1) write();
  }

  void end(End how) override {
    // Only the first end is reported. Later calls find the state ENDED and merely close the socket
    // again.
    if (state_ != ENDED) notify([how](Events& events) { events.ended(how); });
    state_ = ENDED;
    dialer_.hangUp(socket());
  }

  void release() override {
    // Cleared first, so that nothing below is reported to an owner that is going away. Frames
    // still queued go out before `written` starts the closing.
    owner_ = nullptr;
    if (state_ != OPEN) return end(End::CLOSED);
    if (outbox_.empty()) close();
  }

private:
  static constexpr bool SECURE = std::same_as<Stream, TlsStream>;
  enum State { CONNECTING, OPEN, ENDED };

  Tcp::socket& socket() { return beast::get_lowest_layer(stream_); }

  template <class F>
  void notify(F call) {
    if (owner_) FrameLoop::post(owner_->bind([owner = owner_, call = std::move(call)] { call(owner->events_); }));
  }

  /// The handler that goes on with `next`, or ends the connection. One type for all keeps the compile short.
  auto then(void (StreamLink::*next)()) {
    // `self` keeps the link alive while the operation is pending. The optional size lets the same
    // handler serve handshakes, which report only an error, and reads and writes, which add a byte
    // count.
    return [this, next, self = this->shared_from_this()](ErrorCode error, std::size_t = 0) {
      // Closing the socket aborts what is pending, and those handlers arrive here after the end.
      if (state_ == ENDED) return;
      if (!error) return (this->*next)();
      if (state_ == CONNECTING) return end(End::NEVER_OPENED);
      end(error == websocket::condition::protocol_violation ? End::PROTOCOL_ERROR : End::CLOSED);
    };
  }

  void secure() {
    if constexpr (SECURE) {
      TlsStream& tls = stream_.next_layer();
      // Verifying the chain does not tell whose certificate it is, so the name is checked as well.
      // The next line sends the name, by which a server with several hosts picks its certificate.
      tls.set_verify_callback(asio::ssl::host_name_verification(url_.host));
      SSL_set_tlsext_host_name(tls.native_handle(), url_.host.c_str());
      tls.async_handshake(asio::ssl::stream_base::client, then(&StreamLink::upgrade));
    } else {
      upgrade();
    }
  }

  void upgrade() {
    std::string host = url_.host.find(':') == std::string::npos ? url_.host : "[" + url_.host + "]";
    if (url_.port) host += ":" + std::to_string(*url_.port);
    stream_.async_handshake(host, url_.target, then(&StreamLink::open));
  }

  void open() {
    state_ = OPEN;
    // Beast calls this from within a read, so pongs arrive only because `read` is always renewed.
    // The payload is copied, as it is valid only during the call.
    stream_.control_callback([this](websocket::frame_type type, beast::string_view payload) {
      if (type != websocket::frame_type::pong) return;
      notify([bytes = std::string(payload)](Events& events) { events.pong(asBytes(bytes)); });
    });
    notify([](Events& events) { events.opened(); });
    read();
  }

  void read() { stream_.async_read(inbox_, then(&StreamLink::deliver)); }

  void deliver() {
    std::string message(static_cast<const char*>(inbox_.data().data()), inbox_.size());
    // Beast appends to the buffer, so without this the next message would begin with the old one.
    inbox_.clear();
    // Whether it was text must be asked before the next read changes the answer.
    notify([message = std::move(message), isText = stream_.got_text()](Events& events) {
      isText ? events.text(message) : events.binary(asBytes(message));
    });
    read();
  }

  // The front entry stays queued until `written` removes it, since the stream only refers to its
  // bytes. Pings take their turn in the same queue, and a longer payload is cut to 125 bytes.
  void write() {
    const auto& [frame, payload] = outbox_.front();
    if (frame == Frame::PING) {
      return stream_.async_ping({payload.data(), std::min(payload.size(), MAX_PING_SIZE)}, then(&StreamLink::written));
    }
    stream_.text(frame == Frame::TEXT);
    stream_.async_write(asio::buffer(payload), then(&StreamLink::written));
  }

  void written() {
    outbox_.pop_front();
    if (!outbox_.empty()) return write();
    if (!owner_) close();
  }

  void close() {
    // Without a limit, a peer that never answers the closing would keep the link alive. The
    // time-out arrives as an error in `then`, which ends the connection.
    stream_.set_option(websocket::stream_base::timeout{CLOSE_TIMEOUT, websocket::stream_base::none(), false});
    stream_.async_close(websocket::close_code::normal, then(&StreamLink::closed));
  }

  void closed() { end(End::CLOSED); }

  WebSocket* owner_;
  Url url_;
  websocket::stream<Stream, false> stream_;
  Dialer dialer_;
  State state_ = CONNECTING;
  beast::flat_buffer inbox_;
  std::deque<std::pair<Frame, std::string>> outbox_;
};

WebSocket::WebSocket(const std::string& url, Events events)
    : events_(std::move(events)), deadline_(Clock::millis() + OPEN_TIMEOUT) {
  const std::optional<Url> parts = Url::parse(url);
  if (parts && parts->scheme == "ws") {
    link_ = std::make_shared<StreamLink<Tcp::socket>>(*this, *parts);
  } else if (parts && parts->scheme == "wss") {
    // The context may go at the end of this block, because OpenSSL counts its own reference for
    // the stream.
    asio::ssl::context tls = makeTlsContext();
    link_ = std::make_shared<StreamLink<TlsStream>>(*this, *parts, tls);
  } else {
    // Posted, so that the event does not come from inside the constructor. There is no link in
    // this case, and `send` does nothing.
    FrameLoop::post(bind([this] { events_.ended(End::NEVER_OPENED); }));
    return;
  }
  // Needs the finished shared pointer, as the first handler calls `shared_from_this`.
  link_->connect();
  FrameLoop::addPoller(bind(&WebSocket::watchOpening));
}

WebSocket::~WebSocket() {
  if (link_) link_->release();
}

void WebSocket::send(Frame frame, ByteView payload) {
  if (link_) link_->send(frame, payload);
}

void WebSocket::onDispose() {
  if (link_) std::exchange(link_, {})->release();
  Object::onDispose();
}

// One deadline covers dialing and both handshakes. Ending the link also leaves the connecting
// state, so the next poll removes the poller.
void WebSocket::watchOpening() {
  if (!link_->isConnecting()) return FrameLoop::removePoller(bind(&WebSocket::watchOpening));
  Clock::millis() < deadline_ ? FrameLoop::expectIo() : link_->end(End::NEVER_OPENED);
}

}  // namespace vyx
