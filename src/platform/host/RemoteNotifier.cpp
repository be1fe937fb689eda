/*
 * Asks a platform extension for remote notifications and passes the token it reports on as an
 * event.
 */
#include "platform/host/RemoteNotifier.h"

namespace vyx {

void RemoteNotifier::subscribe(const std::vector<std::string>& styles) {
  service_ = ExtensionContext::create(SERVICE_ID);
  if (!service_) return;
  // Listening starts before the call, so that an answer given during it is not missed.
  service_->onStatus().add(bind([this](const std::string& code, const std::string& level) {
    if (code == TOKEN) dispatchEventWith(TOKEN, false, level);
  }));
  service_->call(SUBSCRIBE, Json::Array(styles.begin(), styles.end()));
}

void RemoteNotifier::onDispose() {
  service_ = nullptr;
  EventDispatcher::onDispose();
}

}  // namespace vyx
