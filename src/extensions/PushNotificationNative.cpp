/*
 * Translates between the native push extension and the event system. Requests go out through
 * `call` and return nothing; answers arrive in `onStatus` as a code and a level text, are looked
 * up in a table and leave as a PushNotificationEvent. `setup` has to run before anything else,
 * since it makes the instance and opens the extension.
 */
#include "extensions/PushNotificationNative.h"

#include <algorithm>
#include <array>

#include "base/Logger.h"
#include "extensions/NativeExtensions.h"
#include "extensions/PushNotificationEvent.h"
#include "platform/host/System.h"

namespace vyx {
namespace {

using PushEvent = PushNotificationEvent;

/// What the level of a status holds.
enum class Level { NOTHING, TOKEN, NO_TOKEN, FAILURE, PARAMETERS };

// Ties a code from the extension to the event type it is sent on as, and to the way its level text
// is read.
struct Status {
  std::string_view code;
  std::string_view eventType;
  Level level;
};

// Codes are compared whole, so the order of rows does not matter. TOKEN_FAIL with the level
// `denied` becomes a refusal event whose `errorMessage` is `denied`. A new code needs a row here,
// and a new case in `fill` only if its level is read in a new way.
constexpr auto STATUSES = std::to_array<Status>({
    {"TOKEN_SUCCESS", PushEvent::PERMISSION_GIVEN_WITH_TOKEN_EVENT, Level::TOKEN},
    {"TOKEN_FAIL", PushEvent::PERMISSION_REFUSED_EVENT, Level::FAILURE},
    {"COMING_FROM_NOTIFICATION", PushEvent::COMING_FROM_NOTIFICATION_EVENT, Level::PARAMETERS},
    {"APP_STARTING_FROM_NOTIFICATION", PushEvent::APP_STARTING_FROM_NOTIFICATION_EVENT, Level::PARAMETERS},
    {"APP_BROUGHT_TO_FOREGROUND_FROM_NOTIFICATION", PushEvent::APP_BROUGHT_TO_FOREGROUND_FROM_NOTIFICATION_EVENT,
     Level::PARAMETERS},
    {"APP_STARTED_IN_BACKGROUND_FROM_NOTIFICATION", PushEvent::APP_STARTED_IN_BACKGROUND_FROM_NOTIFICATION_EVENT,
     Level::PARAMETERS},
    {"NOTIFICATION_RECEIVED_WHEN_IN_FOREGROUND", PushEvent::NOTIFICATION_RECEIVED_WHEN_IN_FOREGROUND_EVENT,
     Level::PARAMETERS},
    {"NOTIFICATION_SETTINGS_ENABLED", PushEvent::NOTIFICATION_SETTINGS_ENABLED, Level::NOTHING},
    {"NOTIFICATION_SETTINGS_DISABLED", PushEvent::NOTIFICATION_SETTINGS_DISABLED, Level::NOTHING},
    {"ADVERTISING_ID_SUCCESS", PushEvent::GET_ADVERTISING_ID_EVENT, Level::TOKEN},
    {"ADVERTISING_ID_FAIL", PushEvent::GET_ADVERTISING_ID_EVENT, Level::NO_TOKEN},
});

struct State {
  Ref<PushNotificationNative> instance;
};

// An empty text and a malformed one both give a null value, but only the malformed one is logged.
// Catching the error lets the event still go out, so listeners learn of the notification even
// without its parameters.
Json parseParameters(const std::string& level) {
  try {
    return level.empty() ? Json() : Json::parse(level);
  } catch (const std::exception&) {
    Logger::trace("[PushNotification Error] cannot parse the params string {}", level);
    return {};
  }
}

void fill(PushEvent& event, Level content, const std::string& level) {
  switch (content) {
    case Level::NOTHING: break;
    case Level::TOKEN: event.token = level; break;
    // The level text is dropped and the fixed id takes the token's place, so listeners get an
    // answer they can use like any other.
    case Level::NO_TOKEN: event.token = NativeExtensions::NO_ID; break;
    case Level::PARAMETERS: event.parameters = parseParameters(level); break;
    case Level::FAILURE:
      event.errorCode = "NativeCodeError";
      event.errorMessage = level;
      break;
  }
}

}  // namespace

void PushNotificationNative::setup() {
  if (instance()) throw Error("This is a singleton, use getInstance, do not call the constructor directly");
  // Stored before `open` is called, which is reached through `instance()`. On an unsupported
  // platform the instance exists without a context, and its requests do nothing.
  runLong<State>().instance = make<PushNotificationNative>();
  if (isPushNotificationSupported()) instance()->open();
}

const Ref<PushNotificationNative>& PushNotificationNative::instance() {
  return runLong<State>().instance;
}

// Searches within the text, so a longer name such as `Android Linux` is accepted too.
bool PushNotificationNative::isPushNotificationSupported() {
  const std::string_view manufacturer = System::manufacturer();
  return manufacturer.find("iOS") != std::string_view::npos || manufacturer.find("Android") != std::string_view::npos;
}

void PushNotificationNative::open() {
  context_ = ExtensionContext::create("PushNotificationExtension", "type");
  // A device without the extension is a normal case: it is logged, `context_` stays null and
  // `call` skips each request.
  if (!context_) return Logger::trace("PushContext couldn't initialize: the device has no such extension");
  // Attached before a request can be made, so the first answer already finds its handler.
  context_->onStatus().add(bind(&PushNotificationNative::onStatus));
}

void PushNotificationNative::call(std::string_view function, const Json::Array& arguments) {
  if (context_) context_->call(function, arguments);
}

void PushNotificationNative::onStatus(const std::string& code, const std::string& level) {
  // These messages are meant for the log alone and have no event.
  if (code == "LOGGING") return Logger::trace("{} {}", code, level);
  const auto* status = std::ranges::find(STATUSES, code, &Status::code);
  // A code that the table does not know is dropped without a trace.
  if (status == STATUSES.end()) return;
  // Only a failure has its level text added; for a token the code alone is written, which keeps
  // the token out of this log line.
  Logger::trace("{}", status->level == Level::FAILURE ? code + ":" + level : code);
  // The event is a local object, so a listener should copy what it wants to keep after the
  // dispatch.
  PushEvent event(status->eventType);
  fill(event, status->level, level);
  dispatchEvent(event);
}

void PushNotificationNative::onDispose() {
  // `context_` is emptied before the disposal runs, so a request made meanwhile finds no context
  // and is skipped.
  if (context_) std::exchange(context_, nullptr)->dispose();
  EventDispatcher::onDispose();
}

}  // namespace vyx
