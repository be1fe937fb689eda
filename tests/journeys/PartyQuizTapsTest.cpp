#include <gtest/gtest.h>

#include <array>

#include "base/Clock.h"
#include "data/master/GameSetting.h"
#include "journeys/SoloBattle.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/records/SkillRecords.h"
#include "scene/quest/QuestScene.h"
#include "scene/quest/collabo/CollaboCollectLettersExtended.h"
#include "scene/quest/phase/CollaboCollectLettersPhase.h"
#include "scene/quest/phase/CollaboQuizPhase.h"
#include "scene/quest/phase/QuizAnswerPhase.h"
#include "server/battle/Battle.h"
#include "support/app/Game.h"

namespace vyx {
namespace {

using Progress = NoticeFlagData;

/// Books and skills from here on are the enemies'.
constexpr std::int32_t ENEMY_IDS = 9001;

std::int32_t readersBookOf(std::int32_t skill) {
  for (const auto& [id, book] : GameSetting::def()->bookMap)
    if (book->skill == skill && id < ENEMY_IDS) return id;
  return 0;
}

/// A skill that plays a party quiz of that kind: an enemy's, or one of a readers' book that needs no count of right
/// answers.
Ref<SkillDef> partyQuizSkill(std::int32_t type, bool byEnemy) {
  for (const auto& [id, skill] : GameSetting::def()->skillMap) {
    const Ref<CollaboQuizDef> quiz = skill ? GameSetting::getCollaboQuiz(skill->collaboQuiz) : nullptr;
    if (!quiz || quiz->type != type || skill->skipCollaboQuiz || skill->chanceQuizSkill) continue;
    if (byEnemy ? id >= ENEMY_IDS : readersBookOf(id) != 0 && skill->conditionCorrectCount <= 0) return skill;
  }
  return nullptr;
}

/// When the player taps where the first card lies, counted from the party quiz's countdown.
enum class Moment { DURING_THE_COUNTDOWN, AFTER_THE_FIRING, ON_THE_QUIZ };

struct Case {
  std::int32_t type;
  bool byEnemy;
  Moment moment;
};

class PartyQuizTaps : public testing::TestWithParam<Case> {};

// A party quiz holds the turns from its countdown to the skill's landing, while the cards stay where the player's
// finger is. Whenever the tap comes, the client plays the quiz that the stand-in runs, the tap counts only where the
// player may act, and both sides come back to the same turn: the question opened meanwhile, or the cards.
TEST_P(PartyQuizTaps, ACardTapAroundTheCountdownLeavesTheQuizAndTheTurnsAsTheStandInHasThem) {
  const Case at = GetParam();
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const Ref<QuestMatchingResult> result = openBattleFromHome(game);
  const Ref<server::Battle> battle = game.server->battles.find(result->sessionId);
  const Ref<SkillDef> skill = partyQuizSkill(at.type, at.byEnemy);
  ASSERT_TRUE(skill);
  // Nobody falls: the battle lasts through the quiz and the turns after it.
  for (const auto& enemy : battle->setup()->enemies) enemy->hp = enemy->status->maxHp = 1000000;
  for (const auto& player : battle->setup()->players) player->hp = player->status->maxHp = 1000000;
  if (at.byEnemy) {
    battle->setup()->enemies[0]->skillId = skill->id;
    battle->setup()->enemies[0]->skillRestTime = 1500;
  }
  for (const auto& player : battle->setup()->players) {
    if (at.byEnemy || !player->pseudoPlayer) continue;
    for (std::int32_t& book : player->skillBookIds) book = readersBookOf(skill->id);
    player->skillPoint = 500;
  }
  const Ref<QuestScene> scene = enterBattle(game, result);
  const Point card = game.waitFor("choice0/choice")->getBounds(nullptr).center();
  // The cast counts on a player who has played lately.
  if (!at.byEnemy) answerATurnRightly(game, *scene, *battle);
  game.waitUntil("the countdown", [&] { return scene->isInCollaboQuizCountdown(); });
  const auto inQuiz = [&] { return dynamic_cast<CollaboQuizPhase*>(scene->getCurrentPhase()) != nullptr; };
  switch (at.moment) {
    case Moment::DURING_THE_COUNTDOWN: game.wait(1); break;
    case Moment::AFTER_THE_FIRING: game.wait(4.5); break;
    case Moment::ON_THE_QUIZ:
      game.waitUntil("the quiz", inQuiz);
      game.wait(0.7);
      break;
  }
  const std::int32_t human = battle->humanIndex();
  const bool mayAnswer = at.type != CollaboQuizDef::TYPE_COLLECT_LETTERS ||
                         scene->getCurrentPhaseIndex() == Phase::PHASE_COLLABO_COLLECTLETTERS_OWNER;
  game.tap(card);
  // The quiz comes on the client as on the stand-in.
  if (!inQuiz()) game.waitUntil("the quiz", inQuiz);
  ASSERT_TRUE(battle->collabo());
  if (at.moment == Moment::ON_THE_QUIZ && !mayAnswer) {
    // The jewels float over the options: a tap that is not the owner's answers nothing, and the jewels still break.
    game.wait(1.5);
    EXPECT_FALSE(battle->collabo()->isOver()) << "ended by player " << human << "'s tap";
    const auto& hunt = dynamic_cast<CollaboCollectLettersPhase&>(*scene->getCurrentPhase());
    ASSERT_TRUE(hunt.getField());
    const auto asked = [&] { return battle->receivedCount(VyxPacketConstants::QUEST_C_COLLECT_LETTER); };
    const std::int32_t before = asked();
    // The cast's collections break jewels too, so the oldest is tapped each time until one breaks.
    for (int tap = 0; tap < 12 && asked() == before; ++tap) {
      if (hunt.getField()->jewelCount() > 0) game.tap(hunt.getField()->jewelPosition(0));
      game.wait(0.35);
    }
    EXPECT_GT(asked(), before);
  }
  // A series or a word of letters may take longer than the patience of one wait.
  for (int second = 0; second < 60 && !battle->collabo()->isOver(); ++second) game.wait(1);
  game.waitUntil("the turns again", [&] {
    return !scene->isInCollaboQuizPhase() && !scene->getOverwrapPhase() &&
           (scene->isInQuizChoicePhase() || scene->getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER);
  });
  game.wait(1);
  const Ref<QuizData> open = battle->humanQuiz();
  ASSERT_EQ(scene->getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER, open != nullptr);
  if (open) {
    const auto& answer = dynamic_cast<QuizAnswerPhase&>(*scene->getCurrentPhase());
    EXPECT_EQ(answer.getQuiz()->question, open->question);
  }
}

std::vector<Case> cases() {
  std::vector<Case> all;
  for (std::int32_t type = CollaboQuizDef::TYPE_COLLECT_LETTERS; type <= CollaboQuizDef::TYPE_SPEED_ANSWER; ++type)
    for (const Moment moment : {Moment::DURING_THE_COUNTDOWN, Moment::AFTER_THE_FIRING, Moment::ON_THE_QUIZ})
      all.push_back({type, true, moment});
  // A cast member owns its letter hunt: the player breaks jewels.
  for (const Moment moment : {Moment::DURING_THE_COUNTDOWN, Moment::AFTER_THE_FIRING, Moment::ON_THE_QUIZ})
    all.push_back({CollaboQuizDef::TYPE_COLLECT_LETTERS, false, moment});
  return all;
}

std::string nameOf(const testing::TestParamInfo<Case>& info) {
  static constexpr std::array<const char*, 3> MOMENTS{"During", "AfterFiring", "OnTheQuiz"};
  return std::string(info.param.byEnemy ? "Enemy" : "Cast") + "Kind" + std::to_string(info.param.type) +
         MOMENTS.at(static_cast<std::size_t>(info.param.moment));
}

INSTANTIATE_TEST_SUITE_P(PartyQuizzes, PartyQuizTaps, testing::ValuesIn(cases()), nameOf);

}  // namespace
}  // namespace vyx
