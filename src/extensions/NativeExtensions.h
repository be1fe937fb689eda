#pragma once

#include <string>

#include "base/EventDispatcher.h"

namespace vyx {

/// The services that only a phone's native extensions provide. One that is missing does nothing.
class NativeExtensions {
public:
  using TextCallback = Callback<void(const std::string&)>;

  /// Stands for the id of a device that tells none.
  static constexpr const char* NO_ID = "000000000000000000000000000000000000";

  NativeExtensions() = delete;

  /// Once, when the platform is known.
  static void setup();

  /// The hardware id that the login sends. Calls back once, before it returns.
  static void getNativeIdfv(const TextCallback& callback);
  /// The build fingerprint in hexadecimal. Calls back on Android only.
  static void getAdvertisingId(const TextCallback& callback);

  /// The install-attribution id; empty without one.
  static const std::string& getAppsFlyerUid();
  static void trackEvent(const std::string& eventName, const std::string& json);

  /// The callback gets this token and every later one.
  static void registerPushNotificationForAndroid(TextCallback callback);
  static void setNotifiedCallBackForAndroid(EventListener callback);
  /// Android only.
  static void setKeepScreenFlag(bool on);
};

}  // namespace vyx
