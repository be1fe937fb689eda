/*
 * Asks iOS for a push token and starts a timer beside the request, with `finish` as the common end
 * of both.
 */
#include "extensions/PushNotificationIOS.h"

#include "platform/display/animation/Juggler.h"

namespace vyx {

void PushNotificationIOS::subscribe(Callback<void(const std::string&)> callback) {
  callback_ = std::move(callback);
  notifier_->addEventListener(RemoteNotifier::TOKEN, bind([this](Event& event) {
                                if (const auto* token = event.data<std::string>()) finish(*token);
                              }));
  notifier_->subscribe({"alert", "sound", "badge"});
  // The closure's Ref keeps this object alive until the timer fires, even when the caller keeps
  // none.
  Juggler::global().delayCall(bindStatic([self = Ref(this)] { self->finish({}); }), TIMEOUT_SECONDS);
}

void PushNotificationIOS::finish(const std::string& token) {
  notifier_->dispose();
  std::exchange(callback_, nullptr)(token);
}

}  // namespace vyx
