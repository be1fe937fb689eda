#pragma once

#include <optional>
#include <string>

#include "server/BattlePort.h"
#include "server/PushChannels.h"
#include "server/Servlets.h"
#include "server/StaticArea.h"
#include "server/battle/Battles.h"
#include "server/store/Accounts.h"
#include "server/store/TakeoverCodes.h"
#include "server/transport/Transport.h"
#include "server/world/Cast.h"
#include "server/world/Follows.h"
#include "server/world/Guilds.h"
#include "server/world/Messages.h"
#include "server/world/Presents.h"
#include "server/world/Progress.h"
#include "server/world/QuestionBank.h"
#include "server/world/Random.h"
#include "server/world/Rooms.h"
#include "server/world/Scheduler.h"
#include "server/world/WorldData.h"

namespace vyx::server {

/// The local stand-in for the game server. It has no thread: all happens inside `poll`.
class Server : public Object {
public:
  static constexpr int DEFAULT_PORT = 18300;
  static constexpr std::uint64_t DEFAULT_SEED = 20261228;

  struct Options {
    /// 0 takes a free one.
    int port = DEFAULT_PORT;
    std::string staticDir;
    std::string dataDir;
    /// Makes the cast at the first start.
    std::uint64_t seed = DEFAULT_SEED;
    /// Starts the world's random source; none takes `seed`, so that a run can be played again the same way.
    std::optional<std::uint64_t> chanceSeed;
  };

  struct Switches {
    bool maintenance = false;
    bool updateRequired = false;
    /// The host to which logins are sent on.
    std::string redirectTo;
  };

  struct Hooks {
    /// May change any servlet's answer before it is encoded.
    Callback<void(const HttpExchange&, Answer&)> rewrite;
    /// May change, hold back or cut any finished HTTP answer.
    Callback<void(HttpExchange&)> beforeSending;
    /// May change, hold back, repeat or cut any message of a push channel or a battle connection.
    Callback<void(Outgoing&)> beforeMessage;
    /// Gets the log lines that clients post.
    Callback<void(const std::string&)> report;
  };

  /// Listens, with every feature installed. Throws when the port or a folder cannot be used.
  explicit Server(const Options& options);

  /// Waits up to that long, in real time, for something to do, and runs the scheduled tasks that are due.
  void poll(int waitMillis = 0);

  int port() const { return transport_.httpPort(); }
  const Transport& transport() const { return transport_; }
  /// The host as a client names it: "http://127.0.0.1:PORT".
  std::string url() const;
  /// The host of a matching result: "127.0.0.1:PORT".
  std::string battleHost() const;

  /// Sets the handler of a request id: `Value handler(Request&)`. It runs in a transaction, which an exception undoes;
  /// a `Refusal` gives its own code and any other -1.
  template <class F>
  void on(std::int32_t requestId, F handler) {
    servlets_.handlers[requestId] = bind(std::move(handler));
  }
  /// The handler of a request id, so that a feature may answer some requests itself and pass the others on; empty
  /// when there is none.
  Servlets::Handler handlerOf(std::int32_t requestId) const {
    const auto found = servlets_.handlers.find(requestId);
    return found == servlets_.handlers.end() ? Servlets::Handler() : found->second;
  }
  /// Sets the handler of a request without login: `Value handler(Server&)`.
  template <class F>
  void onDirect(const std::string& param, F handler) {
    servlets_.directHandlers[param] = bind(std::move(handler));
  }

  Switches switches;
  Hooks hooks;
  StaticArea staticArea;
  Database database;
  Accounts accounts{database};
  TakeoverCodes takeoverCodes{database};
  // The world that players share; each player's own record is reached through `loadPlayer` and `savePlayer`.
  Follows follows{database};
  Guilds guilds{database};
  Messages messages{database};
  Presents presents{database};
  Progress progress{database};
  Random random;
  QuestionBank questions{staticArea};
  WorldData worldData{staticArea};
  Scheduler scheduler{database};
  Cast cast;
  Sessions sessions;
  PushChannels channels{sessions};
  BattlePort battle{database};
  Battles battles{*this};
  Rooms rooms{*this};

private:
  Transport::Handlers transportHandlers();

  Servlets servlets_{*this};
  Transport transport_;
};

}  // namespace vyx::server
