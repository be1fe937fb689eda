/*
 * Gives network tests a running server, a client pointed at it, and records of what the client
 * logs, shows and remembers. Time passes only while a test steps frames, so a test starts an
 * action, steps until its callback or event has come, and then checks the records.
 */
#pragma once

#include "base/ClientState.h"
#include "base/Crypto.h"
#include "net/ApplicationSettings.h"
#include "net/HttpConnector.h"
#include "platform/display/animation/Juggler.h"
#include "protocol/PacketUtil.h"
#include "runtime/EngineCore.h"
#include "support/base/LogCapture.h"
#include "support/net/TestShell.h"
#include "support/platform/host/HostTest.h"
#include "support/server/TestServer.h"

namespace vyx {

using testing::ElementsAre;
using testing::IsEmpty;

/// Nothing listens on this port.
inline const std::string DEAD_HOST = "http://127.0.0.1:1";

struct TestClientState : ClientState {
  // The client finds its state through install(), so the object must unregister itself before it
  // goes.
  TestClientState() { install(this); }
  ~TestClientState() override { install(nullptr); }

  std::string uiid = "11111111-2222-3333-4444-555555555555";
  std::string lastHost;

  std::string getUiid() const override { return uiid; }
  std::string getLastConnectedServletHost() const override { return lastHost; }
  void setLastConnectedServletHost(const std::string& host) override { lastHost = host; }
  PacketDelays getPacketDelays() const override { return {3000, 6000, 10000}; }
};

struct Suspension : EngineCore {
  // Deriving from EngineCore gives access to its suspendTime. The setting is shared and outlives a
  // test unless it is switched off again.
  static void set(bool suspended) { suspendTime = suspended ? std::optional<std::uint32_t>(0) : std::nullopt; }
};

/// The client's connections against the stand-in server.
class NetTest : public HostTest {
protected:
  /// The first player of a new server.
  static constexpr std::int32_t UID = 1;

  NetTest() {
    ApplicationSettings::setHostPattern(server->url());
    // Animations advance by exactly one frame's length per frame, whatever the real time.
    FrameLoop::addFrameListener(bind([] { Juggler::global().advanceTime(1.0 / FrameLoop::FRAME_RATE); }));
  }

  static HttpConnector& session() { return HttpConnector::main(); }

  void startLogin() {
    // Cleared first, so that an earlier login's version cannot end the wait in logIn().
    version.reset();
    session().login(bind([this](int given) { version = given; }), "hardware");
  }

  void logIn() {
    startLogin();
    stepUntil([this] { return version.has_value(); });
  }

  /// Keeps the text form of each value that it is given.
  Callback<void(const Value&)> into(std::vector<std::string>& list) {
    // The list is held by reference and must outlive the callback.
    return bind([&list](const Value& value) { list.push_back(value.toString()); });
  }

  std::vector<std::string> takeEvents() { return std::exchange(shell.events, {}); }

  // Declared before the server, so these records still exist while it shuts down.
  LogCapture log;
  TestShell shell;
  TestClientState state;
  TestServer server;
  std::optional<int> version;
  std::vector<std::string> answers;
};

}  // namespace vyx
