/*
 * Checks how the hub changes its state through a local test server and how the extra values of an
 * answer reach the player's data, the chat and the hub's own displays. The fixture logs in once,
 * then a test either sends a state change and steps until its callback has counted, or hands an
 * extra straight to the handler. The recording subclasses replace drawing with counters and flags
 * that the tests read.
 */
#include "ui/Hub.h"

#include "data/VyxClientState.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "data/storage/DataStorage.h"
#include "net/ApplicationSettings.h"
#include "net/HttpConnector.h"
#include "protocol/ResponseMismatchError.h"
#include "support/engine/EngineTest.h"
#include "support/server/TestServer.h"
#include "ui/Chat.h"
#include "ui/ExtraResponses.h"

namespace vyx {
namespace {

struct RecordingHub : Hub {
  using Hub::tutorialTalkDef;
  void refresh() override { ++refreshes; }
  void updateRecommendMission() override { ++bannerUpdates; }
  // Keeps only the last call, the button's number directly followed by its text.
  void updateMenuBalloon(ButtonId id, const std::string& text) override { balloon = std::to_string(id) + text; }

  int refreshes = 0;
  int bannerUpdates = 0;
  std::string balloon;
};

struct RecordingChat : Chat {
  void notifyRecentMetUpdate() override { recentMetDirty = true; }

  bool recentMetDirty = false;
};

class HubTest : public EngineTest {
protected:
  HubTest() {
    ApplicationSettings::setHostPattern(server->url());
    ClientState::install(&runLong<VyxClientState>());
    UserDataWrapper::init(make<UserData>());
    // The login starts from the storage's callback, so the constructor has to step until it is
    // through.
    DataStorage::init(bind([] { HttpConnector::main().login(bindStatic([] {}), "hardware"); }));
    stepUntil([] { return HttpConnector::main().isLoggedIn(); });
    allowLock();
  }

  void handle(const Value& extra) { handleExtraResponse(hub, extra); }

  static Ref<MissionData> mission(std::int32_t key) {
    const auto data = make<MissionData>();
    data->key = key;
    data->param = make<MissionParam>();
    return data;
  }

  TestServer server{builtFolder("static")};
  RecordingHub hub;
  int calls = 0;
  const Action done = bind([this] { ++calls; });
};

TEST_F(HubTest, AStateHoldsOnceTheServerHasAnswered) {
  hub.sendChangeState(Hub::STATE_OTHER, done);
  // This state needs no request: the callback has run before any step.
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(Engine::isTouchInputLocked());

  hub.sendChangeState(Hub::STATE_HOME, done);
  // Until the answer comes the old state stays in force and touches are locked.
  EXPECT_EQ(hub.currentState(), Hub::STATE_OTHER);
  EXPECT_TRUE(Engine::isTouchInputLocked());
  // A second change to the same state is not merged with the waiting one: both reach the server
  // and both call back, taking the count from 1 to 3.
  hub.sendChangeState(Hub::STATE_HOME, done);
  stepUntil([this] { return calls == 3; });
  EXPECT_EQ(hub.currentState(), Hub::STATE_HOME);
  EXPECT_EQ(hub.refreshes, 2);
  EXPECT_EQ(server.count("main"), 2);
}

TEST_F(HubTest, APopSendsOnlyAStateThatDiffersAndHasARequest) {
  // The state to return to, and the requests that the pop may send: the first equals the current
  // state, the second has no request, the third differs and has one.
  for (const auto& [before, sent] : {std::pair{Hub::STATE_HOME, 0}, {Hub::STATE_OTHER, 0}, {Hub::STATE_QUEST, 1}}) {
    SCOPED_TRACE(before);
    calls = 0;
    hub.sendChangeState(before, bind([this] { hub.pushSendChangeState(Hub::STATE_HOME, done); }));
    stepUntil([this] { return calls == 1; });
    // Taken after the push has ended, so that only the pop's requests are counted.
    const int requests = server.count("main");
    hub.popSendChangeState(done);
    stepUntil([this] { return calls == 2; });
    EXPECT_EQ(server.count("main") - requests, sent);
    EXPECT_EQ(hub.currentState(), before);
  }
  // Each push has been popped by now. The callback still runs at once, and the state falls to
  // STATE_DEBUG.
  hub.popSendChangeState(done);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(hub.currentState(), Hub::STATE_DEBUG);
}

TEST_F(HubTest, ExtrasRideOnAnyAnswer) {
  RecordingChat chat;
  Chat::install(&chat);
  const auto mail = make<SystemMailData>();
  server.rewrite("main", [mail](server::Answer& answer) {
    answer.extras = {"prs:3",
                     "num_followers:7",
                     "m_balloon:shop:a,home:b,shop:c:d",
                     "m_balloon:home:e",
                     "rm_dirty:",
                     mail,
                     "msg:9",
                     "other",
                     Value::ofInt(1),
                     Value::array(),
                     Value::array({"m_ud:"}),
                     nullptr};
  });
  hub.setupExtraResponse();
  hub.sendChangeState(Hub::STATE_HOME, done);
  stepUntil([this] { return calls == 1; });

  EXPECT_EQ(UserDataWrapper::wrapper().getNumPresents(), 3);
  EXPECT_EQ(UserDataWrapper::friendPart().getNumFollowers(), 7);
  // Entries part at commas, and a name ends at its first colon, so "shop:c:d" leaves the text
  // "c:d". The entry for home comes last and yet does not reach this method.
  EXPECT_EQ(hub.balloon, "8c:d");
  EXPECT_TRUE(chat.recentMetDirty);
  EXPECT_TRUE(UserDataWrapper::wrapper().popDialogSystemMail());
  handle("prs:many");
  // A count that is no number is stored as zero and does not leave the earlier 3.
  EXPECT_EQ(UserDataWrapper::wrapper().getNumPresents(), 0);
}

TEST_F(HubTest, AReloadOfTheMasterDataHoldsTheTouchesUntilItEnds) {
  const auto loaded = GameSetting::def();
  handle("reload_setting:" + std::to_string(loaded->version));
  EXPECT_TRUE(Engine::isTouchInputLocked());
  stepUntil([] { return !Engine::isTouchInputLocked(); });
  // The version asked for is the one already loaded, so the objects are compared. Holding the old
  // one keeps its address from being used again.
  EXPECT_NE(GameSetting::def(), loaded);
}

TEST_F(HubTest, MissionExtrasRedrawTheBannerOnlyWhenItIsConcerned) {
  const MissionPart& missions = UserDataWrapper::missionPart();
  const auto talk = make<TalkDef>();
  handle(Value::array({"m_prm:", nullptr, talk}));
  handle(Value::array({"m_prm:", mission(1)}));
  // The second extra brought no talk and left the earlier one in place.
  EXPECT_EQ(hub.tutorialTalkDef, talk);
  EXPECT_EQ(hub.bannerUpdates, 2);

  handle(Value::array({"m_deact:", Value::array({mission(2)})}));
  EXPECT_TRUE(missions.isExistInactiveMission());
  handle(Value::array({"m_mod:", mission(3), Value::ofInt(0)}));
  EXPECT_EQ(hub.bannerUpdates, 2);

  // The pair names mission 1 with -1, which takes the primal mission away.
  handle(Value::array({"m_mod:", Value::array({Value::ofInts({1, -1})}), Value::ofInt(0)}));
  EXPECT_FALSE(missions.getPrimalMission());
  handle(Value::array({"m_mod:", mission(3), Value::ofInt(60)}));
  // With a last value of 0, mission 3 left the count at 2. The removal made it 3, and mission 3
  // with 60 makes it 4.
  EXPECT_EQ(hub.bannerUpdates, 4);

  EXPECT_THROW(handle(Value::array({"m_mod:", mission(3)})), ResponseMismatchError);
  EXPECT_THROW(handle(Value::array({"m_prm:", "text"})), ResponseMismatchError);
}

}  // namespace
}  // namespace vyx
