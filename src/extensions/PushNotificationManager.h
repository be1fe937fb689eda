#pragma once

#include <string>

#include "base/Callback.h"

namespace vyx {

/// The token by which the server addresses push notifications to this device.
class PushNotificationManager {
public:
  PushNotificationManager() = delete;

  static bool isSupport();
  /// A token that is held comes at once. iOS answers once, with an empty text after two silent seconds; Android with
  /// each token from now on, and not at all when it refuses; other platforms never.
  static void registerForToken(const Callback<void(const std::string& token)>& callback);

  /// Empty without one.
  static std::string getPushToken();
  /// The empty text of a time-out counts.
  static bool hasPushToken();
  /// The next registration asks the platform again.
  static void resetPushToken();
};

}  // namespace vyx
