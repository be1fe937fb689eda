/*
 * Turns callbacks into listeners on the single PushNotificationNative instance. A request first
 * adds its listener and then asks the extension, whose answer arrives as an event. `setup` makes
 * the instance on Android only, and the other methods look it up and do nothing when it is null.
 */
#include "extensions/PushNotificationContext.h"

#include "extensions/PushNotificationEvent.h"
#include "extensions/PushNotificationNative.h"
#include "runtime/EngineCore.h"

namespace vyx {
namespace {

// Moves the callback into the listener, which keeps it alive, and unpacks the token. The cast
// means that it may only listen for types sent as a PushNotificationEvent.
EventListener passingToken(PushNotificationContext::TokenCallback callback) {
  return bindStatic(
      [callback = std::move(callback)](Event& event) { callback(event.as<PushNotificationEvent>().token); });
}

}  // namespace

void PushNotificationContext::setup() {
  if (EngineCore::isAndroidPlatform()) PushNotificationNative::setup();
}

void PushNotificationContext::registerForToken(TokenCallback callback) {
  if (const auto& native = PushNotificationNative::instance()) {
    // Listening starts before the request, so an answer that comes at once is not missed.
    native->addEventListener(PushNotificationEvent::PERMISSION_GIVEN_WITH_TOKEN_EVENT,
                             passingToken(std::move(callback)));
    native->getPushToken();
  }
}

void PushNotificationContext::setNotifiedCallBack(EventListener callback) {
  if (const auto& native = PushNotificationNative::instance()) {
    native->addEventListener(PushNotificationEvent::COMING_FROM_NOTIFICATION_EVENT, std::move(callback));
  }
}

void PushNotificationContext::setKeepScreenFlag(bool on) {
  if (const auto& native = PushNotificationNative::instance()) native->setKeepScreenFlag(on);
}

// A failed lookup calls back too, with NO_ID as the token, because success and failure share one
// event type.
void PushNotificationContext::getAdvertisingId(TokenCallback callback) {
  if (const auto& native = PushNotificationNative::instance()) {
    native->addEventListener(PushNotificationEvent::GET_ADVERTISING_ID_EVENT, passingToken(std::move(callback)));
    native->getAdvertisingId();
  }
}

}  // namespace vyx
