/*
 * Sends the server a ping, the push token or the AppsFlyer id through the main connector. The
 * token and the id share one path: each is compared with the value in local data, sent if it
 * differs, and stored there once the server has accepted it.
 */
#include "engine/ServerReports.h"

#include "base/Clock.h"
#include "data/storage/DataStorage.h"
#include "extensions/NativeExtensions.h"
#include "extensions/PushNotificationManager.h"
#include "net/HttpConnector.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxServletConstants.h"

namespace vyx {
namespace {

using Remember = void (*)(LocalData&, const std::string&);

// The value is captured by copy, since the answer comes after the caller's string may be gone.
void sendAndRemember(int request, const std::string& value, Remember remember, const Action& callback) {
  const auto onAnswer = [value, remember, callback](const Value& answer) {
    // An array counts as acceptance. Any other answer leaves local data as it was, so a later call
    // sends the value again; the callback runs either way.
    if (answer.isArray()) {
      remember(*DataStorage::getLocalData(), value);
      DataStorage::saveLocalData();
    }
    callback();
  };
  HttpConnector::main().sendRequest(PacketUtil::createWithObject(request, value), bindStatic(onAnswer));
}

void onPushToken(const std::string& token, const Action& callback) {
  // An empty token resets the manager's token and sends nothing.
  if (token.empty()) PushNotificationManager::resetPushToken();
  if (token.empty() || DataStorage::getLocalData()->checkSamePushToken(token)) return callback();
  const Remember remember = [](LocalData& data, const std::string& sent) { data.setPushToken(sent); };
  sendAndRemember(VyxServletConstants::GENERAL_PUSH_TOKEN, token, remember, callback);
}

}  // namespace

bool ServerReports::ping(const Callback<void(int)>& callback) {
  // The callback is dropped here, so a caller that waits for it must check the result.
  if (HttpConnector::main().isResponseWaiting()) return false;
  // The clock is read before the request goes out: sent at 5000 and answered at 5120, the callback
  // gets 120.
  const auto onAnswer = [callback, sent = Clock::millis()] { callback(static_cast<int>(Clock::millis() - sent)); };
  HttpConnector::main().sendRequest(PacketUtil::create(VyxServletConstants::GENERAL_PING), bindStatic(onAnswer));
  return true;
}

void ServerReports::checkPushToken(const Action& callback) {
  if (!PushNotificationManager::isSupport() || PushNotificationManager::hasPushToken()) return callback();
  PushNotificationManager::registerForToken(
      bindStatic([callback](const std::string& token) { onPushToken(token, callback); }));
}

void ServerReports::procAppsFlyer(const Action& callback) {
  const std::string uid = NativeExtensions::getAppsFlyerUid();
  if (uid.empty() || uid == DataStorage::getLocalData()->getAppsFlyerUid()) return callback();
  const Remember remember = [](LocalData& data, const std::string& sent) { data.setAppsFlyerUid(sent); };
  sendAndRemember(VyxServletConstants::GENERAL_APPSFLYER_UID, uid, remember, callback);
}

}  // namespace vyx
