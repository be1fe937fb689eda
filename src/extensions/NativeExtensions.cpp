/*
 * Offers one set of static calls over the device extension, the attribution adapter and the push
 * context. `setup` brings them up in turn, attribution on phones only. A standard exception from
 * the device extension or from attribution is logged and goes no further, so the app starts
 * without that service.
 */
#include "extensions/NativeExtensions.h"

#include "base/Crypto.h"
#include "base/Logger.h"
#include "extensions/AndroidProp.h"
#include "extensions/AppsFlyerExtensions.h"
#include "extensions/PushNotificationContext.h"
#include "extensions/VyxNativeExtension.h"
#include "runtime/EngineCore.h"

namespace vyx {
namespace {

struct State {
  // A failure leaves `device` null, which `getNativeIdfv` checks before it asks for an id.
  State() {
    try {
      device = make<VyxNativeExtension>();
    } catch (const std::exception& error) {
      Logger::trace("VyxNativeExtension couldn't initialize: {}", std::string(error.what()));
    }
  }

  Ref<VyxNativeExtension> device;
};

// The adapter throws where the service is missing, and catching that here keeps a missing service
// from breaking the start.
void setUpAttribution() {
  try {
    AppsFlyerExtensions::setup(VYX_ATTRIBUTION_KEY, EngineCore::isIosPlatform() ? VYX_STORE_APP_ID : "");
  } catch (const std::exception& error) {
    Logger::trace("AppsFlyerExtensions couldn't initialize: {}", std::string(error.what()));
  }
}

}  // namespace

void NativeExtensions::setup() {
  // Called for its effect alone: it makes the State, whose constructor loads the device extension.
  runLong<State>();
  PushNotificationContext::setup();
  if (EngineCore::isMobilePlatform()) setUpAttribution();
}

// Android is answered from its build fingerprint, iOS from the device extension. Where neither
// applies, or the id comes back empty, the caller gets NO_ID, so a login waiting for the callback
// is not left hanging.
void NativeExtensions::getNativeIdfv(const TextCallback& callback) {
  if (EngineCore::isAndroidPlatform()) return getAdvertisingId(callback);
  const Ref<VyxNativeExtension>& device = runLong<State>().device;
  const std::string id = EngineCore::isIosPlatform() && device ? device->getIdfv() : std::string();
  callback(id.empty() ? NO_ID : id);
}

// Reads the property file anew on each call. The bytes of the fingerprint become two digits each,
// so `abc` gives `616263`; an empty fingerprint gives NO_ID.
void NativeExtensions::getAdvertisingId(const TextCallback& callback) {
  if (!EngineCore::isAndroidPlatform()) return;
  const std::string fingerprint = AndroidProp().build_fingerprint;
  callback(fingerprint.empty() ? NO_ID : crypto::toHex(asBytes(fingerprint)));
}

const std::string& NativeExtensions::getAppsFlyerUid() {
  return AppsFlyerExtensions::getAppsFlyerUid();
}

void NativeExtensions::trackEvent(const std::string& eventName, const std::string& json) {
  AppsFlyerExtensions::trackEvent(eventName, json);
}

void NativeExtensions::registerPushNotificationForAndroid(TextCallback callback) {
  PushNotificationContext::registerForToken(std::move(callback));
}

void NativeExtensions::setNotifiedCallBackForAndroid(EventListener callback) {
  PushNotificationContext::setNotifiedCallBack(std::move(callback));
}

void NativeExtensions::setKeepScreenFlag(bool on) {
  if (EngineCore::isAndroidPlatform()) PushNotificationContext::setKeepScreenFlag(on);
}

}  // namespace vyx
