/*
 * Checks the bridge to a phone's native services with no extension present, with the phone's own
 * services, and with a fake. fake() registers one shared extension context that notes its calls in
 * `calls`; send() plays the native side by raising a status and stepping a frame; `answers`
 * collects what the callbacks get. Where NativeExtensions::setup() is called, the platform has
 * been chosen and any extension registered before it.
 */
#include "extensions/AndroidProp.h"
#include "extensions/NativeExtensions.h"
#include "extensions/PushNotificationContext.h"
#include "extensions/PushNotificationEvent.h"
#include "extensions/PushNotificationManager.h"
#include "extensions/VyxNativeExtension.h"
#include "platform/display/animation/Juggler.h"
#include "platform/host/PhoneServices.h"
#include "platform/host/RemoteNotifier.h"
#include "platform/host/System.h"
#include "runtime/EngineCore.h"
#include "support/platform/host/HostTest.h"

namespace vyx {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

const std::string ZEROS(36, '0');

class Extensions : public HostTest {
protected:
  static void usePlatform(std::string_view name) {
    System::setPlatform(name);
    EngineCore::detectPlatform(System::version(), System::os());
  }

  /// An extension that notes its calls, and whose statuses the test sends.
  void fake(std::string_view id, std::initializer_list<std::string> functions) {
    for (const std::string& name : functions) {
      extension->define(name, bind([this, name](const Json::Array& arguments) {
                          // Name and arguments make one entry, as in setKeepScreenFlag[true]; the
                          // call itself returns an empty value.
                          calls.push_back(name + Json::array(arguments).toString());
                          return Json();
                        }));
    }
    ExtensionContext::registerExtension(id, bind([this] { return extension; }));
  }

  void send(std::string_view code, std::string level) {
    extension->sendStatus(std::string(code), std::move(level));
    step();
  }

  Ref<ExtensionContext> extension = make<ExtensionContext>();
  std::vector<std::string> calls;
  std::vector<std::string> answers;
  NativeExtensions::TextCallback answer = bind([this](const std::string& text) { answers.push_back(text); });
};

struct WithoutExtensions : Extensions, testing::WithParamInterface<const char*> {};

TEST_P(WithoutExtensions, TheBridgeIsInert) {
  usePlatform(GetParam());
  NativeExtensions::setup();
  NativeExtensions::setKeepScreenFlag(true);
  NativeExtensions::trackEvent("event", "{}");
  NativeExtensions::getNativeIdfv(answer);
  PushNotificationManager::registerForToken(answer);
  step();
  // Without an extension the id request is answered with zeros, and the token request not at all
  // within this frame.
  EXPECT_THAT(answers, ElementsAre(ZEROS));
  EXPECT_EQ(NativeExtensions::getAppsFlyerUid(), "");
}

INSTANTIATE_TEST_SUITE_P(Platforms, WithoutExtensions, testing::Values("ios", "android", "windows"));

TEST_F(Extensions, ThePhonesOwnServicesGiveItsIdsAndToken) {
  usePlatform("ios");
  installPhoneServices();
  NativeExtensions::setup();
  NativeExtensions::getNativeIdfv(answer);
  PushNotificationManager::registerForToken(answer);
  step();
  Juggler::global().advanceTime(3);
  EXPECT_THAT(answers, ElementsAre(testing::Ne(ZEROS), SizeIs(64)));
  EXPECT_EQ(PushNotificationManager::getPushToken(), answers.back());
  EXPECT_THAT(NativeExtensions::getAppsFlyerUid(), SizeIs(36));
}

TEST_F(Extensions, IosGivesUpOnTheTokenAfterTwoSeconds) {
  usePlatform("ios");
  fake(RemoteNotifier::SERVICE_ID, {"subscribe"});
  PushNotificationManager::registerForToken(answer);
  Juggler::global().advanceTime(1.9);
  EXPECT_FALSE(PushNotificationManager::hasPushToken());
  // 1.9 s and 0.1 s reach the limit of 2 s, and the callback gets an empty text. The token that
  // comes afterwards does not call it a second time.
  Juggler::global().advanceTime(0.1);
  send(RemoteNotifier::TOKEN, "late");
  EXPECT_THAT(answers, ElementsAre(""));
  EXPECT_TRUE(PushNotificationManager::hasPushToken());
  EXPECT_THAT(calls, ElementsAre(R"(subscribe["alert","sound","badge"])"));
}

TEST_F(Extensions, AndroidTellsEveryRegistrationOfEveryToken) {
  usePlatform("android");
  fake("PushNotificationExtension", {"getPushToken", "setKeepScreenFlag"});
  NativeExtensions::setup();
  EXPECT_THROW(NativeExtensions::setup(), Error);
  NativeExtensions::setKeepScreenFlag(true);
  PushNotificationManager::registerForToken(answer);
  send("TOKEN_FAIL", "refused");
  EXPECT_FALSE(PushNotificationManager::hasPushToken());
  PushNotificationManager::registerForToken(answer);
  send("TOKEN_SUCCESS", "a");
  send("TOKEN_SUCCESS", "b");
  PushNotificationManager::registerForToken(answer);
  // The first registration outlives the failure, so with the second there are two callbacks for
  // "a" and two for "b". The third is answered with the "b" already held, and so makes no further
  // getPushToken call.
  EXPECT_THAT(answers, ElementsAre("a", "a", "b", "b", "b"));
  EXPECT_THAT(calls, ElementsAre("setKeepScreenFlag[true]", "getPushToken[]", "getPushToken[]"));

  PushNotificationManager::resetPushToken();
  PushNotificationManager::registerForToken(answer);
  // After the reset no token is held, so registering asks the extension again: the fourth call.
  EXPECT_THAT(calls, SizeIs(4));
}

TEST_F(Extensions, AndroidStatusesCarryWhatCanBeRead) {
  usePlatform("android");
  fake("PushNotificationExtension", {"getAdvertisingId"});
  NativeExtensions::setup();
  NativeExtensions::setNotifiedCallBackForAndroid(
      bind([this](Event& event) { answer(event.as<PushNotificationEvent>().parameters.toString()); }));
  PushNotificationContext::getAdvertisingId(answer);
  send("COMING_FROM_NOTIFICATION", R"({"a":true})");
  send("COMING_FROM_NOTIFICATION", "{");
  send("UNKNOWN", "");
  send("ADVERTISING_ID_FAIL", "why");
  // The unreadable "{" still reaches the callback, as null; the unknown status is dropped, and the
  // failed id becomes zeros.
  EXPECT_THAT(answers, ElementsAre(R"({"a":true})", "null", ZEROS));
}

TEST_F(Extensions, TheDeviceExtensionRoutesStatusesByTheirPrefix) {
  fake("vyxnative", {"showNativeDialog"});
  VyxNativeExtension device;
  device.setupNDBCallback(bind([this](const std::string& code, const std::string& level) { answer(code + level); }));
  device.showNativeDialog("t", "m", "1", "2");
  send("iad_bannerLoadFailed", "");
  send("ndb_buttonClicked", "1");
  EXPECT_THAT(calls, ElementsAre(R"(showNativeDialog["t","m","1","2"])"));
  // The iad_ status does not reach the ndb_ callback, which gets the full code, prefix included,
  // with the level behind it.
  EXPECT_THAT(answers, ElementsAre("ndb_buttonClicked1"));
}

TEST_F(Extensions, BuildPropertiesGoByPrefixAndTheLastLineWins) {
  // A file that is not there gives a false isSuccess and no exception.
  EXPECT_FALSE(AndroidProp(dataDir / "build.prop").isSuccess);
  dataDir.write(
      "build.prop",
      "ro.build.id=1\r\nro.build.id=2\rro.build.fingerprint=a/b:1=2\n ro.build.type=user\nro.build.date=today\n"
      "ro.build.date.utc=7\nro.product.cpu.abilist=x\nro.build.tags=a\nro.build.tags");
  const AndroidProp build(dataDir / "build.prop");
  EXPECT_TRUE(build.isSuccess);
  // A lone carriage return ends a line too, so the later id 2 replaces 1. A value stops at the
  // next equals sign: a/b:1=2 becomes a/b:1. The longer key date.utc does not overwrite date.
  EXPECT_THAT((std::vector{build.build_id, build.build_fingerprint, build.build_date, build.build_date_utc}),
              ElementsAre("2", "a/b:1", "today", "7"));
  // All three are empty: the type line begins with a space, abilist is not taken for the abi, and
  // the last tags line has no value and replaces the "a" before it.
  EXPECT_EQ(build.build_type + build.product_cpu_abi + build.build_tags, "");
}

}  // namespace
}  // namespace vyx
