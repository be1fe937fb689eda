#pragma once

#include <map>
#include <optional>

#include "server/Log.h"
#include "server/Request.h"
#include "server/Sessions.h"
#include "server/transport/HttpExchange.h"

namespace vyx::server {

/// Everything under "/vyx/" that is spoken over HTTP, with the tables of handlers.
class Servlets {
public:
  using Handler = Callback<Value(Request&)>;
  using DirectHandler = Callback<Value(Server&)>;

  explicit Servlets(Server& server) : server_(server) {}

  std::map<std::int32_t, Handler> handlers;
  StringMap<DirectHandler> directHandlers;

  void serve(HttpExchange& exchange);

private:
  void route(HttpExchange& exchange);
  std::optional<Bytes> servedFile(std::string_view path) const;
  /// Sets the answer of a method that the path does not take.
  bool takesMethod(HttpExchange& exchange) const;
  Value entrance(const HttpExchange& exchange);
  /// The sample game's text of that key, which the client shows as it stands; the key itself when there is none.
  std::string gameText(std::string_view key);
  Value takeover(const HttpExchange& exchange);
  Value direct(const HttpExchange& exchange);
  Bytes main(HttpExchange& exchange);
  Bytes run(const HttpExchange& exchange, const Session& session);
  Bytes encode(const HttpExchange& exchange, Answer answer);

  Server& server_;
};

}  // namespace vyx::server
