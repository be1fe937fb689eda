/*
 * Answers HTTP requests by path: game requests, login, account takeover, direct requests, device
 * ids, client logs and static files. A login opens the session that later game requests name;
 * those are decrypted, run in a transaction by the handler of their type, and encrypted again.
 * Servlet failures travel as response codes in the body, whereas a wrong method, an unknown path
 * or an exception that escapes the routing sets the HTTP status.
 */
#include "server/Servlets.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "base/Crypto.h"
#include "base/TimeZoneUtil.h"
#include "protocol/CompatibleDataIO.h"
#include "protocol/ResponseMismatchError.h"
#include "protocol/VyxServletConstants.h"
#include "protocol/records/GameDef.h"
#include "server/Log.h"
#include "server/Players.h"
#include "server/Server.h"

namespace vyx::server {
namespace {

using Servlet = VyxServletConstants;

constexpr std::string_view STATIC_PATH = "/vyx/static/";
constexpr std::string_view PRIVATE_FOLDER = "world/";
/// What the old device of an account that moved to another one is told, once.
constexpr std::string_view MOVED_AWAY_TEXT = "message.error.moved_away";

// Keeps the low eight bits of `first`: 258 would become 2.
Bytes prefixed(int first, Bytes rest) {
  rest.insert(rest.begin(), static_cast<std::uint8_t>(first));
  return rest;
}

// The reason goes to the log only; the client gets the bare code.
Refusal invalid(const std::string& why) {
  logProblem(why);
  return Refusal(Servlet::RESPONSE_INVALID_REQUEST);
}

/// The body that `work` gives, or that of the response code for what it throws.
template <class Work>
Bytes bodyOf(const HttpExchange& exchange, Work work) {
  // The handlers are tried in order, so the general one must stay last or it would turn a
  // refusal's own code into the catch-all code.
  try {
    return work();
  } catch (const Refusal& refusal) {
    return refusal.body();
  } catch (const ResponseMismatchError& error) {
    logProblem(fmt::format("{}: a request of the wrong shape: {}", exchange.path, error.what()));
    return Refusal(Servlet::RESPONSE_INVALID_REQUEST).body();
  } catch (const std::exception& error) {
    logProblem(fmt::format("{} failed: {}", exchange.path, stackTrace(error)));
    return Refusal(Servlet::RESPONSE_ERROR_OTHERS).body();
  }
}

// Bad Base64, a failed decryption and a record of another kind all end as the same refusal.
Ref<Packet> decryptPacket(const std::string& payload, const Session& session) {
  try {
    return CompatibleDataIO::decode(asBytes(session.encryptor.decryptStringFromBase64(payload))).record<Packet>();
  } catch (const std::exception&) {
    throw invalid("a request that is not an encrypted packet");
  }
}

constexpr std::string_view SERVLETS[] = {"main", "entrance", "takeover", "direct", "uiid", "report"};

bool isServlet(std::string_view path) {
  // The five characters dropped are "/vyx/", so "/vyx/main" is looked up as "main". The match is
  // exact: "/vyx/main/" is no servlet.
  return path.starts_with("/vyx/") && std::ranges::find(SERVLETS, path.substr(5)) != std::end(SERVLETS);
}

}  // namespace

bool Servlets::takesMethod(HttpExchange& exchange) const {
  const bool servlet = isServlet(exchange.path);
  // Any path that is not a servlet counts as a file here, so a POST to an unknown path is refused
  // for its method before it could be reported as not found.
  const bool fits = servlet ? exchange.method == "POST" : exchange.method == "GET" || exchange.method == "HEAD";
  if (fits) return true;
  logProblem(fmt::format("refused {} {}: the path takes another method", exchange.method, exchange.path));
  exchange.status = HttpExchange::STATUS_METHOD_NOT_ALLOWED;
  exchange.allowed = servlet ? "POST" : "GET, HEAD";
  return false;
}

// The path is normalised before the comparison, so that "a/../world/x" is recognised as "world/x".
std::optional<Bytes> Servlets::servedFile(std::string_view path) const {
  // The world's own data, the answers of the questions among them, stays with the server.
  if (std::filesystem::path(path).lexically_normal().generic_string().starts_with(PRIVATE_FOLDER)) return std::nullopt;
  return server_.staticArea.read(path);
}

void Servlets::serve(HttpExchange& exchange) {
  try {
    route(exchange);
  } catch (const std::exception& error) {
    logProblem(stackTrace(error));
    exchange.status = HttpExchange::STATUS_SERVER_ERROR;
  }
}

void Servlets::route(HttpExchange& exchange) {
  // Maintenance is checked before `work` runs, so a closed server touches neither sessions nor
  // accounts for these paths.
  const auto servlet = [&](auto work) {
    const bool closed = server_.switches.maintenance;
    exchange.answer = closed ? Refusal(Servlet::RESPONSE_MAINTENANCE).body() : bodyOf(exchange, work);
  };
  const auto plain = [&](Value value) {
    return prefixed(Servlet::RESPONSE_PLAIN, encode(exchange, {std::move(value)}));
  };

  const std::string& path = exchange.path;
  if (!takesMethod(exchange)) return;
  if (path == "/vyx/main") return servlet([&] { return main(exchange); });
  if (path == "/vyx/entrance") return servlet([&] { return plain(entrance(exchange)); });
  if (path == "/vyx/takeover") return servlet([&] { return plain(takeover(exchange)); });
  if (path == "/vyx/direct") return servlet([&] { return plain(direct(exchange)); });
  if (path == "/vyx/uiid") {
    // Also during maintenance: without a device id the client cannot reach the title, which shows the notice.
    exchange.answer = bodyOf(exchange, [&] { return plain(Accounts::newDeviceId()); });
  } else if (path == "/vyx/report") {
    server_.hooks.report(reportLine(exchange.field(Servlet::REQUEST_PARAM_LOG)));
  } else if (auto file = path.starts_with(STATIC_PATH) ? servedFile(path.substr(STATIC_PATH.size())) : std::nullopt) {
    exchange.answer = std::move(*file);
  } else {
    exchange.status = HttpExchange::STATUS_NOT_FOUND;
  }
}

// The update and redirect answers come before the device id is read, so neither creates an
// account. A client that sends the no-redirect field is let in here even while a redirect is set.
Value Servlets::entrance(const HttpExchange& exchange) {
  const Server::Switches& switches = server_.switches;
  if (switches.updateRequired) return Value::array({Value::ofInt(Servlet::ENTRANCE_RESPONSE_NEED_UPDATE)});
  if (!switches.redirectTo.empty() && !exchange.form.contains(Servlet::REQUEST_PARAM_NO_REDIRECT))
    return Value::array({Value::ofInt(Servlet::ENTRANCE_RESPONSE_REDIRECT), switches.redirectTo});

  const std::string deviceId = exchange.field(Servlet::REQUEST_PARAM_UIID);
  if (std::ssize(deviceId) != Servlet::UIID_LENGTH) throw invalid("a login without a device id");
  // Told once, after which the device starts anew like any other.
  if (server_.accounts.forgetMovedAway(deviceId))
    throw Refusal(Servlet::RESPONSE_REJECT_WITH_MESSAGE, gameText(MOVED_AWAY_TEXT));
  // Creating the account and welcoming it share one transaction, so a failed welcome leaves no
  // half-prepared account. The session is opened only afterwards.
  const std::int32_t uid = server_.database.transaction([&] {
    const std::int32_t found = server_.accounts.findOrCreate(deviceId);
    server_.cast.welcome(found);
    return found;
  });
  const Session& session = server_.sessions.open(uid);
  // The first element is an array that starts with the response code; the master version follows
  // it only on success.
  return Value::array({Value::ofInts({Servlet::ENTRANCE_RESPONSE_OK, server_.staticArea.masterVersion()}), session.id,
                       session.key, server_.url().append(STATIC_PATH)});
}

std::string Servlets::gameText(std::string_view key) {
  const Ref<GameDef> game = server_.staticArea.masterData().as<GameDef>();
  const std::string* text = game && game->dict ? game->dict->uitext.find(key) : nullptr;
  return text ? *text : std::string(key);
}

Value Servlets::takeover(const HttpExchange& exchange) {
  const auto uid = server_.takeoverCodes.check(exchange.field(Servlet::REQUEST_PARAM_TAKEOVER),
                                               exchange.field(Servlet::REQUEST_PARAM_TAKEOVER_PASSWORD));
  if (!uid) return Value::array({Value::ofInt(Servlet::TAKEOVER_RESPONSE_INVALID_CODE)});
  // Returns before the code is revoked, so trying it on the account's own device does not use it
  // up.
  if (uid == server_.accounts.find(exchange.field(Servlet::REQUEST_PARAM_UIID)))
    return Value::array({Value::ofInt(Servlet::TAKEOVER_RESPONSE_CODE_PUBLISHED_SAME_UIID)});

  // Revoking and moving succeed or fail together: if the move throws, the code is still there for
  // another try.
  const std::string deviceId = server_.database.transaction([&] {
    server_.takeoverCodes.revoke(*uid);
    return server_.accounts.moveToNewDevice(*uid);
  });
  // After the move is stored, the old device loses its session and its push connections.
  server_.sessions.close(*uid);
  server_.channels.closeAll(*uid);
  return Value::array({Value::ofInt(Servlet::TAKEOVER_RESPONSE_SUCCESS), deviceId});
}

Value Servlets::direct(const HttpExchange& exchange) {
  const auto handler = directHandlers.find(exchange.field(Servlet::REQUEST_PARAM_DIRECT));
  if (handler == directHandlers.end()) throw invalid("no handler for a direct request");
  return handler->second(server_);
}

Bytes Servlets::main(HttpExchange& exchange) {
  const std::string sessionId = exchange.field(Servlet::REQUEST_PARAM_SESSION);
  const Session* session = server_.sessions.find(sessionId);
  if (!session) throw Refusal(Servlet::RESPONSE_SESSION_CLOSED);
  const std::string payload = exchange.field(Servlet::REQUEST_PARAM_ENCRYPTED);
  // Set before the stored answers are searched, so the sending hook finds the packet for a
  // repeated request too.
  exchange.packet = decryptPacket(payload, *session);

  // The digest of the encrypted payload identifies a resent request. The first arrival runs the
  // handler and keeps the body; an identical second one gets that body back, so its effects do not
  // happen twice. Refusals that the handler throws are kept as well.
  const std::string digest = crypto::toHex(crypto::md5(asBytes(payload)));
  if (const auto stored = session->answers.find(digest); stored != session->answers.end()) return stored->second;
  // `bodyOf` must enclose the transaction: the exception has to leave the transaction to undo it
  // before it is turned into a response code.
  Bytes body = bodyOf(exchange, [&] { return server_.database.transaction([&] { return run(exchange, *session); }); });
  // The handler may have ended the session.
  if (Session* still = server_.sessions.find(sessionId)) still->keepAnswer(digest, body);
  return body;
}

// Runs inside the transaction of `main`, so a handler that throws also undoes the new last-play
// time.
Bytes Servlets::run(const HttpExchange& exchange, const Session& session) {
  const Packet& packet = *exchange.packet;
  const auto handler = handlers.find(packet.type);
  if (handler == handlers.end()) throw invalid(fmt::format("no handler for request {}", packet.type));

  // Copied because the handler may end the session, after which `session` must not be used; the
  // answer still needs the key.
  const AESEncryptor encryptor = session.encryptor;
  // What other players see as the time of the player's last play.
  setLastPlaySecs(server_, session.uid, TimeZoneUtil::epochMillisToOffsetSecs());
  Request request{server_, session.uid, packet};
  Value value = handler->second(request);
  // Encoding waits for the handler, which fills `request.extras`. The sequence byte goes in front
  // before encryption and is hidden with the rest; only the response code added last stays
  // readable.
  Bytes message = prefixed(packet.sequence, encode(exchange, {std::move(value), std::move(request.extras)}));
  encryptor.encrypt(message);
  return prefixed(Servlet::RESPONSE_ENCRYPTED_WITH_SEQUENCE, std::move(message));
}

// The hook changes the answer before any byte is written. Extras follow the value as a second
// array, which is left out entirely when there are none.
Bytes Servlets::encode(const HttpExchange& exchange, Answer answer) {
  server_.hooks.rewrite(exchange, answer);
  ByteWriter writer;
  CompatibleDataIO::writeAsServer(writer, answer.value);
  if (!answer.extras.empty()) CompatibleDataIO::writeAsServer(writer, Value::array(std::move(answer.extras)));
  return writer.take();
}

}  // namespace vyx::server
