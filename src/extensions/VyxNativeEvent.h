/*
 * An event that adds an error text to the type and bubbling flag kept by its base class, along
 * with the type strings it is used with.
 */
#pragma once

#include <string>

#include "base/Event.h"

namespace vyx {

/// The status codes of the device extension.
class VyxNativeEvent : public Event {
public:
  // The prefix decides the route: `VyxNativeExtension::onStatus` passes codes that start with
  // "iad" to the banner callback and those with "ndb" to the dialog callback.
  static constexpr std::string_view IADEVENT_BANNERACTIONSHOULDBEGIN_NOTLEAVE = "iad_bannerActionShouldBegin_notLeave";
  static constexpr std::string_view IADEVENT_BANNERACTIONSHOULDBEGIN_WILLLEAVE =
      "iad_bannerActionShouldBegin_willLeave";
  static constexpr std::string_view IADEVENT_BANNERACTIONDIDFINISH = "iad_bannerActionDidFinish";
  static constexpr std::string_view IADEVENT_BANNERLOADFAILED = "iad_bannerLoadFailed";
  static constexpr std::string_view NDBEVENT_BUTTONCLICKED = "ndb_buttonClicked";
  static constexpr std::string_view NDBEVENT_DIALOGCANCELEDBYSYSTEM = "ndb_dialogCanceledBySystem";

  VyxNativeEvent(std::string_view type, std::string error, bool bubbles = false)
      : Event(type, bubbles), error_(std::move(error)) {}

  const std::string& error() const { return error_; }

private:
  std::string error_;
};

}  // namespace vyx
