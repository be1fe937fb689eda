/*
 * Defines the event that carries the push extension's answers to listeners, as a set of type names
 * and the data fields they share. The type decides which fields are filled, and the rest keep
 * their defaults, so a listener should read only those that belong to its type.
 */
#pragma once

#include <string>

#include "base/Event.h"
#include "base/Json.h"

namespace vyx {

/// What the push extension has to tell.
class PushNotificationEvent : public Event {
public:
  // The spelling of these texts follows no single pattern, so listeners should use the constants
  // and not retype them.
  static constexpr std::string_view PERMISSION_GIVEN_WITH_TOKEN_EVENT = "permissiongivenwithtokenevent";
  static constexpr std::string_view PERMISSION_REFUSED_EVENT = "permissionRefusedEvent";
  static constexpr std::string_view COMING_FROM_NOTIFICATION_EVENT = "comingFromNotificationEvent";
  static constexpr std::string_view APP_STARTING_FROM_NOTIFICATION_EVENT = "startingFromNotificationEvent";
  static constexpr std::string_view APP_BROUGHT_TO_FOREGROUND_FROM_NOTIFICATION_EVENT =
      "BroughtToForegroundFromNotificationEvent";
  static constexpr std::string_view APP_STARTED_IN_BACKGROUND_FROM_NOTIFICATION_EVENT =
      "StartedInBackgroundFromNotificationEvent";
  static constexpr std::string_view NOTIFICATION_RECEIVED_WHEN_IN_FOREGROUND_EVENT =
      "NotificationReceivedWhenInForegroundEvent";
  // The two settings events carry no data; the type is the whole message.
  static constexpr std::string_view NOTIFICATION_SETTINGS_ENABLED = "notificationSettingsEnabled";
  static constexpr std::string_view NOTIFICATION_SETTINGS_DISABLED = "notificationSettingsDisabled";
  static constexpr std::string_view GET_ADVERTISING_ID_EVENT = "getadvertisingid";

  using Event::Event;

  // Filled for a granted permission and for an advertising id.
  std::string token;
  // This and the message are set for a refusal only: a fixed code here, the extension's own text
  // there.
  std::string errorCode;
  std::string errorMessage;
  /// Of a notification; null when it brings none that can be read.
  Json parameters;
};

}  // namespace vyx
