/*
 * Runs a server for tests, records the exchanges it is about to answer and spoils chosen answers.
 * Each `start` builds a new server and connects its hooks to this object, so injections, rewrites
 * and recorded requests outlast a restart.
 */
#include "support/server/TestServer.h"

#include <algorithm>

#include "platform/host/FrameLoop.h"

namespace vyx {
namespace {

bool matches(const TestServer::Target& target, const server::HttpExchange& exchange) {
  if (const auto* ending = std::get_if<std::string>(&target)) return exchange.path.ends_with(*ending);
  return exchange.packet && exchange.packet->type == std::get<std::int32_t>(target);
}

}  // namespace

TestServer::TestServer(const std::string& otherStaticDir, const std::string& otherDataDir)
    : options_{0, otherStaticDir.empty() ? staticDir.path() : otherStaticDir,
               otherDataDir.empty() ? dataDir.path() : otherDataDir} {
  start();
  FrameLoop::addPoller(bind(&TestServer::poll));
}

void TestServer::start() {
  // The old server goes first, so that it no longer holds the port that the new one takes.
  stop();
  server_ = std::make_unique<server::Server>(options_);
  server_->hooks.rewrite = bind(&TestServer::onRewrite);
  server_->hooks.beforeSending = bind(&TestServer::onSending);
  // The port is 0 until the first start; keeping the one in use lets a restart come back under the
  // same address.
  options_.port = server_->port();
}

void TestServer::inject(Target target, Fault fault, int times) {
  injections_.push_back({std::move(target), std::move(fault), times});
}

std::vector<server::HttpExchange> TestServer::requests(const Target& target) const {
  std::vector<server::HttpExchange> found;
  std::ranges::copy_if(requests_, std::back_inserter(found), [&](const auto& seen) { return matches(target, seen); });
  return found;
}

void TestServer::poll() {
  if (server_ && !paused) server_->poll();
}

void TestServer::onRewrite(const server::HttpExchange& exchange, server::Answer& answer) {
  for (const Rewrite& rewrite : rewrites_) {
    if (matches(rewrite.target, exchange)) rewrite.change(answer);
  }
}

void TestServer::onSending(server::HttpExchange& exchange) {
  requests_.push_back(
      {.method = exchange.method, .path = exchange.path, .form = exchange.form, .packet = exchange.packet});
  // Stored before a fault touches it, so `duplicate` repeats an unspoiled answer, or empty bytes
  // on a path's first request.
  const Bytes previous = std::exchange(lastAnswers_[exchange.path], exchange.answer);
  // The earliest injection with turns left wins, and at most one applies: A once, then B twice,
  // spoils three answers as A, B, B.
  const auto due = std::ranges::find_if(injections_, [&](const Injection& injection) {
    return injection.times > 0 && matches(injection.target, exchange);
  });
  if (due == injections_.end()) return;
  --due->times;
  due->fault.apply(exchange, previous);
}

}  // namespace vyx
