/*
 * Holds the push token for the run and hides how each platform supplies it. A registration is
 * answered from the held token or sent to Android's extension or to iOS, and one closure takes the
 * answers of both.
 */
#include "extensions/PushNotificationManager.h"

#include <optional>

#include "extensions/NativeExtensions.h"
#include "extensions/PushNotificationIOS.h"
#include "runtime/EngineCore.h"

namespace vyx {
namespace {

struct State {
  std::optional<std::string> pushToken;
};

}  // namespace

bool PushNotificationManager::isSupport() {
  return EngineCore::isMobilePlatform();
}

void PushNotificationManager::registerForToken(const Callback<void(const std::string&)>& callback) {
  if (!isSupport()) return;
  // The empty text that a time-out leaves counts as no token here, so registering again asks the
  // platform once more.
  if (const std::string held = getPushToken(); !held.empty()) return callback(held);
  const auto onToken = bindStatic([callback](const std::string& token) {
    // Stored before the callback runs, so a callback that calls `getPushToken` already sees the
    // new token.
    runLong<State>().pushToken = token;
    callback(token);
  });
  if (EngineCore::isAndroidPlatform()) return NativeExtensions::registerPushNotificationForAndroid(onToken);
  make<PushNotificationIOS>()->subscribe(onToken);
}

std::string PushNotificationManager::getPushToken() {
  return runLong<State>().pushToken.value_or("");
}

bool PushNotificationManager::hasPushToken() {
  return runLong<State>().pushToken.has_value();
}

void PushNotificationManager::resetPushToken() {
  runLong<State>().pushToken.reset();
}

}  // namespace vyx
