#pragma once

#include <string>

namespace vyx {

/// The adapter to the install-attribution service.
class AppsFlyerExtensions {
public:
  AppsFlyerExtensions() = delete;

  /// Reports the launch and reads the user id. `iosAppId` is empty on Android. Throws on a device without the service.
  static void setup(const std::string& developerKey, const std::string& iosAppId);
  /// Empty before `setup`.
  static const std::string& getAppsFlyerUid();
  /// Does nothing before `setup`.
  static void trackEvent(const std::string& eventName, const std::string& json);
};

}  // namespace vyx
