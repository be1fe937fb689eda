#include "platform/host/PhoneServices.h"

#include "base/Checked.h"
#include "base/Crypto.h"
#include "platform/host/LocalStore.h"
#include "platform/host/RemoteNotifier.h"
#include "platform/host/System.h"
#include "platform/host/Window.h"
#include "platform/host/audio/SoundPool.h"

namespace vyx {
namespace {

constexpr std::size_t ID_DIGITS = 36;
constexpr std::size_t TOKEN_DIGITS = 64;

std::string keptRandomText(std::string_view field, std::size_t digits) {
  const Ref<LocalStore> store = LocalStore::open("phone_services");
  if (auto kept = store->data().getText(field)) return *kept;
  std::string text = crypto::toHex(crypto::randomBytes(digits / 2));
  store->data().setText(field, text);
  store->flush();
  return text;
}

/// Defines a function that answers later, with a status whose level is the kept text of that field.
void defineAnswer(ExtensionContext& context, std::string_view function, std::string_view code, std::string_view field,
                  std::size_t digits) {
  context.define(function, context.bind([&context, code, field, digits] {
    context.sendStatus(std::string(code), keptRandomText(field, digits));
    return Json();
  }));
}

/// A desktop has no banners and no dialogs of the system's, and keeps its hardware address to itself.
Ref<ExtensionContext> makeDeviceExtension() {
  auto context = make<ExtensionContext>();
  context->define("getUIID", bindStatic([] { return Json(keptRandomText("hardwareId", ID_DIGITS)); }));
  context->define("getMacAddress", bindStatic([] { return Json("02:00:00:00:00:00"); }));
  context->define("showNativeDialog", bindStatic([] { return Json(false); }));
  for (const char* name : {"createAdBanner", "showAdBanner", "hideAdBanner", "removeAdBanner"}) {
    context->define(name, bindStatic([] { return Json(); }));
  }
  return context;
}

Ref<ExtensionContext> makeRemoteNotifications() {
  auto context = make<ExtensionContext>();
  defineAnswer(*context, RemoteNotifier::SUBSCRIBE, RemoteNotifier::TOKEN, "pushToken", TOKEN_DIGITS);
  return context;
}

Ref<ExtensionContext> makePushExtension() {
  auto context = make<ExtensionContext>();
  defineAnswer(*context, "getPushToken", "TOKEN_SUCCESS", "pushToken", TOKEN_DIGITS);
  defineAnswer(*context, "getAdvertisingId", "ADVERTISING_ID_SUCCESS", "advertisingId", ID_DIGITS);
  context->define("setKeepScreenFlag", bindStatic([](const Json::Array& arguments) {
                    Window::setKeepScreenOn(at(arguments, 0).boolean());
                    return Json();
                  }));
  return context;
}

/// Reports go nowhere.
Ref<ExtensionContext> makeInstallAttribution() {
  auto context = make<ExtensionContext>();
  context->define("getUserId", bindStatic([] { return Json(keptRandomText("attributionId", ID_DIGITS)); }));
  for (const char* name : {"configure", "reportLaunch", "reportEvent"})
    context->define(name, bindStatic([] { return Json(); }));
  return context;
}

}  // namespace

void installPhoneServices() {
  if (System::version().starts_with("IOS")) {
    ExtensionContext::registerExtension("vyxnative", bindStatic(makeDeviceExtension));
    ExtensionContext::registerExtension(RemoteNotifier::SERVICE_ID, bindStatic(makeRemoteNotifications));
    ExtensionContext::registerExtension("InstallAttribution", bindStatic(makeInstallAttribution));
  } else if (System::version().starts_with("AND")) {
    ExtensionContext::registerExtension("PushNotificationExtension", bindStatic(makePushExtension));
    ExtensionContext::registerExtension("InstallAttribution", bindStatic(makeInstallAttribution));
    SoundPool::install();
  }
}

}  // namespace vyx
