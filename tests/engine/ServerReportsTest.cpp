/*
 * Checks what is reported to the server after a login, against a test server: the phone's two ids,
 * and a ping that times its answer. logInOn() prepares platform, storage and login and lets the
 * server note in `sent` the ids it receives; it has to come before report(), which sends both and
 * returns what arrived.
 */
#include "engine/ServerReports.h"

#include "data/storage/DataStorage.h"
#include "extensions/NativeExtensions.h"
#include "extensions/PushNotificationManager.h"
#include "platform/display/Display.h"
#include "platform/host/PhoneServices.h"
#include "protocol/VyxServletConstants.h"
#include "support/data/OnlineData.h"

namespace vyx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Reports : public OnlineData {
protected:
  void logInOn(std::string_view platform) {
    // A request that finds the channel busy waits on the display's clock.
    Display::start();
    EngineFrames::usePlatform(platform);
    installPhoneServices();
    NativeExtensions::setup();
    useMasterData("{}");
    await([](Action done) { DataStorage::init(std::move(done)); });
    DataStorage::loadLocalData();
    await([this](const Action& done) { HttpConnector::main().login(bind(done), "hardware"); });
    for (const int type : {VyxServletConstants::GENERAL_PUSH_TOKEN, VyxServletConstants::GENERAL_APPSFLYER_UID}) {
      server->on(type, [this](server::Request& request) {
        sent.push_back(textForm(request.packet.type) + " " + request.packet.payloadObj0.text());
        return answer;
      });
    }
  }

  /// Both at once, as after a login; then the settings as a new run would read them.
  std::vector<std::string> report() {
    int ended = 0;
    PushNotificationManager::resetPushToken();
    ServerReports::checkPushToken(bind([&ended] { ++ended; }));
    ServerReports::procAppsFlyer(bind([&ended] { ++ended; }));
    stepUntil([&ended] { return ended == 2; });
    // Read back from storage, so what the next report leaves out rests on what was saved and not
    // on memory.
    DataStorage::loadLocalData();
    // The two requests may arrive in either order. Sorted as text, "119" comes before "25".
    std::ranges::sort(sent);
    return std::exchange(sent, {});
  }

  Value answer;
  std::vector<std::string> sent;
};

TEST_F(Reports, APhoneSendsItsIdsUntilTheServerHasAcceptedThem) {
  logInOn("ios");
  const auto refused = report();
  EXPECT_THAT(refused, ElementsAre("119 " + NativeExtensions::getAppsFlyerUid(),
                                   "25 " + PushNotificationManager::getPushToken()));
  answer = Value::array({});
  // The default answer counted as a refusal, so the same ids go out again. This time they are
  // accepted, and the report after it sends none.
  EXPECT_EQ(report(), refused);
  EXPECT_THAT(report(), IsEmpty());
}

TEST_F(Reports, ADesktopHasNothingToSend) {
  logInOn("windows");
  EXPECT_THAT(report(), IsEmpty());
}

TEST_F(Reports, APingTimesItsAnswerAndIsRefusedWhileARequestIsInFlight) {
  logInOn("other");
  std::vector<int> times;
  const Callback<void(int)> note = bind([&times](int millis) { times.push_back(millis); });
  server.paused = true;
  EXPECT_TRUE(ServerReports::ping(note));
  EXPECT_FALSE(ServerReports::ping(note));
  stepMillis(700);
  server.paused = false;
  stepUntil([&times] { return !times.empty(); });
  // Ten more frames, in which a second answer would show; the count below proves that the refused
  // ping was never sent.
  step(10);
  EXPECT_THAT(times, ElementsAre(testing::AllOf(testing::Gt(700), testing::Lt(1400))));
  EXPECT_EQ(server.count(VyxServletConstants::GENERAL_PING), 1);
}

}  // namespace
}  // namespace vyx
