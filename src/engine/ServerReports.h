#pragma once

#include "base/Callback.h"

namespace vyx {

/// The small game requests that keep the server informed of the device.
class ServerReports {
public:
  /// The callback gets the milliseconds until the answer. False, and nothing is sent, while a request is in flight.
  static bool ping(const Callback<void(int millis)>& callback);

  // Each sends its value unless the server has accepted the same before, and then calls back.
  static void checkPushToken(const Action& callback = {});
  static void procAppsFlyer(const Action& callback = {});
};

}  // namespace vyx
