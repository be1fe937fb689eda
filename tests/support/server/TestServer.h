#pragma once

#include <memory>
#include <variant>

#include "server/Server.h"
#include "support/base/TempDir.h"
#include "support/server/Fault.h"

namespace vyx {

/// The stand-in server on free ports, polled by the frame loop while this lives. `->` reaches the server itself.
///
///     TestServer server;
///     ApplicationSettings::setHostPattern(server->url());
///     server.staticDir.write("rsrc/a.png", png);
///     server.inject("rsrc/a.png", Fault::status(503), 2);
///     server.inject(VyxServletConstants::GENERAL_PING, Fault::drop());
class TestServer : public Object {
public:
  /// A game request by its id, or any request by the end of its path: "entrance", "main", "rsrc/a.png".
  using Target = std::variant<std::int32_t, std::string>;

  static constexpr int ALWAYS = INT32_MAX;

  /// Uses those folders in place of `staticDir` and `dataDir`.
  explicit TestServer(const std::string& otherStaticDir = {}, const std::string& otherDataDir = {});

  TempDir staticDir;
  TempDir dataDir;
  /// A paused server is not polled: its connections stay open and say nothing.
  bool paused = false;

  server::Server& operator*() const { return *server_; }
  server::Server* operator->() const { return server_.get(); }

  /// Spoils the next answers to the target. Several faults for one target take their turns.
  void inject(Target target, Fault fault, int times = 1);
  /// Changes every answer to the target before it is encoded: `void change(server::Answer&)`.
  template <class F>
  void rewrite(Target target, F change) {
    rewrites_.push_back({std::move(target), bind(std::move(change))});
  }

  /// The requests to the target so far, without their answers.
  std::vector<server::HttpExchange> requests(const Target& target) const;
  int count(const Target& target) const { return static_cast<int>(requests(target).size()); }
  void forgetRequests() { requests_.clear(); }

  /// Cuts every connection and refuses new ones, until `start`.
  void stop() { server_.reset(); }
  /// A new server on the same port and the same accounts.
  void start();

private:
  struct Injection {
    Target target;
    Fault fault;
    int times;
  };
  struct Rewrite {
    Target target;
    Callback<void(server::Answer&)> change;
  };

  void poll();
  void onRewrite(const server::HttpExchange& exchange, server::Answer& answer);
  void onSending(server::HttpExchange& exchange);

  server::Server::Options options_;
  std::unique_ptr<server::Server> server_;
  std::vector<Injection> injections_;
  std::vector<Rewrite> rewrites_;
  std::vector<server::HttpExchange> requests_;
  StringMap<Bytes> lastAnswers_;
};

}  // namespace vyx
