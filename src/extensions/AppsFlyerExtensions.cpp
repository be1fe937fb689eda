/*
 * Keeps the "InstallAttribution" extension and the user id it gave in one State for all callers.
 * `setup` fills both; until then the id is empty and events are dropped.
 */
#include "extensions/AppsFlyerExtensions.h"

#include "base/Error.h"
#include "platform/host/ExtensionContext.h"

namespace vyx {
namespace {

struct State {
  Ref<ExtensionContext> service;
  std::string uid;
};

}  // namespace

void AppsFlyerExtensions::setup(const std::string& developerKey, const std::string& iosAppId) {
  const Ref<ExtensionContext> service = ExtensionContext::create("InstallAttribution");
  if (!service) throw Error("the device has no such extension");
  // An empty store id is sent as a null value and not as an empty text.
  service->call("configure", {developerKey, iosAppId.empty() ? Json() : Json(iosAppId)});
  service->call("reportLaunch");
  // Stored last, so an exception from a call above leaves the earlier state as it was.
  runLong<State>() = {service, std::string(service->call("getUserId").textOr({}))};
}

const std::string& AppsFlyerExtensions::getAppsFlyerUid() {
  return runLong<State>().uid;
}

void AppsFlyerExtensions::trackEvent(const std::string& eventName, const std::string& json) {
  if (const Ref<ExtensionContext>& service = runLong<State>().service) service->call("reportEvent", {eventName, json});
}

}  // namespace vyx
