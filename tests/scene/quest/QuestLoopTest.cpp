/*
 * Runs a real quest scene against a test server and checks in which order and at which moment its
 * packets are handled. Packets travel by two ways: arrive() sends them through the connection,
 * where they wait until frames() lets the scene take them, and processPacket() hands them over
 * directly. Recording phases and a scene handler write to one shared log, so its order shows who
 * got a packet first. The later tests set up a battle of two players and one enemy, and follow a
 * quiz choice from the request to the callback, for a player and for a watcher.
 */
#include <chrono>
#include <optional>
#include <set>

#include "base/Clock.h"
#include "data/VyxClientState.h"
#include "data/master/GameSetting.h"
#include "net/ApplicationSettings.h"
#include "net/SocketConnector.h"
#include "protocol/PacketUtil.h"
#include "protocol/ResponseMismatchError.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/records/BattleRecords.h"
#include "protocol/records/GameDef.h"
#include "protocol/records/QuizRecords.h"
#include "resources/RsrcManager.h"
#include "runtime/EngineCore.h"
#include "runtime/JugglerEx.h"
#include "scene/quest/Phase.h"
#include "scene/quest/QuestScene.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/EnemyModel.h"
#include "scene/quest/model/PlayerModel.h"
#include "support/data/TestData.h"
#include "support/platform/host/HostTest.h"
#include "support/resources/EngineFrames.h"
#include "support/server/TestServer.h"

namespace vyx {
namespace {

/// A type that no one else handles.
constexpr std::int32_t EVENT = 0x0A4000F0;

// Derives from EngineCore to reach its suspend time. An empty optional means that the game is in
// front; a held value, even 0, means that it is away.
struct Suspension : EngineCore {
  static void set(bool suspended) { suspendTime = suspended ? std::optional<std::uint32_t>(0) : std::nullopt; }
};

/// A phase that writes down what happens to it.
class RecordingPhase : public Phase {
public:
  // The log is held by reference and shared with the scene and the other phases, so the entries of
  // all of them stand in one order.
  RecordingPhase(QuestSceneControl& control, std::vector<std::string>& log, std::string name)
      : Phase(control), log_(log), name_(std::move(name)) {
    packetHandlers[EVENT] = bind([this](const Ref<Packet>& packet) {
      log_.push_back(name_ + " " + std::to_string(packet->payloadInt.getOr(0)));
    });
  }

  void start(const QuestSceneControl::PhaseArgs& args) override {
    log_.push_back(name_ + " start " + std::to_string(args.size()));
    // Thirty seconds is far more than any test plays, so "delayed" in the log shows that a phase
    // change has run the phase's clock to its end.
    control->getPhaseJuggler().delayCall(bind([this] { log_.push_back(name_ + " delayed"); }), 30);
  }
  void finish() override { log_.push_back(name_ + " finish"); }

private:
  std::vector<std::string>& log_;
  std::string name_;
};

// A quest scene with recorders in place of two of its phases and with its handler table and resume
// state opened to the tests. Its own handler for the test's packet type logs as "scene", which
// tells it apart from a phase's entry.
class TestQuestScene : public QuestScene {
public:
  TestQuestScene(Ref<QuestMatchingResult> result, std::vector<std::string>& log, bool resume = false)
      : QuestScene(std::move(result), resume) {
    packetHandlers[EVENT] = bind(
        [&log](const Ref<Packet>& packet) { log.push_back("scene " + std::to_string(packet->payloadInt.getOr(0))); });
    installPhase(Phase::PHASE_QUIZ_CHOICE, make<RecordingPhase>(*this, log, "choice"));
    installPhase(Phase::PHASE_DUMMY, make<RecordingPhase>(*this, log, "dummy"));
  }

  using QuestScene::packetHandlers;
  using QuestScene::setResumeState;
};

class QuestLoop : public HostTest {
protected:
  QuestLoop() {
    useMasterData(R"({"rule": {"delayedPacketConnectingTime": 3000, "delayedPacketCautionTime": 8000,
        "delayedPacketDisconnectTime": 20000}})");
    usePlayer(R"({"uid": 1, "encodedUid": 10001})");
    ClientState::install(&runLong<VyxClientState>());
    // Comes before open(), which makes the scene's connection and needs the address of the test
    // server.
    ApplicationSettings::setHostPattern(server->url());
    open(false);
  }

  /// A scene on a connection of its own.
  void open(bool resume, bool gallery = false) {
    // A test may open a second scene; the first one is disposed of so that two do not share the
    // log and the server.
    if (scene) scene->dispose();
    // Held, so that a link that the server has let go cannot leave its address to the new one.
    const Ref<server::BattleLink> before = server->battle.links().empty() ? nullptr : server->battle.links().back();
    auto result = make<QuestMatchingResult>();
    result->hostGlobal = server->battleHost();
    result->galleryMode = gallery;
    scene = make<TestQuestScene>(result, log, resume);
    bool connected = false;
    scene->getSocketConnector()->connect(bind([&] { connected = true; }));
    // Waits for both ends. The client may report the connection before the server has its link,
    // and arrive() would then send on the old link or find none.
    stepUntil([&] { return connected && !server->battle.links().empty() && server->battle.links().back() != before; });
  }

  /// Sends from the server's side, and lets it arrive.
  void arrive(std::int32_t type, std::int32_t number = 0, int times = 1) {
    // The numbers count up, so arrive(EVENT, 3, 3) sends 3, 4 and 5. The host's steps only bring
    // the packets in; the scene does not handle them until frames() is called.
    for (int i = 0; i < times; ++i) server->battle.links().back()->send(PacketUtil::createWithInt(type, number + i));
    step(2);
  }

  /// The scene's own frames, apart from the host's.
  void frames(int count = 1) {
    // Kept apart from step() so that a test can say exactly how many packets the scene had the
    // chance to take.
    for (int i = 0; i < count; ++i) scene->advanceTime(1.0 / 60);
  }

  /// Two players, the own one second, and one enemy.
  void setupBattle() {
    auto def = masterDataOf();
    auto book = make<BookDef>();
    book->id = 1;
    // The enemy below refers to book 1, so the book has to be in the installed master data before
    // the setup is handed over.
    def->bookMap.set(1, book);
    GameSetting::install(def);
    auto info = make<BattleSetupInfo>();
    for (std::int32_t index = 0; index < 2; ++index) {
      auto player = make<BattlePlayerInfo>();
      player->index = index;
      // 10001 is the encoded id of the signed-in player, which makes index 1 the own one. Having
      // it second lets the tests tell a player's index from the position on the screen.
      player->encodedUid = index == 1 ? 10001 : 5;
      player->status = make<StatusParam>();
      player->status->maxHp = player->hp = 100;
      info->players.push_back(player);
    }
    auto enemy = make<BattleEnemyInfo>();
    enemy->bookId = 1;
    enemy->status = make<StatusParam>();
    enemy->status->maxHp = enemy->hp = 100;
    info->enemies.push_back(enemy);
    scene->setupBattleSetupInfo(info);
  }

  // Empties the log as it reads it, so each check sees only what happened since the last one.
  std::vector<std::string> takeLog() { return std::exchange(log, {}); }

  TestServer server;
  EngineFrames engineFrames;
  // Declared before the scene and so destroyed after it, since the phases and handlers keep
  // references to it.
  std::vector<std::string> log;
  Ref<TestQuestScene> scene;
};

TEST_F(QuestLoop, APacketGoesToTheCurrentPhaseThenTheSceneAndAnAnswerToItsRequestAlone) {
  frames();
  arrive(EVENT, 1);
  frames();
  EXPECT_EQ(takeLog(), std::vector<std::string>{"scene 1"});

  scene->changePhase(Phase::PHASE_QUIZ_CHOICE);
  // The phase starts within changePhase itself; no frame has run in between.
  EXPECT_EQ(takeLog(), std::vector<std::string>{"choice start 0"});
  arrive(EVENT, 2);
  frames();
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"choice 2", "scene 2"}));

  std::vector<std::string> answers;
  // Two requests of the same type wait at once, so their answers can only be told apart by their
  // order.
  for (const char* name : {"first", "second"}) {
    scene->sendPacket(PacketUtil::create(EVENT), bind([&answers, name](const Ref<Packet>& answer) {
                        answers.push_back(name + std::string(" ") + std::to_string(answer->payloadInt[0]));
                      }));
  }
  arrive(EVENT, 3, 3);
  // One packet a frame: 3 answers the first request and 4 the second. No request is left for 5, so
  // it goes the ordinary way to the phase and then to the scene.
  frames(3);
  EXPECT_EQ(answers, (std::vector<std::string>{"first 3", "second 4"}));
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"choice 5", "scene 5"}));
}

TEST_F(QuestLoop, TheScenesTableHoldsEveryPacketThatTheBattlePushes) {
  // A push with no handler would be warned of as unknown whenever no phase takes it.
  using P = VyxPacketConstants;
  std::set<std::int32_t> expected{P::QUEST_S_START,
                                  P::QUEST_S_START_READY,
                                  P::QUEST_S_START_BATTLE,
                                  P::QUEST_S_RESUME,
                                  P::QUEST_S_START_TIMEATTACK,
                                  P::QUEST_S_START_TIMEATTACK_SUSPEND,
                                  P::QUEST_S_FINISH_TIMEATTACK_SUSPEND,
                                  P::QUEST_N_DUMMY,
                                  P::QUEST_S_QUIZ_CHOSEN,
                                  P::QUEST_S_QUIZ_REMOVE,
                                  P::QUEST_S_QUIZ_SUPPLIED,
                                  P::QUEST_S_QUIZ_ANSWERED,
                                  P::QUEST_S_QUIZ_TIMEOVER,
                                  P::QUEST_S_CHANCEQUIZ_SUPPLIED,
                                  P::QUEST_S_CHANCEQUIZ_CHOSEN,
                                  P::QUEST_S_CHANCEQUIZ_PERFORMED,
                                  P::QUEST_S_ENEMY_ROTATION,
                                  P::QUEST_S_NOTICE_ENEMY_TARGET,
                                  P::QUEST_S_ENEMY_ATTACK_TIMER,
                                  P::QUEST_S_CHARGE_ENEMY_ATTACK_TIMER,
                                  P::QUEST_S_ENEMY_ATTACK,
                                  P::QUEST_S_PLAYER_ATTACK,
                                  P::QUEST_S_SELF_ATTACK,
                                  P::QUEST_S_DAMAGE_OVER_TIME,
                                  P::QUEST_S_HEALING_OVER_TIME,
                                  P::QUEST_S_PLAYER_DEAD,
                                  P::QUEST_S_PLAYER_REVIVAL,
                                  P::QUEST_S_ENEMY_ADD_STATUS_EFFECT,
                                  P::QUEST_S_ENEMY_REMOVE_STATUS_EFFECT,
                                  P::QUEST_S_PLAYER_ADD_STATUS_EFFECT,
                                  P::QUEST_S_PLAYER_REMOVE_STATUS_EFFECT,
                                  P::QUEST_S_ABILITY_PERFORMED,
                                  P::QUEST_S_HURRYUP,
                                  P::QUEST_S_COLLABO_COUNTDOWN,
                                  P::QUEST_S_COLLABO_PLAYER_SKILL,
                                  P::QUEST_S_COLLABO_ENEMY_SKILL,
                                  P::QUEST_S_COLLABO_START,
                                  P::QUEST_S_COLLABO_RESULT,
                                  P::QUEST_S_COLLABO_TIMEOVER,
                                  P::QUEST_S_COLLABO_QUIZ_INTERRUPTION,
                                  P::QUEST_S_SKILL_PERFORMED,
                                  P::QUEST_S_RESTORE_PHASE,
                                  P::QUEST_S_ADD_SKILLPOINT,
                                  P::QUEST_S_ADD_CORRECTCOUNT,
                                  P::QUEST_S_STOP_COOLDOWN_TIMER,
                                  P::QUEST_S_FINISH_BATTLE,
                                  P::QUEST_S_START_RESULT,
                                  P::QUEST_S_CHAIN_BATTLE,
                                  P::QUEST_S_REQUEST_RESUME,
                                  P::QUEST_S_PROXY,
                                  P::QUEST_S_EMOTION};
  // The test scene adds this one itself; the rest of the table is its base class's.
  expected.insert(EVENT);
  std::set<std::int32_t> held;
  for (const auto& [type, handler] : scene->packetHandlers) held.insert(type);
  // Compared as whole sets, so a handler too many fails as well as one that is missing.
  EXPECT_EQ(held, expected);
}

TEST_F(QuestLoop, TakesOnePacketAFrameAndNoneWhileResourcesLoadOrTheGameIsAway) {
  arrive(EVENT, 0, 10);
  for (int frame = 1; frame <= 10; ++frame) {
    frames();
    // The log grows by exactly one each frame, although all ten packets are already there.
    EXPECT_EQ(log.size(), frame);
  }
  frames(3);
  EXPECT_EQ(takeLog().size(), 10);

  server.staticDir.write("rsrc/slow.bin", "slow");
  // The delay keeps the load going while the frames below run; without it the loader could be done
  // before the check.
  server.inject("rsrc/slow.bin", Fault::delay(1000));
  bool loaded = false;
  RsrcManager::getInstance().loadByteArray("rsrc/slow.bin", bind([&](const Bytes&) { loaded = true; }));
  arrive(EVENT, 0, 2);
  // If nothing were loading, the empty log below would prove nothing, so this stops the test.
  ASSERT_TRUE(RsrcManager::getInstance().isLoading());
  frames(5);
  EXPECT_TRUE(log.empty());
  // The callback alone is not enough, since the scene looks at the loader's own state, which must
  // also have come to rest.
  stepUntil([&] { return loaded && !RsrcManager::getInstance().isLoading(); });
  // More frames than packets, so the two that waited are both taken, one after the other.
  frames(5);
  EXPECT_EQ(takeLog().size(), 2);

  Suspension::set(true);
  arrive(EVENT);
  // The packet has arrived but stays untaken while the game is away; the first frame after the
  // return takes it.
  frames(5);
  EXPECT_TRUE(log.empty());
  Suspension::set(false);
  frames();
  EXPECT_EQ(takeLog().size(), 1);
}

TEST_F(QuestLoop, TheReturnFromTheBackgroundReplaysWhatIsDueStepByStep) {
  std::vector<std::int32_t> sentAt;
  for (int i = 0; i < 4; ++i) {
    sentAt.push_back(static_cast<std::int32_t>(Clock::millis()));
    arrive(EVENT, i);
    // Sets the packets at least 150 ms apart, so that a moment can be picked which lies between
    // two of them.
    Clock::step(150);
  }
  // Ordinary frames take nothing while the game is away, but the catch-up call below still does,
  // up to the time it is given.
  Suspension::set(true);
  scene->advanceTimeOnFocusGained(0.1, static_cast<std::uint32_t>(sentAt[0] - 1));
  EXPECT_TRUE(log.empty());
  // 100 ms after the first packet is still before the second, so just one is due.
  scene->advanceTimeOnFocusGained(0.1, static_cast<std::uint32_t>(sentAt[0] + 100));
  EXPECT_EQ(takeLog(), std::vector<std::string>{"scene 0"});
  // The time of the third packet itself: one that falls exactly on the given moment counts as due.
  // Two are handled in this single call, unlike in an ordinary frame.
  scene->advanceTimeOnFocusGained(0.1, static_cast<std::uint32_t>(sentAt[2]));
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"scene 1", "scene 2"}));
  Suspension::set(false);
  frames();
  EXPECT_EQ(takeLog(), std::vector<std::string>{"scene 3"});
}

TEST_F(QuestLoop, APhaseChangeRunsThePhaseClockBeforeTheOldPhaseFinishes) {
  scene->changePhase(Phase::PHASE_QUIZ_CHOICE, {1, std::string("two")});
  // "choice delayed" stands before "choice finish" although it was due in 30 s: the old phase's
  // pending calls are carried out while that phase can still take them.
  scene->changePhase(Phase::PHASE_DUMMY);
  EXPECT_EQ(takeLog(),
            (std::vector<std::string>{"choice start 2", "choice delayed", "choice finish", "dummy start 0"}));
  EXPECT_EQ(scene->getCurrentPhaseIndex(), Phase::PHASE_DUMMY);
  EXPECT_TRUE(scene->isBattleStarted());

  // The locks count, below zero as well, and a phase change clears them.
  const Ref<Sprite>& phaseArea = scene->getUILayer().getPhaseContainer();
  scene->lockInputForPhase();
  scene->lockInputForPhase();
  // Two locks and one unlock leave a count of one, so the area stays closed until the next unlock.
  scene->unlockInputForPhase();
  EXPECT_FALSE(phaseArea->touchable());
  scene->unlockInputForPhase();
  EXPECT_TRUE(phaseArea->touchable());
  // This takes the count to -1. The following lock only brings it back to 0, which still leaves
  // the area open, and it takes one more to close it.
  scene->unlockInputForPhase();
  scene->lockInputForPhase();
  EXPECT_TRUE(phaseArea->touchable());
  scene->lockInputForPhase();
  EXPECT_FALSE(phaseArea->touchable());
  // The count is 1 at this point; the area opens because the change sets it back, not because of
  // an unlock.
  scene->changePhase(Phase::PHASE_QUIZ_CHOICE);
  EXPECT_TRUE(phaseArea->touchable());
}

TEST_F(QuestLoop, AResumedBattleLosesThenHoldsThenPicksThenTakesItsPackets) {
  open(true);
  // The rest of the test walks through the states in order, so it stops here if the first one is
  // wrong.
  ASSERT_EQ(scene->getResumeState(), QuestScene::RESUME_INITIALIZING);
  // Before the server's resume message an ordinary packet is lost: the message carries what it told.
  arrive(EVENT, 1);
  frames(2);
  EXPECT_TRUE(log.empty());

  // While the screen is rebuilt nothing is taken, not even an answer.
  scene->setResumeState(QuestScene::RESUME_WAITING_SETUP);
  std::vector<std::int32_t> finished;
  // Sent while the scene is still waiting for its setup, so that there is an answer which could be
  // taken too early.
  scene->sendPacket(PacketUtil::create(VyxPacketConstants::QUEST_CS_FINISH_RESUME),
                    bind([&finished](const Ref<Packet>& answer) { finished.push_back(answer->payloadInt[0]); }));
  arrive(EVENT, 2);
  frames(3);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(finished.empty());

  // With the finish asked for, its answer overtakes the packet before it, which waits.
  scene->setResumeState(QuestScene::RESUME_WAITING_FINISH);
  frames(3);
  EXPECT_EQ(finished.size(), 1);
  EXPECT_TRUE(log.empty());

  // Once resumed, what waited is handled in order, and the lost packet stays lost.
  arrive(EVENT, 3);
  // Packet 3 arrives before the change of state and packet 2 has been waiting since the setup, so
  // the log shows both that they were kept and that they kept their order.
  scene->setResumeState(QuestScene::RESUME_RESUMED);
  frames(3);
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"scene 2", "scene 3"}));
}

TEST_F(QuestLoop, ARequestOnADeadConnectionStillAwaitsItsAnswerSoThatTheWaitShows) {
  scene->getSocketConnector()->close();
  EngineCore::now = 1000;
  // The send fails, but the request must be on the waiting list before the error leaves the call.
  // If it were not, nothing would be overdue later and the state would stay as it is.
  EXPECT_THROW(scene->sendPacket(PacketUtil::create(EVENT), bind([](const Ref<Packet>&) {})), Error);
  // 20000 ms is the disconnect time from the rule in the fixture's master data, so the unanswered
  // request turns the connection's state to an error.
  EngineCore::now = 1000 + 20000;
  EXPECT_EQ(scene->getSocketConnector()->getConnectionState(), SocketConnector::STATE_ERROR);
}

TEST_F(QuestLoop, APacketThatTheBattleCannotPlayIsAMismatchOfTheServer) {
  // Told as a mismatch, it ends in the error dialog; a plain error would only be logged, and the battle would stand
  // with the event half played.
  setupBattle();

  using P = VyxPacketConstants;
  // The battle has players 0 and 1 and the single enemy 0. Index 7 lies far outside, -1 below the
  // first player, 2 just past the last one and 1 just past the only enemy.
  const std::vector<std::pair<std::int32_t, IntList>> cases = {
      {P::QUEST_S_PLAYER_DEAD, {7, 3}},
      {P::QUEST_S_PLAYER_REVIVAL, {-1, 10}},
      {P::QUEST_S_QUIZ_ANSWERED, {2, 1, 0, 0}},
      {P::QUEST_S_ENEMY_ADD_STATUS_EFFECT, {1, 0}},
      {P::QUEST_S_HEALING_OVER_TIME, {1, 0, -1, 10}},
      // Shorter than their lists say: the reading runs past the end.
      {P::QUEST_S_SKILL_PERFORMED, {0, 0, 0, 0, 0, 0}},
      {P::QUEST_S_COLLABO_PLAYER_SKILL, {0, 0, 0, 0, 0, 0}},
  };
  for (const auto& [type, ints] : cases) {
    auto packet = PacketUtil::create(type);
    packet->payloadInt = ints;
    // Handed over directly, so the error comes out of this call and not out of a later frame.
    EXPECT_THROW(scene->processPacket(packet), ResponseMismatchError) << std::hex << type;
  }
  // The own player takes position 0, so the player with index 0 stands at 1. Read after all the
  // failures, this shows that the battle is still whole.
  EXPECT_EQ(scene->getPlayerPosition(0), 1);
  EXPECT_EQ(scene->getEnemyModels().size(), 1);
}

TEST_F(QuestLoop, AQuizChoiceTakesTheSlotOrTheQuizJustTakenAndOnlyTheChanceChoiceIgnoresAPhaseMismatch) {
  using P = VyxPacketConstants;
  setupBattle();
  scene->changePhase(Phase::PHASE_QUIZ_CHOICE);
  // The host answers each choice with the result set here, and the second option to disable.
  std::vector<std::pair<std::int32_t, std::int32_t>> asked;
  std::int32_t reply = 0;
  // When set, this replaces the answer's numbers; the last part of the test uses it for answers
  // that make no sense.
  std::optional<IntList> spoilt;
  for (const std::int32_t type :
       {P::QUEST_CS_CHOOSE_QUIZ, P::QUEST_CS_CHOOSE_CHANCEQUIZ, P::QUEST_CS_CHANGE_QUIZ_CHOICE_PHASE}) {
    // The type is captured by value, as it changes with the loop. The reply and the spoilt numbers
    // are captured by reference, so a later assignment changes what the server answers.
    server->battle.on(type, bind([&asked, &reply, &spoilt, type](server::BattleLink& link, const Packet& request) {
                        asked.emplace_back(type, request.payloadInt.getOr(0, -1));
                        auto answer = PacketUtil::createWithInt(type, reply);
                        if (spoilt) answer->payloadInt = *spoilt;
                        // One disabled option, which is the 1 at the end of the entries that the
                        // callbacks write.
                        answer->payloadObj0 = IntList{1};
                        link.send(answer);
                      }));
  }
  std::vector<std::string> called;
  const auto choose = [&](bool chance, std::int32_t slot) {
    const auto note =
        bind([&called](std::int32_t result, std::int32_t, const Ref<QuizData>& quiz, const IntList& disabled) {
          called.push_back(std::to_string(result) + " " + (quiz ? quiz->question : "none") + " " +
                           std::to_string(disabled.size()));
        });
    // The number of requests so far; the wait below ends when it grows.
    const std::size_t before = asked.size();
    if (chance) {
      scene->sendChooseChanceQuiz(slot, note);
    } else {
      scene->sendChooseQuiz(slot, note);
    }
    // Bounded, because a choice that the scene refuses by itself never reaches the server and
    // would keep this waiting for ever.
    for (int i = 0; i < 20 && asked.size() == before; ++i) step(1);
    // The first call brings the answer back to the client, the second lets the scene handle it.
    step(2);
    frames(2);
  };

  auto quiz = make<QuizData>();
  quiz->question = "taken";
  auto supplied = PacketUtil::createWithInt(P::QUEST_S_QUIZ_SUPPLIED, 0);
  supplied->payloadObj0 = quiz;
  scene->processPacket(supplied);
  // Another player takes it: it can still be chosen until a new one comes.
  scene->processPacket(PacketUtil::createWithInt(P::QUEST_S_QUIZ_CHOSEN, IntList{0, 0}));
  // The slot no longer offers the quiz, yet the scene must still remember it for the choice below.
  ASSERT_FALSE(scene->getChoosableQuizzes()[0]);

  choose(false, 1);
  choose(false, 0);
  reply = P::RESPONSE_PHASE_MISMATCH;
  choose(false, 0);
  // Slot 1 never held a quiz, so it is refused with -1 and without a request. The other two
  // choices reach the server, and the mismatch comes back as -3 without a quiz.
  EXPECT_EQ(called, (std::vector<std::string>{"-1 none 0", "0 taken 1", "-3 none 0"}));
  EXPECT_EQ(asked, (std::vector<std::pair<std::int32_t, std::int32_t>>{{P::QUEST_CS_CHOOSE_QUIZ, 0},
                                                                       {P::QUEST_CS_CHOOSE_QUIZ, 0}}));

  // A refill of the slot that is played before the choice's answer does not change what was chosen: the quiz is the
  // one that the card showed at the tap.
  called.clear();
  reply = P::RESPONSE_SUCCESS;
  auto shown = make<QuizData>();
  shown->question = "shown";
  auto refill = make<QuizData>();
  refill->question = "refill";
  auto showing = PacketUtil::createWithInt(P::QUEST_S_QUIZ_SUPPLIED, 1);
  showing->payloadObj0 = shown;
  scene->processPacket(showing);
  // Called directly and not through choose(), which would wait for the answer; the refill has to
  // come in between.
  scene->sendChooseQuiz(1,
                        bind([&called](std::int32_t result, std::int32_t, const Ref<QuizData>& chosen, const IntList&) {
                          called.push_back(std::to_string(result) + " " + (chosen ? chosen->question : "none"));
                        }));
  auto refilled = PacketUtil::createWithInt(P::QUEST_S_QUIZ_SUPPLIED, 1);
  refilled->payloadObj0 = refill;
  // The slot now holds "refill" while the answer is still on its way, so a lookup at the time of
  // the answer would report the wrong quiz.
  scene->processPacket(refilled);
  for (int i = 0; i < 20 && called.empty(); ++i) {
    step(1);
    frames(1);
  }
  EXPECT_EQ(called, std::vector<std::string>{"0 shown"});

  called.clear();
  reply = P::RESPONSE_PHASE_MISMATCH;
  auto chance = make<QuizData>();
  chance->question = "chance";
  scene->getMyPlayerModel()->setChanceQuiz(2, chance);
  choose(true, 2);
  // Here the two kinds differ: an ordinary choice reports the mismatch to its caller, while a
  // chance choice says nothing and keeps its quiz for another try.
  EXPECT_TRUE(called.empty());
  EXPECT_EQ(scene->getMyPlayerModel()->getChanceQuiz(2), chance);
  reply = P::RESPONSE_SUCCESS;
  choose(true, 2);
  EXPECT_EQ(called, std::vector<std::string>{"0 chance 1"});
  // Only the successful choice uses the chance quiz up.
  EXPECT_FALSE(scene->getMyPlayerModel()->getChanceQuiz(2));

  // An answer without one of the host's results cannot be told from a refusal, while the host may have taken the
  // choice: it is a mismatch, for either kind of choice.
  for (const bool chanceChoice : {false, true}) {
    // An answer with no number at all, and one with a number that is none of the known results.
    for (const IntList& ints : {IntList(), IntList{7}}) {
      spoilt = ints;
      // The slots are filled again in every round, so that an empty one cannot turn the choice
      // away before it is sent.
      scene->getMyPlayerModel()->setChanceQuiz(2, chance);
      const std::size_t before = asked.size();
      if (chanceChoice) {
        scene->sendChooseChanceQuiz(2, bind([](std::int32_t, std::int32_t, const Ref<QuizData>&, const IntList&) {}));
      } else {
        scene->processPacket(supplied);
        scene->sendChooseQuiz(0, bind([](std::int32_t, std::int32_t, const Ref<QuizData>&, const IntList&) {}));
      }
      for (int i = 0; i < 20 && asked.size() == before; ++i) step(1);
      step(2);
      // The request itself goes through; the error comes from the frame that handles the answer.
      EXPECT_THROW(frames(2), ResponseMismatchError) << chanceChoice << " " << ints.size();
    }
  }
  spoilt.reset();

  // With the enemies gone the choice is not announced at all.
  asked.clear();
  // Takes all of the only enemy's 100 hp.
  scene->getEnemyModel(0)->decreaseHp(100);
  bool announced = false;
  scene->sendChangeQuizChoicePhase(bind([&announced] { announced = true; }));
  // Gives a request time to reach the server, so that the empty list below means that none was
  // sent.
  step(4);
  frames(2);
  EXPECT_TRUE(asked.empty());
  EXPECT_FALSE(announced);
}

TEST_F(QuestLoop, AWatcherCompletesTheWatchedPlayersChoiceWithItsAnswerAndDropsWhatComesOutOfTurn) {
  using P = VyxPacketConstants;
  // The fixture's first scene is not a watcher's, so it is replaced by one in gallery mode before
  // the battle is set up.
  open(false, true);
  setupBattle();
  int sent = 0;
  for (const std::int32_t type : {P::QUEST_CS_CHOOSE_QUIZ, P::QUEST_CS_ANSWER_QUIZ}) {
    // These handlers only count; a watcher must send neither a choice nor an answer.
    server->battle.on(type, bind([&sent](server::BattleLink&, const Packet&) { ++sent; }));
  }
  auto quiz = make<QuizData>();
  quiz->question = "watched";
  auto supplied = PacketUtil::createWithInt(P::QUEST_S_QUIZ_SUPPLIED, 0);
  supplied->payloadObj0 = quiz;
  scene->processPacket(supplied);
  // Makes the answer that the watched player's client would have received. It is given to the
  // scene directly and takes the place of one to a request of its own.
  const auto answerOf = [](std::int32_t type, std::int32_t result) {
    auto answer = PacketUtil::createWithInt(type, result);
    answer->payloadObj0 = IntList{1};
    return answer;
  };
  std::vector<std::string> called;
  const auto choose = [&] {
    scene->sendChooseQuiz(
        0, bind([&called](std::int32_t result, std::int32_t, const Ref<QuizData>& chosen, const IntList& disabled) {
          called.push_back(std::to_string(result) + " " + (chosen ? chosen->question : "none") + " " +
                           std::to_string(disabled.size()));
        }));
  };
  scene->changePhase(Phase::PHASE_QUIZ_CHOICE);
  choose();
  // A mismatch completes nothing, and the choice waits no longer.
  scene->processPacket(answerOf(P::QUEST_CS_CHOOSE_QUIZ, P::RESPONSE_PHASE_MISMATCH));
  // A success after the mismatch finds no choice waiting any more, so the callback must stay
  // silent.
  scene->processPacket(answerOf(P::QUEST_CS_CHOOSE_QUIZ, P::RESPONSE_SUCCESS));
  EXPECT_TRUE(called.empty());

  // An answer that finds another phase brings the choice back first; the slots stay as the server keeps them.
  choose();
  scene->changePhase(Phase::PHASE_DUMMY);
  // Drops the entries of the changes so far, so that the next check shows only what the answer
  // causes.
  takeLog();
  scene->processPacket(answerOf(P::QUEST_CS_CHOOSE_QUIZ, P::RESPONSE_SUCCESS));
  EXPECT_EQ(called, std::vector<std::string>{"0 watched 1"});
  // The answer itself brings about the change of phase: the other phase is run to its end and
  // finished, and the choice phase starts again.
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"dummy delayed", "dummy finish", "choice start 0"}));
  // A watcher does not empty the slot on its own account; it waits for the server to say so.
  EXPECT_EQ(scene->getChoosableQuizzes()[0], quiz);

  // The watched answer counts only in the answer phase.
  bool answered = false;
  scene->sendAnswerQuiz(1, bind([&answered](std::int32_t, std::int32_t, std::int32_t) { answered = true; }));
  // The phase is still the quiz choice, so even a correct answer is dropped and its callback is
  // not run.
  scene->processPacket(answerOf(P::QUEST_CS_ANSWER_QUIZ, P::RESPONSE_QUIZ_CORRECT));
  EXPECT_FALSE(answered);
  // Nothing of it went to the host.
  step(4);
  EXPECT_EQ(sent, 0);
}

TEST_F(QuestLoop, AChanceQuizReadsItsHitsNoFurtherThanTheirListsReach) {
  // However many targets the result claims, those beyond both lists have nothing to read: walking up to an absurd
  // count of them would hold the screen for seconds.
  setupBattle();
  // A debuff aimed away from the players, so its hits go to the enemies.
  auto param = make<ChanceQuizParam>();
  param->type = SkillDef::CHANCEQUIZ_TYPE_DEBUFF;
  param->playerTarget = false;
  auto hits = make<SkillAttackResult>();
  // One normal and one heavy entry for the same target: the enemy's hp goes from 100 to 60, by 0
  // and by 40.
  hits->damage = IntList{0};
  hits->heavyDamage = IntList{40};
  // The largest count the field can hold, far beyond the single entry in each list.
  hits->elementLength = INT32_MAX;
  auto packet = PacketUtil::createWithInt(VyxPacketConstants::QUEST_S_CHANCEQUIZ_PERFORMED, {1});
  packet->payloadObj0 = param;
  packet->payloadObj1 = hits;
  // A steady clock measures real time here, independent of the game's clock that other tests set
  // by hand.
  const auto began = std::chrono::steady_clock::now();
  scene->processPacket(packet);
  EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(500));
  EXPECT_EQ(scene->getEnemyModel(0)->getEnemyInfo()->hp, 60);
  // The count is cut to the length of the lists, which is one.
  EXPECT_EQ(hits->targetCount(), 1);
  // A count below zero gives no targets at all, so a loop up to it does not run.
  hits->elementLength = -3;
  EXPECT_EQ(hits->targetCount(), 0);
}

}  // namespace
}  // namespace vyx
