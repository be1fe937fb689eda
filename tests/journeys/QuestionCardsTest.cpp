#include <functional>
#include <string>
#include <vector>

#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "journeys/SoloBattle.h"
#include "platform/display/text/TextField.h"
#include "protocol/records/QuizRecords.h"
#include "scene/quest/Phase.h"
#include "scene/quest/QuestScene.h"
#include "scene/quest/phase/QuizAnswerPhase.h"
#include "scene/quest/phase/QuizChoicePhase.h"
#include "server/battle/Battle.h"
#include "server/battle/Battles.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "support/app/Game.h"

namespace vyx {
namespace {

using Progress = NoticeFlagData;

/// What the cast and the stand-in do to the tapped card around the tap: `before` runs just before it, `after` just
/// after, while the tap's choice is still on its way.
struct Order {
  const char* name;
  std::function<void(server::Battle&, std::int32_t seat, std::int32_t slot)> before;
  std::function<void(server::Battle&, std::int32_t seat, std::int32_t slot)> after;
};

void take(server::Battle& battle, std::int32_t seat, std::int32_t slot) {
  battle.castTakes(seat, slot);
}
void takeAndRefill(server::Battle& battle, std::int32_t seat, std::int32_t slot) {
  battle.castTakes(seat, slot);
  battle.supplyNow();
}

// A card that the cast takes stays choosable until the stand-in refills its place 1.5 s later. Whatever comes first,
// the take, the refill or the tap, the question that opens is the one that the tapped card showed, and the one that the
// stand-in judges: a refill made while the player chooses reaches its cards once it has chosen.
TEST(QuestionCards, TheQuestionThatOpensIsTheOneJudgedWhateverTheCastDidToItsCard) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const Ref<QuestMatchingResult> opened = openBattleFromHome(game);
  const Ref<server::Battle> battle = game.server->battles.find(opened->sessionId);
  const Ref<QuestScene> scene = enterBattle(game, opened);
  const std::int32_t cast = battle->humanIndex() == 0 ? 1 : 0;
  const std::vector<Order> orders = {
      {"taken, and seen taken before the tap", take, {}},
      {"taken and refilled before the tap", takeAndRefill, {}},
      {"taken and seen, then refilled before the choice comes", take,
       [](server::Battle& b, std::int32_t, std::int32_t) { b.supplyNow(); }},
      {"taken before the choice comes", {}, take},
      {"taken and refilled before the choice comes", {}, takeAndRefill},
  };
  for (const Order& order : orders) {
    SCOPED_TRACE(order.name);
    game.waitUntil("the cards", [&] { return scene->isInQuizChoicePhase() && !Engine::isTouchInputLocked(); });
    game.wait(0.5);
    battle->supplyNow();
    game.wait(0.6);
    const auto& slots = scene->getChoosableQuizzes();
    std::int32_t slot = 0;
    while (slot < 4 && !slots[static_cast<std::size_t>(slot)]) ++slot;
    ASSERT_LT(slot, 4);
    const std::string card = "choice" + std::to_string(slot);
    if (order.before) {
      order.before(*battle, cast, slot);
      game.wait(0.1);
    }
    const Ref<TextField> question = game.find(card + "/question").as<TextField>();
    const std::string face = question->text();
    game.tap(card + "/choice");
    if (order.after) order.after(*battle, cast, slot);
    game.waitUntil("the question", [&] { return scene->getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER; });
    const auto& phase = dynamic_cast<QuizAnswerPhase&>(*scene->getCurrentPhase());
    ASSERT_TRUE(phase.getQuiz());
    ASSERT_TRUE(battle->humanQuiz());
    const std::string shown = phase.getQuiz()->question;
    EXPECT_EQ(shown, battle->humanQuiz()->question) << "the question shown is not the one judged";
    EXPECT_EQ(ChoiceOptionUI::shortQuestion(shown), face) << "the question is not the tapped card's";
    game.wait(0.5);
    game.tap("option" + std::to_string(battle->humanCorrectOption()) + "/option");
    game.waitUntil("the answer's end", [&] { return scene->getCurrentPhaseIndex() != Phase::PHASE_QUIZ_ANSWER; });
  }
}

// In a party battle the cast takes cards at its own pace and the stand-in refills each 1.5 s later; the client plays
// what comes one packet a frame. A tap that falls about when a taken card's refill goes out, turn after turn at a
// frame's offset more or less, opens the question of the card that was tapped, and that question is the one judged.
TEST(QuestionCards, ATapAsTheCastsCardIsRefilledOpensTheTappedCardTurnAfterTurn) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const Ref<QuestMatchingResult> opened = openBattleFromHome(game);
  const Ref<server::Battle> battle = game.server->battles.find(opened->sessionId);
  // Nothing but the cards happens in these turns: no enemy falls, strikes or uses its skill, and the cast uses none,
  // for each of those takes the cards off the screen for a while.
  for (const auto& enemy : battle->setup()->enemies) enemy->hp = enemy->status->maxHp = enemy->status->maxHp * 10;
  for (const auto& player : battle->setup()->players) {
    if (player->index != battle->humanIndex()) player->skillBookIds = IntList::makeEmpty();
  }
  const Ref<QuestScene> scene = enterBattle(game, opened);
  const std::int32_t cast = battle->humanIndex() == 0 ? 1 : 0;
  battle->strikeIn(600000);
  for (std::int32_t enemy = 0; enemy < battle->setup()->enemies.size(); ++enemy) battle->useSkillIn(enemy, 600000);
  for (int turn = 0; turn < 12 && !battle->isOver(); ++turn) {
    SCOPED_TRACE("turn " + std::to_string(turn));
    game.waitUntil("the cards", [&] { return scene->isInQuizChoicePhase() && !Engine::isTouchInputLocked(); });
    // A card of the cast's chance quiz may cover a slot: the tap goes to a plain card.
    const auto& slots = scene->getChoosableQuizzes();
    std::int32_t slot = 0;
    while (slot < 4 && (!slots[static_cast<std::size_t>(slot)] || !game.find("choice" + std::to_string(slot)))) ++slot;
    ASSERT_LT(slot, 4);
    const std::string card = "choice" + std::to_string(slot);
    battle->castTakes(cast, slot);
    // The refill falls due 1.5 s after the take; the tap comes from three frames before it to three after.
    game.stepMillis(1500 - 50);
    game.step(turn % 7);
    const std::string face = game.find(card + "/question").as<TextField>()->text();
    game.tap(card + "/choice");
    game.waitUntil("the question", [&] { return scene->getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER; });
    const auto& phase = dynamic_cast<QuizAnswerPhase&>(*scene->getCurrentPhase());
    ASSERT_TRUE(phase.getQuiz());
    ASSERT_TRUE(battle->humanQuiz());
    EXPECT_EQ(ChoiceOptionUI::shortQuestion(phase.getQuiz()->question), face)
        << "the question is not the tapped card's";
    EXPECT_EQ(phase.getQuiz()->question, battle->humanQuiz()->question) << "the question shown is not the one judged";
    game.wait(0.5);
    game.tap("option" + std::to_string(battle->humanCorrectOption()) + "/option");
    game.waitUntil("the answer's end", [&] { return scene->getCurrentPhaseIndex() != Phase::PHASE_QUIZ_ANSWER; });
  }
}

// While the player chooses, the cast may take every card, and their refills wait. When the cards come up anew (after a
// skill, say), they show only the quizzes that their slots hold: the refills come first, or there would be no card left
// to tap and nothing to end the wait.
TEST(QuestionCards, CardsThatComeUpAgainWhileTheCastHasTakenThemAllAreRefilledFirst) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const Ref<QuestMatchingResult> opened = openBattleFromHome(game);
  const Ref<server::Battle> battle = game.server->battles.find(opened->sessionId);
  const Ref<QuestScene> scene = enterBattle(game, opened);
  const std::int32_t cast = battle->humanIndex() == 0 ? 1 : 0;
  battle->strikeIn(600000);
  game.waitUntil("the cards", [&] { return scene->isInQuizChoicePhase() && !Engine::isTouchInputLocked(); });
  for (std::int32_t slot = 0; slot < 4; ++slot) battle->castTakes(cast, slot);
  game.wait(0.5);
  scene->changePhase(Phase::PHASE_QUIZ_CHOICE);
  game.waitUntil("the cards again", [&] { return !Engine::isTouchInputLocked(); });
  game.wait(0.6);
  for (std::int32_t slot = 0; slot < 4; ++slot) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    EXPECT_TRUE(scene->getChoosableQuizzes()[static_cast<std::size_t>(slot)]);
    EXPECT_TRUE(game.find("choice" + std::to_string(slot))->visible());
  }
  const std::string face = game.find("choice2/question").as<TextField>()->text();
  game.tap("choice2/choice");
  game.waitUntil("the question", [&] { return scene->getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER; });
  const auto& phase = dynamic_cast<QuizAnswerPhase&>(*scene->getCurrentPhase());
  ASSERT_TRUE(phase.getQuiz());
  EXPECT_EQ(ChoiceOptionUI::shortQuestion(phase.getQuiz()->question), face);
  EXPECT_EQ(phase.getQuiz()->question, battle->humanQuiz()->question);
}

}  // namespace
}  // namespace vyx
