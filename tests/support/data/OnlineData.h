#pragma once

#include "data/VyxClientState.h"
#include "net/ApplicationSettings.h"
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

  LogCapture log;
  TestShell shell;
  TestServer server;
  EngineFrames frames;
};

}  // namespace vyx
