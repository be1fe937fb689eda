#include <map>

#include "net/NetTest.h"
#include "net/SocketConnector.h"
#include "protocol/CompatibleDataIO.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/records/GameDef.h"

namespace vyx {
namespace {

using P = VyxPacketConstants;

/// The stand-in's battle, spoken to over a real connection as the quest scene does.
class StandInBattle : public NetTest {
protected:
  StandInBattle() {
    auto def = make<GameDef>();
    def->rule = make<RuleDef>();
    def->rule->difficultyBorders = {80, 60, 40, 0};
    // Eight books, each with the skill of the same number. Jobs go round with id % 4: ids 1 to 8
    // give 1, 2, 3, 0, 1, 2, 3, 0, so each job has two books.
    for (std::int32_t id = 1; id <= 8; ++id) {
      auto book = make<BookDef>();
      book->id = book->skill = book->rsrc = id;
      book->job = id % 4;
      def->bookMap.set(id, book);
      auto skill = make<SkillDef>();
      skill->id = id;
      // Skills 2, 4, 6 and 8 carry an anger effect, while the odd ones have no status effect at
      // all.
      if (id % 2 == 0) {
        auto anger = make<StatusEffectParam>();
        anger->type = StatusEffectParam::TYPE_ANGER;
        skill->statusEffects.push_back(anger);
      }
      def->skillMap.set(id, skill);
    }
    server.staticDir.write("setting/setting.dat.1.0", CompatibleDataIO::encodeAsServer(def));
    result = server->battles.open(UID, 1);

    // A close at any moment fails the running test, so malformed and refused requests must leave
    // the connection open too.
    connector->setDisconnectedCallback(bind([] { ADD_FAILURE() << "the stand-in closed the connection"; }));
    bool connected = false;
    connector->connect(bind([&] { connected = true; }));
    stepUntil([&] { return connected; });
  }

  /// Sends, and counts the answers of each request's type.
  void request(const Ref<Packet>& packet) {
    // A handler serves one answer only, so two requests of one type need two handlers, and each
    // call adds its own.
    ++asked[packet->type];
    connector->addOnetimeHandler(packet->type, bind([this](const Ref<Packet>& answer) {
                                   ++answered[answer->type];
                                   answers.push_back(answer);
                                 }));
    connector->send(packet);
  }

  /// Takes everything that has come, as the scene's frames would.
  void drain() {
    while (const Ref<Packet> packet = connector->receive()) received.push_back(packet);
  }

  void awaitAnswers(std::size_t count) {
    // The count is a total since the start of the test, not the number still to come: after three
    // requests, 3 waits for the last of them.
    stepUntil([&] {
      drain();
      return answers.size() >= count;
    });
  }

  Ref<Packet> waitFor(std::int32_t type, int frames = 600) {
    Ref<Packet> found;
    // A packet that came before the call is found at once, since the search covers the whole
    // history. The loop runs on past a match, so the newest of several is returned. When the
    // frames run out the result is null, which callers must check.
    stepUntil(
        [&] {
          drain();
          for (const auto& packet : received) {
            if (packet->type == type) found = packet;
          }
          return static_cast<bool>(found);
        },
        frames);
    return found;
  }

  Ref<QuestMatchingResult> result;
  // The base class is built before this member, so the server already runs when it is asked for
  // its battle host.
  Ref<SocketConnector> connector = make<SocketConnector>(server->battleHost());
  std::map<std::int32_t, int> asked;
  std::map<std::int32_t, int> answered;
  // Hides the list of texts that NetTest keeps under the same name.
  std::vector<Ref<Packet>> answers;
  std::vector<Ref<Packet>> received;
};

TEST_F(StandInBattle, PlaysASoloBattleToItsResultAndAnswersEveryRequestOnce) {
  request(PacketUtil::createWithInt(P::GENERAL_CS_ENTER_QUEST, {UID, result->sessionId, 0}));
  connector->send(PacketUtil::create(P::QUEST_C_PREPARED));
  // The clock's exchanges come while the set-up is on its way.
  request(PacketUtil::create(P::QUEST_CS_SYNC));
  const Ref<Packet> ready = waitFor(P::QUEST_S_START_READY);
  ASSERT_TRUE(ready);
  request(PacketUtil::create(P::QUEST_CS_SYNC));
  EXPECT_EQ(answers.front()->payloadInt, IntList{P::QUEST_ENTER_RESPONSE_OK});

  const Ref<BattleSetupInfo> setup = ready->payloadObj0.record<BattleSetupInfo>();
  ASSERT_EQ(setup->players.size(), 4);
  int humans = 0;
  for (const auto& player : setup->players) humans += player->pseudoPlayer ? 0 : 1;
  EXPECT_EQ(humans, 1);
  EXPECT_GE(setup->enemies.size(), 1);
  EXPECT_LE(setup->enemies.size(), 3);
  EXPECT_EQ(ready->payloadObj1.records<QuizData>().size(), 4);

  connector->send(PacketUtil::create(P::QUEST_C_BATTLE_READY));
  ASSERT_TRUE(waitFor(P::QUEST_S_START_BATTLE));
  stepMillis(3000);
  // The player's own turn, and requests that come at the wrong time or in the wrong shape.
  request(PacketUtil::createWithInt(P::QUEST_CS_CHOOSE_QUIZ, 0));
  request(PacketUtil::createWithInt(P::QUEST_CS_ANSWER_QUIZ, 0));
  request(PacketUtil::createWithInt(P::QUEST_CS_ANSWER_QUIZ, 0));
  request(PacketUtil::create(P::QUEST_CS_CHOOSE_QUIZ));
  request(PacketUtil::create(P::QUEST_CS_USE_SKILL));
  request(PacketUtil::create(P::QUEST_CS_UPDATE_TIMEATTACK));
  // Nine requests have gone out: answers 0 to 2 belong to the entry and two clock exchanges, 3 to
  // the choice, 4 and 5 to the two answers to one quiz, and 6 to 8 to requests sent without any
  // numbers.
  awaitAnswers(9);
  EXPECT_EQ(answers[3]->payloadInt[0], P::RESPONSE_SUCCESS);
  EXPECT_THAT(answers[4]->payloadInt[0], testing::AnyOf(P::RESPONSE_QUIZ_CORRECT, P::RESPONSE_QUIZ_INCORRECT));
  // The first answer used up the choice, so the second finds no quiz to answer.
  EXPECT_EQ(answers[5]->payloadInt[0], P::RESPONSE_PHASE_MISMATCH);

  // The client sends nothing more from here. The wait is given 400 seconds' worth of frames for
  // the battle to end by itself.
  const Ref<Packet> finish = waitFor(P::QUEST_S_FINISH_BATTLE, 400 * FrameLoop::FRAME_RATE);
  ASSERT_TRUE(finish);
  const Ref<Packet> start = waitFor(P::QUEST_S_START_RESULT);
  ASSERT_TRUE(start);
  EXPECT_GT(start->time - finish->time, 3000);
  EXPECT_EQ(start->payloadInt[0], finish->payloadInt[0]);
  // Types and counts must both match: the choice of a quiz was asked for twice, so a single answer
  // would leave 2 against 1.
  EXPECT_EQ(asked, answered);

  std::int32_t last = 0;
  std::map<std::int32_t, int> kinds;
  for (const auto& packet : received) {
    // Packets may share a time, but none may be stamped earlier than the one before it.
    EXPECT_GE(packet->time, last) << packet->type;
    last = packet->time;
    ++kinds[packet->type];
  }
  // The bots and the enemies fought it out.
  EXPECT_GT(kinds[P::QUEST_S_QUIZ_ANSWERED], 3);
  EXPECT_GT(kinds[P::QUEST_S_PLAYER_ATTACK], 0);
  EXPECT_GT(kinds[P::QUEST_S_ENEMY_ATTACK], 0);
  EXPECT_GT(kinds[P::QUEST_S_QUIZ_SUPPLIED], 0);
  // A defeat comes only when every player has fallen.
  if (finish->payloadInt[0] == 0) {
    int deaths = 0;
    for (const auto& packet : received) deaths += packet->type == P::QUEST_S_PLAYER_DEAD ? 1 : 0;
    EXPECT_GE(deaths, 4);
  }
}

// Found by a player: a tap on a card that one of the others had just taken did nothing, the stand-in refusing it as out
// of turn, where a taken quiz may be taken again until a new one fills its place.
TEST_F(StandInBattle, LetsThePlayerTakeAQuizThatAnotherHasJustTakenUntilItsPlaceIsFilled) {
  request(PacketUtil::createWithInt(P::GENERAL_CS_ENTER_QUEST, {UID, result->sessionId, 0}));
  connector->send(PacketUtil::create(P::QUEST_C_PREPARED));
  const Ref<Packet> ready = waitFor(P::QUEST_S_START_READY);
  ASSERT_TRUE(ready);
  const auto& players = ready->payloadObj0.record<BattleSetupInfo>()->players;
  const auto human = std::ranges::find_if(players, [](const auto& player) { return !player->pseudoPlayer; });
  // QUEST_S_QUIZ_CHOSEN names the chooser by its place in this list, which tells the human's
  // choices from those of the others.
  const std::int32_t own = static_cast<std::int32_t>(human - players.begin());
  connector->send(PacketUtil::create(P::QUEST_C_BATTLE_READY));
  ASSERT_TRUE(waitFor(P::QUEST_S_START_BATTLE));

  // The first card another takes.
  std::int32_t slot = -1;
  stepUntil([&] {
    drain();
    for (const auto& packet : received) {
      if (packet->type == P::QUEST_S_QUIZ_CHOSEN && packet->payloadInt[1] != own) slot = packet->payloadInt[0];
    }
    return slot >= 0;
  });
  request(PacketUtil::createWithInt(P::QUEST_CS_CHOOSE_QUIZ, slot));
  awaitAnswers(2);
  // Had a new quiz filled the place by now, a success would say nothing about taking a taken one.
  // This check tells that case apart from a refusal.
  const auto supplied = std::ranges::find_if(received, [slot](const auto& packet) {
    return packet->type == P::QUEST_S_QUIZ_SUPPLIED && packet->payloadInt[0] == slot;
  });
  ASSERT_EQ(supplied, received.end()) << "the place was filled before the choice came";
  EXPECT_EQ(answers[1]->payloadInt[0], P::RESPONSE_SUCCESS);
  // The choice must also have taken effect: the answer is judged right or wrong instead of being
  // refused as out of phase.
  request(PacketUtil::createWithInt(P::QUEST_CS_ANSWER_QUIZ, 0));
  awaitAnswers(3);
  EXPECT_THAT(answers[2]->payloadInt[0], testing::AnyOf(P::RESPONSE_QUIZ_CORRECT, P::RESPONSE_QUIZ_INCORRECT));
}

TEST_F(StandInBattle, RefusesAnotherPlayersOrAFinishedSessionButAnswersIt) {
  // First the right session with the wrong player, then the right player with a session number
  // that the fixture did not open. Both get the same reply.
  request(PacketUtil::createWithInt(P::GENERAL_CS_ENTER_QUEST, {UID + 1, result->sessionId, 0}));
  request(PacketUtil::createWithInt(P::GENERAL_CS_ENTER_QUEST, {UID, result->sessionId + 1, 0}));
  // Neither entry succeeded, so even the clock request fails, but it still gets its answer.
  request(PacketUtil::create(P::QUEST_CS_SYNC));
  awaitAnswers(3);
  EXPECT_EQ(answers[0]->payloadInt, IntList{P::QUEST_ENTER_SESSION_FINISHED});
  EXPECT_EQ(answers[1]->payloadInt, IntList{P::QUEST_ENTER_SESSION_FINISHED});
  EXPECT_EQ(answers[2]->payloadInt, IntList{P::RESPONSE_FAILURE});
  EXPECT_TRUE(connector->isConnected());
}

}  // namespace
}  // namespace vyx
