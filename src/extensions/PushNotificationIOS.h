#pragma once

#include <string>

#include "platform/host/RemoteNotifier.h"

namespace vyx {

/// One subscription to the remote notifications of iOS.
class PushNotificationIOS : public Object {
public:
  static constexpr double TIMEOUT_SECONDS = 2;

  /// Calls back once: with the token, or with an empty text when the time is up. Holds itself until then.
  void subscribe(Callback<void(const std::string& token)> callback);

private:
  void finish(const std::string& token);

  Ref<RemoteNotifier> notifier_ = make<RemoteNotifier>();
  Callback<void(const std::string&)> callback_;
};

}  // namespace vyx
