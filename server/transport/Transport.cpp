/*
 * Accepts connections on two ports and carries HTTP requests, WebSocket messages and plain TCP
 * bytes between them and the handlers. The callbacks of all network operations run inside poll(),
 * so the owner must keep calling it. An HTTP client goes round read, serve and answer until it is
 * not kept alive or becomes a WebSocket; a TCP socket becomes a connection at once. Messages of
 * both kinds of connection pass one shared outlet, and whatever is delayed lies in maps sorted by
 * `Clock` until poll() releases it. Pending operations hold shared pointers to their client or
 * connection, while peers and the client list hold weak ones.
 */
#include "server/transport/Transport.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "base/Clock.h"
#include "base/Error.h"
#include "server/Log.h"

namespace vyx::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using Tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;
using Channel = beast::websocket::stream<Tcp::socket, false>;
using HttpRequest = http::request<http::string_body>;

constexpr auto ACCEPT_BACK_OFF = std::chrono::milliseconds(100);
constexpr int LOG_EVERY_FAILURES = 100;
constexpr std::uint32_t MAX_HEADER_SIZE = 16 << 10;

/// What the connections' messages pass on their way out, and those of them that are held back.
struct Outlet {
  /// Releases, in their order, the messages that are due by `Clock`.
  void release() {
    while (!held.empty() && held.begin()->first <= Clock::millis()) held.extract(held.begin()).mapped()();
  }

  // Runs once for each message, when it is sent and before its delay is looked at, so the hook can
  // set that delay.
  Callback<void(Outgoing&)> sending;
  /// By the time when each is due; those of one time keep the order in which they were held.
  std::multimap<std::int64_t, std::function<void()>> held;
};

/// Keeps itself alive through its pending read.
template <class Stream>
class Connection : public std::enable_shared_from_this<Connection<Stream>> {
public:
  Connection(Tcp::socket socket, Outlet& outlet) : stream(std::move(socket)), outlet_(outlet) {}

  bool isOpen() const { return !closing_; }

  void read() {
    if constexpr (IS_CHANNEL) {
      stream.async_read(inbox_, then(&Connection::received));
    } else {
      stream.async_read_some(inbox_.prepare(READ_SIZE), then(&Connection::received));
    }
  }

  void send(ByteView bytes, bool asText) {
    // The bytes are copied, since the caller's view need not last until the delay or the write is
    // over.
    Outgoing message{.bytes = toBytes(bytes), .asText = asText, .onChannel = IS_CHANNEL};
    outlet_.sending(message);
    const std::int64_t now = Clock::millis();
    // Whatever follows a held message waits behind it, as on any ordered connection.
    if (message.delay <= 0 && holding_ == 0) return put(message);
    // Never earlier than the time of the message before it. A delay of 500 at 1000 gives 1500; a
    // message without delay at 1200 then gets max(1500, 1200) = 1500 too, and goes second because
    // the map keeps equal keys in order of insertion.
    heldUntil_ = std::max(heldUntil_, now + std::max<std::int64_t>(message.delay, 0));
    ++holding_;
    // A weak pointer, so a waiting message does not keep a dead connection alive and is dropped
    // with it.
    outlet_.held.emplace(heldUntil_, [connection = this->weak_from_this(), message = std::move(message)] {
      if (const auto self = connection.lock()) {
        --self->holding_;
        self->put(message);
      }
    });
  }

  // With writes still queued this only marks the connection, and written() calls it again when the
  // last one is out. With an empty queue the socket closes at once, and onClosed runs inside this
  // call.
  void close() {
    closing_ = true;
    if (outbox_.empty()) shut();
  }

  Stream stream;
  Ref<Peer> peer;

private:
  static constexpr bool IS_CHANNEL = std::same_as<Stream, Channel>;
  static constexpr std::size_t READ_SIZE = 16384;

  void put(const Outgoing& message) {
    if (closing_) return;
    for (int copy = 0; copy < message.copies; ++copy) {
      outbox_.emplace_back(message.bytes, message.asText);
      // A size of 1 means that no write was under way. Otherwise written() gets to the new entry
      // in its turn, since a stream allows only one write at a time.
      if (outbox_.size() == 1) write();
    }
    if (message.cut) close();
  }

  // Wraps a member function as a completion handler. The captured shared pointer keeps the
  // connection alive while the operation is pending; an error in either direction closes the whole
  // connection and skips the member.
  auto then(void (Connection::*next)(std::size_t)) {
    return [this, next, self = this->shared_from_this()](ErrorCode error, std::size_t size) {
      if (!error) return (this->*next)(size);
      closing_ = true;
      shut();
    };
  }

  // Closing the socket makes pending operations finish with an error, which leads back here
  // through then(); `closed_` keeps onClosed from running twice.
  void shut() {
    beast::close_socket(beast::get_lowest_layer(stream));
    if (!std::exchange(closed_, true) && peer) peer->onClosed();
  }

  void received(std::size_t size) {
    if (!IS_CHANNEL) inbox_.commit(size);
    // The view is good only during the call, as the buffer is cleared right after. Input that
    // arrives while closing is discarded, but reading goes on, so the end of the connection is
    // still noticed.
    if (!closing_) peer->onReceived({static_cast<const std::uint8_t*>(inbox_.data().data()), size});
    inbox_.clear();
    read();
  }

  void write() {
    // The write only points at these bytes, so the entry has to stay in front until written()
    // removes it. put() may add entries meanwhile, because emplace_back leaves references into a
    // deque intact.
    const auto& [bytes, asText] = outbox_.front();
    if constexpr (IS_CHANNEL) {
      stream.text(asText);
      stream.async_write(asio::buffer(bytes), then(&Connection::written));
    } else {
      asio::async_write(stream, asio::buffer(bytes), then(&Connection::written));
    }
  }

  void written(std::size_t /*size*/) {
    outbox_.pop_front();
    if (!outbox_.empty()) return write();
    if (closing_) close();
  }

  Outlet& outlet_;
  beast::flat_buffer inbox_;
  std::deque<std::pair<Bytes, bool>> outbox_;
  /// Until when, by `Clock`, messages are held back, and how many are.
  std::int64_t heldUntil_ = 0;
  int holding_ = 0;
  bool closing_ = false;
  bool closed_ = false;
};

/// May outlive its connection, and the transport too.
template <class Stream>
class PeerOf final : public Peer {
public:
  explicit PeerOf(const std::shared_ptr<Connection<Stream>>& connection) : connection_(connection) {}

  bool isOpen() const override { return !connection_.expired() && connection_.lock()->isOpen(); }

  void send(ByteView bytes, bool asText) override {
    if (isOpen()) connection_.lock()->send(bytes, asText);
  }

  void close() override {
    if (isOpen()) connection_.lock()->close();
  }

private:
  // Weak, because the connection owns its peer: a shared pointer here would keep both alive for
  // ever.
  std::weak_ptr<Connection<Stream>> connection_;
};

// The peer is set before the first read, since received() calls it. The caller still has time to
// attach its callbacks to the returned peer, as a completion handler never runs inside the call
// that starts the read.
template <class Stream>
Ref<Peer> startPeer(const std::shared_ptr<Connection<Stream>>& connection) {
  if constexpr (std::same_as<Stream, Channel>) connection->stream.read_message_max(Transport::MAX_MESSAGE_SIZE);
  connection->peer = make<PeerOf<Stream>>(connection);
  connection->read();
  return connection->peer;
}

struct HttpClient {
  explicit HttpClient(Tcp::socket given) : socket(std::move(given)) {}

  Tcp::socket socket;
  beast::flat_buffer inbox;
  std::optional<http::request_parser<http::string_body>> parser;
  HttpRequest request;
  // Kept here because an asynchronous write only refers to its bytes.
  std::string head;
  HttpExchange exchange;
  /// When it began to wait for the next request, by `Clock`; -1 while one is being answered.
  std::int64_t waitingSince = -1;
};

/// The only methods that the server knows. Anything else is not even read on.
bool isKnownMethod(http::verb method) {
  return method == http::verb::get || method == http::verb::head || method == http::verb::post;
}

Tcp::acceptor listen(asio::io_context& io, int port) {
  try {
    return {io, {asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(port)}};
  } catch (const boost::system::system_error& error) {
    throw Error(fmt::format("cannot listen on port {}: {}", port, error.code().message()));
  }
}

}  // namespace

struct Transport::Ports {
  using Client = std::shared_ptr<HttpClient>;

  Ports(int port, Handlers given) : handlers(std::move(given)), web(listen(io, port)), stream(listen(io, 0)) {
    outlet.sending = handlers.sending;
    accept(web, &Ports::openHttp);
    accept(stream, &Ports::openStream);
  }

  // Each accept starts the next from its own handler. A socket whose option cannot be set is
  // dropped, and accepting goes on.
  void accept(Tcp::acceptor& acceptor, void (Ports::*open)(Tcp::socket)) {
    acceptor.async_accept([this, &acceptor, open](ErrorCode error, Tcp::socket socket) {
      if (error && acceptor.is_open()) return backOff(acceptor, open, error);
      if (!error) socket.set_option(Tcp::no_delay(true), error);
      if (!error) (this->*open)(std::move(socket));
      accept(acceptor, open);
    });
  }

  /// Out of descriptors, the connection waits in the backlog: accepting again at once would fail again at once.
  void backOff(Tcp::acceptor& acceptor, void (Ports::*open)(Tcp::socket), const ErrorCode& error) {
    ++acceptFailures;
    // Logs failures 1, 100, 200 and so on, so that a lasting shortage does not flood the log.
    if (acceptFailures == 1 || acceptFailures % LOG_EVERY_FAILURES == 0)
      logProblem(fmt::format("cannot accept a connection ({} so far): {}", acceptFailures, error.message()));
    // The handler holds its own timer, which would be cancelled if it were destroyed on return.
    const auto timer = std::make_shared<asio::steady_timer>(io, ACCEPT_BACK_OFF);
    timer->async_wait([this, &acceptor, open, timer](ErrorCode cancelled) {
      if (!cancelled) accept(acceptor, open);
    });
  }

  void openStream(Tcp::socket socket) {
    handlers.streamOpened(startPeer(std::make_shared<Connection<Tcp::socket>>(std::move(socket), outlet)));
  }

  void openHttp(Tcp::socket socket) {
    const auto client = std::make_shared<HttpClient>(std::move(socket));
    std::erase_if(clients, [](const std::weak_ptr<HttpClient>& known) { return known.expired(); });
    clients.push_back(client);
    read(client);
  }

  void read(const Client& client) {
    // The time counts from here for the whole request: bytes that trickle in do not renew it.
    client->waitingSince = Clock::millis();
    client->parser.emplace();
    client->parser->header_limit(MAX_HEADER_SIZE);
    client->parser->body_limit(Transport::MAX_BODY_SIZE);
    // The header is read by itself, so that an unknown method is rejected before its body is taken
    // in.
    http::async_read_header(client->socket, client->inbox, *client->parser,
                            [this, client](ErrorCode error, std::size_t) {
                              if (error) return refuse(client, error);
                              if (!isKnownMethod(client->parser->get().method()))
                                return reject(client, 501, "Not Implemented");
                              http::async_read(client->socket, client->inbox, *client->parser,
                                               [this, client](ErrorCode bodyError, std::size_t) {
                                                 if (bodyError) return refuse(client, bodyError);
                                                 client->request = client->parser->release();
                                                 // Below zero, closeStalled() leaves the client
                                                 // alone, however long its answer is delayed.
                                                 client->waitingSince = -1;
                                                 serve(client);
                                               });
                            });
  }

  /// A request that cannot be read is answered with 400, unless the client simply went away.
  void refuse(const Client& client, const ErrorCode& error) {
    // An aborted operation is what closeStalled() causes by closing the socket. Headers and bodies
    // above their limits are not in this list and get the 400.
    const bool gone = error == http::error::end_of_stream || error == asio::error::eof ||
                      error == asio::error::operation_aborted || error == asio::error::connection_reset ||
                      error == http::error::partial_message;
    if (!gone && client->socket.is_open()) return reject(client, HttpExchange::STATUS_BAD_REQUEST, "Bad Request");
    ErrorCode ignored;
    client->socket.close(ignored);
  }

  void reject(const Client& client, int status, std::string_view reason) {
    logProblem(fmt::format("refused a request: {} {}", status, reason));
    client->waitingSince = -1;
    client->head = fmt::format("HTTP/1.1 {} {}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", status, reason);
    asio::async_write(client->socket, asio::buffer(client->head), [client](ErrorCode, std::size_t) {
      ErrorCode ignored;
      client->socket.shutdown(Tcp::socket::shutdown_both, ignored);
      client->socket.close(ignored);
    });
  }

  /// Closes what has waited too long for a whole request: an idle connection or one that stopped in the middle.
  void closeStalled() {
    const std::int64_t now = Clock::millis();
    for (const auto& known : clients) {
      const Client client = known.lock();
      if (!client || client->waitingSince < 0) continue;
      ErrorCode unknown;
      // Bytes are waiting to be read, so the client is not silent; its handler has merely not run
      // yet.
      if (client->socket.available(unknown) > 0) continue;
      const bool begun = client->inbox.size() > 0 || (client->parser && client->parser->is_header_done());
      // After 25,000 ms a half-sent request is closed, while a connection that has sent nothing
      // stays until 75,000.
      if (now - client->waitingSince < (begun ? Transport::HALF_SENT_MILLIS : Transport::IDLE_MILLIS)) continue;
      client->waitingSince = -1;
      ErrorCode ignored;
      client->socket.close(ignored);
    }
  }

  void serve(const Client& client) {
    HttpExchange& exchange = client->exchange =
        HttpExchange::from(client->request.method_string(), client->request.target(), client->request.body());
    if (beast::websocket::is_upgrade(client->request) && handlers.isChannel(exchange.path)) return upgrade(client);
    handlers.http(exchange);
    if (exchange.delay <= 0) return answer(client);
    // The map's shared pointer keeps the client alive, as no operation of its own is pending
    // meanwhile.
    held.emplace(Clock::millis() + exchange.delay, client);
  }

  void upgrade(const Client& client) {
    // The socket moves into the new connection, and the client lives on only for the path in its
    // exchange. If the handshake fails, both are let go.
    const auto connection = std::make_shared<Connection<Channel>>(std::move(client->socket), outlet);
    connection->stream.async_accept(client->request, [this, client, connection](ErrorCode error) {
      if (!error) handlers.channelOpened(client->exchange.path, startPeer(connection));
    });
  }

  void answer(const Client& client) {
    const HttpExchange& exchange = client->exchange;
    // A cut answer promises a byte that never comes. HEAD gets the length of what GET would have got, and no body.
    const std::string allow = exchange.allowed.empty() ? "" : "Allow: " + exchange.allowed + "\r\n";
    // An answer of 10 bytes that is to be cut announces 11.
    client->head = fmt::format("HTTP/1.1 {} \r\nContent-Type: application/octet-stream\r\n{}Content-Length: {}\r\n\r\n",
                               exchange.status, allow, exchange.answer.size() + (exchange.cut ? 1 : 0));
    const bool headOnly = client->request.method() == http::verb::head;
    const std::array<asio::const_buffer, 2> parts{
        asio::buffer(client->head), asio::buffer(exchange.answer.data(), headOnly ? 0 : exchange.answer.size())};
    asio::async_write(client->socket, parts, [this, client](ErrorCode error, std::size_t) {
      // Without a new read nothing holds the client any longer, and its socket closes with it. For
      // a cut answer this ends the connection short of the promised length.
      if (!error && !client->exchange.cut && client->request.keep_alive()) read(client);
    });
  }

  void poll(int waitMillis) {
    while (!held.empty() && held.begin()->first <= Clock::millis()) answer(held.extract(held.begin()).mapped());
    outlet.release();
    // Waits in real time for one handler; the call after it runs whatever else is ready. A held
    // message or answer that falls due during the wait goes out at the next poll().
    if (waitMillis > 0) io.run_one_for(std::chrono::milliseconds(waitMillis));
    // The context does not run out of work and stop, because each acceptor has either an accept or
    // a back-off timer pending.
    io.poll();
    // Only after what has come was read: a request that arrived with a jump of the clock is no stalled one.
    closeStalled();
  }

  Handlers handlers;
  /// Before the context, whose handlers hold the connections that refer to it.
  Outlet outlet;
  asio::io_context io{1};
  Tcp::acceptor web;
  Tcp::acceptor stream;
  std::multimap<std::int64_t, Client> held;
  std::vector<std::weak_ptr<HttpClient>> clients;
  int acceptFailures = 0;
};

Transport::Transport(int port, Handlers handlers) : ports_(std::make_unique<Ports>(port, std::move(handlers))) {}

// Defined here, where Ports is complete, as destroying the unique_ptr requires.
Transport::~Transport() = default;

int Transport::httpPort() const {
  return ports_->web.local_endpoint().port();
}

int Transport::acceptFailures() const {
  return ports_->acceptFailures;
}

int Transport::streamPort() const {
  return ports_->stream.local_endpoint().port();
}

void Transport::poll(int waitMillis) {
  ports_->poll(waitMillis);
}

}  // namespace vyx::server
