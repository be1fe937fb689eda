#include "base/Clock.h"
#include "data/VyxClientState.h"
#include "net/SocketConnector.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxPacketConstants.h"
#include "runtime/EngineCore.h"
#include "scene/quest/ConnectionObserver.h"
#include "scene/quest/DelayedPacketObserver.h"
#include "scene/quest/ServerTimeManager.h"
#include "support/data/TestData.h"
#include "support/platform/host/HostTest.h"
#include "support/scene/quest/FakeQuestControl.h"

namespace vyx {
namespace {

using P = VyxPacketConstants;

class BattleClock : public HostTest {
protected:
  BattleClock() {
    useMasterData(R"({"rule": {"delayedPingThreshold": 100, "delayedPingCountPerDialog": 3,
        "forcedLeaveByDelayedPingDialog": 2, "delayedPingCountResetTimeSecs": 60, "checkDelayedPacketInterval": 1000,
        "delayedPacketConnectingTime": 3000, "delayedPacketCautionTime": 8000, "delayedPacketDisconnectTime": 20000}})");
    ClientState::install(&runLong<VyxClientState>());
  }

  /// Answers the oldest exchange: decoded at that local time and stamped with that server time.
  void exchange(std::int64_t decodedAt, std::int32_t serverTime) {
    auto answer = PacketUtil::createWithInt(P::QUEST_CS_SYNC, serverTime);
    answer->receivedTime = static_cast<std::int32_t>(decodedAt);
    control->answer(answer);
  }

  void at(std::int64_t millis) { Clock::step(millis - Clock::millis()); }

  Ref<FakeQuestControl> control = make<FakeQuestControl>();
};

TEST_F(BattleClock, MeasuresAnExchangeHalfASecondLongerAndDelaysAgainstIt) {
  at(1000);
  const auto manager = ServerTimeManager::create(*control);
  ASSERT_EQ(control->sent.size(), 1);
  EXPECT_FALSE(manager->isSyncDone());
  EXPECT_EQ(manager->getServerTime(2000), 2000);
  EXPECT_EQ(manager->getDelayedTime(2200, 5800), 0);

  exchange(1100, 5000);
  EXPECT_TRUE(manager->isSyncDone());
  EXPECT_EQ(manager->getServerTime(2000), 5700);
  EXPECT_EQ(manager->getDelayedTime(2200, 5800), 100);

  // A packet that would have come early becomes the base, and one with the same transit after it is on time.
  EXPECT_EQ(manager->getDelayedTime(2200, 6000), 0);
  EXPECT_EQ(manager->getDelayedTime(3200, 7000), 0);
  EXPECT_EQ(manager->getDelayedTime(3200, 6900), 100);
}

TEST_F(BattleClock, SendsAnotherExchangeOnlyAfterAFasterOneAndThreeAtMost) {
  struct Series {
    std::vector<std::int32_t> lengths;
    std::size_t sent;
    std::int32_t serverTimeAt2000;
  };
  // Every exchange leaves at 1000 and is stamped 10000 by the server; the shortest one kept sets the clock.
  const std::vector<Series> table = {
      {{600, 700}, 2, 10700},
      {{600, 550, 500}, 3, 10750},
      {{600, 550, 900}, 3, 10725},
      {{600, 600}, 2, 10700},
  };
  for (const Series& series : table) {
    control->sent.clear();
    at(1000);
    const auto manager = ServerTimeManager::create(*control);
    for (const std::int32_t length : series.lengths)
      exchange(1000 + length - ServerTimeManager::ANSWER_ALLOWANCE, 10000);
    EXPECT_EQ(control->sent.size(), series.sent) << series.lengths.size();
    EXPECT_EQ(manager->getServerTime(2000), series.serverTimeAt2000);
  }
}

TEST_F(BattleClock, LatePacketsGradeTheConnectionAndEndAPartyBattle) {
  at(1000);
  const auto manager = ServerTimeManager::create(*control);
  exchange(1000, 1000);  // the offset is now 250
  const auto observer = make<DelayedPacketObserver>(*control, manager);
  EXPECT_EQ(observer->createDelayText(), std::nullopt);
  control->realPlayers = 2;

  const std::vector<int> grades = {0, 1, 1, 2, 2};
  for (int late = 0; late < 6; ++late) {
    at(Clock::millis() + 1001);
    const auto now = static_cast<std::int32_t>(Clock::millis());
    // A packet on time in between changes nothing.
    observer->check(now, now - 250 - 10);
    observer->check(now, now - 250 - 500);
    if (late < 5) {
      EXPECT_EQ(observer->getConnectionState(), grades[static_cast<std::size_t>(late)]) << late;
      EXPECT_TRUE(control->exits.empty());
    }
  }
  EXPECT_EQ(control->exits, std::vector<std::string>{GameSetting::getUIText("matching.ping.move.title")});
  EXPECT_EQ(observer->getConnectionState(), 2);
  EXPECT_EQ(observer->createDelayText(), "10,500,255");

  // From then on nothing is measured.
  at(Clock::millis() + 5000);
  observer->check(static_cast<std::int32_t>(Clock::millis()), 0);
  EXPECT_EQ(observer->createDelayText(), "10,500,255");
  EXPECT_EQ(control->exits.size(), 1);
}

TEST_F(BattleClock, LatePacketsAloneEndNothingAndAreForgottenAfterAWhile) {
  at(1000);
  const auto manager = ServerTimeManager::create(*control);
  exchange(1000, 1000);
  const auto observer = make<DelayedPacketObserver>(*control, manager);
  for (int late = 0; late < 2; ++late) {
    at(Clock::millis() + 1001);
    observer->check(static_cast<std::int32_t>(Clock::millis()), static_cast<std::int32_t>(Clock::millis()) - 1000);
  }
  EXPECT_EQ(observer->getConnectionState(), 1);
  at(Clock::millis() + 61000);
  observer->check(static_cast<std::int32_t>(Clock::millis()), static_cast<std::int32_t>(Clock::millis()) - 250);
  at(Clock::millis() + 1000);
  observer->check(static_cast<std::int32_t>(Clock::millis()), static_cast<std::int32_t>(Clock::millis()) - 250);
  EXPECT_EQ(observer->getConnectionState(), 0);

  observer->setEnabled(false);
  for (int late = 0; late < 10; ++late) {
    at(Clock::millis() + 1001);
    observer->check(static_cast<std::int32_t>(Clock::millis()), 0);
  }
  EXPECT_EQ(observer->getConnectionState(), 0);
  EXPECT_TRUE(control->exits.empty());
}

TEST_F(BattleClock, TheWatchGradesAnUnansweredRequestAndEndsTheQuestOnce) {
  const auto connector = make<SocketConnector>("127.0.0.1:1");
  control->connector = connector.get();
  const auto watch = make<ConnectionObserver>(*control);
  EngineCore::now = 100;
  connector->addOnetimeHandler(P::QUEST_CS_SYNC, bindStatic([](const Ref<Packet>&) {}));
  watch->update();
  EXPECT_EQ(watch->getConnectionState(), -1);

  watch->setEnabled(true);
  // The grade shows at most 2; the exit at the first look that finds the error tells it from a disconnection.
  struct Look {
    std::uint32_t now;
    std::int32_t state;
    std::size_t exits;
  };
  // Each grade comes as the request's wait reaches its time (3000, 8000, 20000 ms since 100), at a look a second after
  // the last: at 3100 the watch has not looked again since 2600.
  for (const Look& look : {Look{100, 0, 0}, Look{2600, 0, 0}, Look{3100, 0, 0}, Look{3600, 1, 0}, Look{8100, 2, 0},
                           Look{19100, 2, 0}, Look{20100, 10, 1}, Look{30000, 10, 1}}) {
    EngineCore::now = look.now;
    watch->update();
    EXPECT_EQ(watch->getConnectionState(), std::min(look.state, 2)) << look.now;
    EXPECT_EQ(control->exits.size(), look.exits) << look.now;
  }
  EXPECT_EQ(control->exits, std::vector<std::string>{GameSetting::getUIText("error.desc.delay.packet")});
}

}  // namespace
}  // namespace vyx
