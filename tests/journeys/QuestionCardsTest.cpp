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
/// after, while the tap's choice is still on its way. A refill that crosses the choice is the one the stand-in gives.
struct Order {
  const char* name;
  std::function<void(server::Battle&, std::int32_t seat, std::int32_t slot)> before;
  std::function<void(server::Battle&, std::int32_t seat, std::int32_t slot)> after;
  bool refillCrossesTheChoice = false;
};

void take(server::Battle& battle, std::int32_t seat, std::int32_t slot) {
  battle.castTakes(seat, slot);
}
void takeAndRefill(server::Battle& battle, std::int32_t seat, std::int32_t slot) {
  battle.castTakes(seat, slot);
  battle.supplyNow();
}

// A card that the cast takes stays choosable until the stand-in refills its place 1.5 s later. Whatever comes first,
// the take, the refill or the tap, the question that opens is the one the stand-in judges, and its card shows it when
// it opens. A right answer to what was shown counted as wrong when a refill crossed the choice: the question was the
// card's old one and the stand-in judged the new.
TEST(QuestionCards, TheQuestionThatOpensIsTheOneJudgedWhateverTheCastDidToItsCard) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const Ref<QuestMatchingResult> opened = openBattleFromHome(game);
  const Ref<server::Battle> battle = game.server->battles.find(opened->sessionId);
  const Ref<QuestScene> scene = enterBattle(game, opened);
  const std::int32_t cast = battle->humanIndex() == 0 ? 1 : 0;
  const std::vector<Order> orders = {
      {"taken, and seen taken before the tap", take, {}},
      {"taken and refilled, both seen before the tap", takeAndRefill, {}},
      {"taken and seen, then refilled before the choice comes", take,
       [](server::Battle& b, std::int32_t, std::int32_t) { b.supplyNow(); }, true},
      {"taken before the choice comes", {}, take},
      {"taken and refilled before the choice comes", {}, takeAndRefill, true},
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
    const std::string opened = question->text();
    EXPECT_EQ(ChoiceOptionUI::shortQuestion(shown), opened) << "the question is not its card's";
    if (!order.refillCrossesTheChoice) {
      EXPECT_EQ(face, opened) << "the card changed under the tap";
    } else {
      EXPECT_NE(face, opened) << "the refill came before the tap, not across its choice";
    }
    game.wait(0.5);
    game.tap("option" + std::to_string(battle->humanCorrectOption()) + "/option");
    game.waitUntil("the answer's end", [&] { return scene->getCurrentPhaseIndex() != Phase::PHASE_QUIZ_ANSWER; });
  }
}

}  // namespace
}  // namespace vyx
