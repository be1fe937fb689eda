#pragma once

#include <string>

#include "base/EventDispatcher.h"

namespace vyx {

/// The push extension of Android, by callbacks. They stay for the run and get every later answer too. Before `setup`,
/// and on other platforms, nothing happens.
class PushNotificationContext {
public:
  using TokenCallback = Callback<void(const std::string& token)>;

  PushNotificationContext() = delete;

  static void setup();
  /// A refusal calls nobody.
  static void registerForToken(TokenCallback callback);
  /// Gets the `PushNotificationEvent` when the player opens a notification.
  static void setNotifiedCallBack(EventListener callback);
  static void setKeepScreenFlag(bool on);
  static void getAdvertisingId(TokenCallback callback);
};

}  // namespace vyx
