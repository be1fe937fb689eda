#pragma once

#include <vector>

#include "base/EventDispatcher.h"
#include "platform/host/ExtensionContext.h"

namespace vyx {

/// The remote-notification service of iOS. Where there is none, a subscription is never answered.
class RemoteNotifier : public EventDispatcher {
public:
  /// The event's data is the token, a `std::string`.
  static constexpr std::string_view TOKEN = "token";

  // The service is an extension, whose function gets the styles and answers with the status code `TOKEN`.
  static constexpr std::string_view SERVICE_ID = "RemoteNotifications";
  static constexpr std::string_view SUBSCRIBE = "subscribe";

  void subscribe(const std::vector<std::string>& styles);

protected:
  void onDispose() override;

private:
  Ref<ExtensionContext> service_;
};

}  // namespace vyx
