#pragma once

#include <string>

#include "base/EventDispatcher.h"
#include "platform/host/ExtensionContext.h"

namespace vyx {

/// The push extension. It answers with `PushNotificationEvent`s; on a device without it, calls do nothing.
class PushNotificationNative : public EventDispatcher {
public:
  /// Makes the one instance; a second call throws.
  static void setup();
  /// Null before `setup`.
  static const Ref<PushNotificationNative>& instance();
  static bool isPushNotificationSupported();

  void getPushToken() { call("getPushToken"); }
  void setKeepScreenFlag(bool on) { call("setKeepScreenFlag", {on}); }
  void getAdvertisingId() { call("getAdvertisingId"); }

protected:
  void onDispose() override;

private:
  void open();
  void call(std::string_view function, const Json::Array& arguments = {});
  void onStatus(const std::string& code, const std::string& level);

  Ref<ExtensionContext> context_;
};

}  // namespace vyx
