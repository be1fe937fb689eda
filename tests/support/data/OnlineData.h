#pragma once

#include "data/VyxClientState.h"
#include "data/storage/DataStorage.h"
#include "net/ApplicationSettings.h"
#include "net/HttpConnector.h"
#include "support/base/LogCapture.h"
#include "support/data/TestData.h"
#include "support/net/TestShell.h"
#include "support/platform/host/HostTest.h"
#include "support/resources/EngineFrames.h"
#include "support/server/TestServer.h"

namespace vyx {

/// The data layer against the stand-in server, without a screen.
class OnlineData : public HostTest {
protected:
  OnlineData() {
    ApplicationSettings::setHostPattern(server->url());
    ClientState::install(&runLong<VyxClientState>());
  }

  /// Steps until the operation has called the action that it is given.
  template <class Operation>
  void await(Operation operation) {
    const auto done = std::make_shared<bool>(false);
    operation(Action(bind([done] { *done = true; })));
    stepUntil([&] { return *done; });
  }

  /// Opens the device's storage and logs in, as the device "hardware".
  void logIn() {
    await([](Action done) { DataStorage::init(std::move(done)); });
    await([this](const Action& done) { HttpConnector::main().login(bind(done), "hardware"); });
  }

  LogCapture log;
  TestShell shell;
  TestServer server;
  EngineFrames frames;
};

}  // namespace vyx
