#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "base/Clock.h"
#include "data/master/GameSetting.h"
#include "engine/Engine.h"
#include "journeys/SoloBattle.h"
#include "platform/display/text/TextField.h"
#include "protocol/PacketFrames.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/records/SkillRecords.h"
#include "scene/quest/QuestScene.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/collabo/CollaboCollectLettersExtended.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/phase/CollaboCollectLettersPhase.h"
#include "scene/quest/phase/CollaboFillLettersPhase.h"
#include "scene/quest/phase/CollaboQuizPhase.h"
#include "scene/quest/phase/QuizAnswerPhase.h"
#include "scene/quest/phase/SkillPerformancePhase.h"
#include "server/Server.h"
#include "server/battle/Battle.h"
#include "sorv/dnd/DragSourceComponent.h"
#include "support/app/Game.h"
#include "support/engine/Shown.h"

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

/// Gives the quiz's skill to the front enemy, due soon, or to every cast member's books with points to spend; nobody
/// falls, so the battle lasts through the quiz and the turns after it.
void armPartyQuiz(server::Battle& battle, const SkillDef& skill, bool byEnemy) {
  for (const auto& enemy : battle.setup()->enemies) enemy->hp = enemy->status->maxHp = 1000000;
  for (const auto& player : battle.setup()->players) player->hp = player->status->maxHp = 1000000;
  if (byEnemy) {
    battle.setup()->enemies[0]->skillId = skill.id;
    battle.setup()->enemies[0]->skillRestTime = 1500;
  }
  for (const auto& player : battle.setup()->players) {
    if (byEnemy || !player->pseudoPlayer) continue;
    for (std::int32_t& book : player->skillBookIds) book = readersBookOf(skill.id);
    player->skillPoint = 500;
  }
}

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
  armPartyQuiz(*battle, *skill, at.byEnemy);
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

// Found in play: after an enemy's party quiz the cast's quick skill cut the skill's performance short, and its total
// stood over the question that came back; an enemy's blow landed while the enemies showed blocked.
TEST(PartyQuizzes, AfterAPartyQuizTheTurnsComeBackOnceTheSkillsTotalHasShownAndNoBlowLandsMeanwhile) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const Ref<QuestMatchingResult> result = openBattleFromHome(game);
  const Ref<server::Battle> battle = game.server->battles.find(result->sessionId);
  std::int32_t instant = 0;
  for (const auto& [id, skill] : GameSetting::def()->skillMap)
    if (skill->skipCollaboQuiz && !skill->chanceQuizSkill && (skill->target & SkillDef::TARGETMASK_OPPONENT) != 0 &&
        GameSetting::getBook(id) && id < ENEMY_IDS)
      instant = id;
  ASSERT_NE(instant, 0);
  for (const auto& enemy : battle->setup()->enemies) {
    enemy->hp = enemy->status->maxHp = 1000000;
    enemy->attackInterval = enemy->attackRestTime = 1000;
  }
  battle->setup()->enemies[0]->skillId = partyQuizSkill(CollaboQuizDef::TYPE_COMMON_QUESTION, true)->id;
  battle->setup()->enemies[0]->skillRestTime = 1500;
  // The cast holds quick skills that it uses whenever it may.
  for (const auto& player : battle->setup()->players) {
    player->hp = player->status->maxHp = 1000000;
    if (!player->pseudoPlayer) continue;
    for (std::int32_t& book : player->skillBookIds) book = instant;
    player->skillPoint = 5000;
  }
  const Ref<QuestScene> scene = enterBattle(game, result);
  const Point card = game.waitFor("choice0/choice")->getBounds(nullptr).center();
  game.waitUntil("the countdown", [&] { return scene->isInCollaboQuizCountdown(); });
  game.wait(1);
  game.tap(card);
  const auto performing = [&] { return dynamic_cast<SkillPerformancePhase*>(scene->getOverwrapPhase()) != nullptr; };
  const auto quizOver = [&] { return battle->collabo() && battle->collabo()->isOver(); };
  for (int second = 0; second < 60 && !quizOver(); ++second) game.wait(1);
  game.waitUntil("the skill's performance", performing);
  const auto blowsSoFar = [&] {
    return std::ranges::count_if(
        game.log.lines, [](const std::string& line) { return line.find("QUEST_S_ENEMY_ATTACK") != std::string::npos; });
  };
  const auto blows = blowsSoFar();
  const QuestUILayer& layer = scene->getUILayer();
  int underTheTotal = 0;
  // The enemies stand blocked for both of the rule's waits, and the performance hands on after twice the first.
  const RuleDef& rule = *GameSetting::rule();
  const double blocked = (rule.skillEffectWaitTime + rule.skillPerformanceEnemyWaitTime) / 1000.0 - 0.1;
  for (int frame = 0; frame < static_cast<int>(blocked * 60); ++frame) {
    game.step();
    const std::int32_t phase = scene->getCurrentPhaseIndex();
    if (layer.isSkillResultPlaying() && (phase == Phase::PHASE_QUIZ_CHOICE || phase == Phase::PHASE_QUIZ_ANSWER))
      ++underTheTotal;
  }
  EXPECT_EQ(underTheTotal, 0) << "frames of the turns under the skill's total";
  EXPECT_EQ(blowsSoFar(), blows) << "blows while the enemies showed blocked";
  game.waitUntil("the question again", [&] { return scene->getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER; });
  EXPECT_TRUE(battle->humanQuiz());
  // Played: the question timed out with 2.5 s still on its clock, its time counted from the turns' return, before the
  // skill's performance. It has its whole time from where it shows.
  const std::int64_t shown = Clock::millis();
  game.waitUntil("the time-out", [&] { return !battle->humanQuiz(); });
  EXPECT_GE(Clock::millis() - shown, rule.normalQuizAnswerLimitTime);
}

/// How a held question's timer reads: its seconds as shown, or -1 before it shows any.
double shownSeconds(const TextField& timer) {
  return timer.text().empty() ? -1 : std::atof(timer.text().c_str());
}

/// Whose party quiz holds the question.
struct HeldCase {
  std::int32_t type;
  bool byEnemy;
};

class HeldQuestion : public testing::TestWithParam<HeldCase> {};

/// A battle whose enemies and party outlast the quiz, and the question that its party quiz holds.
struct HeldBattle {
  Ref<server::Battle> battle;
  Ref<QuestScene> scene;
};

/// A battle of the case whose party quiz has begun its countdown; `card` is where the first card lies.
void beginTheCountdown(Game& game, const HeldCase& at, HeldBattle& held, Point& card) {
  const Ref<QuestMatchingResult> result = openBattleFromHome(game);
  const Ref<server::Battle> battle = held.battle = game.server->battles.find(result->sessionId);
  const Ref<SkillDef> skill = partyQuizSkill(at.type, at.byEnemy);
  ASSERT_TRUE(skill);
  armPartyQuiz(*battle, *skill, at.byEnemy);
  const Ref<QuestScene> scene = held.scene = enterBattle(game, result);
  card = game.waitFor("choice0/choice")->getBounds(nullptr).center();
  // The cast counts on a player who has played lately.
  if (!at.byEnemy) answerATurnRightly(game, *scene, *battle);
  game.waitUntil("the countdown", [&] { return scene->isInCollaboQuizCountdown(); });
}

/// The party quiz of the case starts its countdown, under which the player opens the first card's question.
void holdAQuestion(Game& game, const HeldCase& at, HeldBattle& held) {
  Point card;
  ASSERT_NO_FATAL_FAILURE(beginTheCountdown(game, at, held, card));
  game.wait(1);
  game.tap(card);
  game.waitUntil("the quiz", [&] { return held.battle->collabo() != nullptr; });
  ASSERT_TRUE(held.battle->humanQuiz()) << "the card's question was not opened under the countdown";
}

/// The first reading of a question's timer once it runs, or -1 when none comes within two seconds.
double firstReading(Game& game, const TextField& timer, double whole) {
  for (int frame = 0; frame < 120; ++frame) {
    game.step();
    if (shownSeconds(timer) >= 0 && shownSeconds(timer) < whole) return shownSeconds(timer);
  }
  return -1;
}

// Played: a question opened as an enemy's party quiz began was first seen again with a third of its time left, and ran
// out before it could be answered. Whatever the quiz and whoever's it is, the question comes back with its whole time
// from where it shows again, and the stand-in counts the same time: an answer tapped in its last half second is judged.
TEST_P(HeldQuestion, ComesBackWithItsWholeTimeAndAnAnswerInItsLastHalfSecondCounts) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  HeldBattle held;
  ASSERT_NO_FATAL_FAILURE(holdAQuestion(game, GetParam(), held));
  const Ref<server::Battle> battle = held.battle;
  const Ref<QuestScene> scene = held.scene;
  // What each side did when, on the game's clock, for the message of a failure.
  std::string trace;
  const std::int64_t from = Clock::millis();
  const auto note = [&](const char* what) { trace += fmt::format(" {} {} ms;", what, Clock::millis() - from); };
  for (int second = 0; second < 60 && !battle->collabo()->isOver(); ++second) game.wait(1);
  note("quiz over on the stand-in");
  const auto answering = [&] { return scene->getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER; };
  game.waitUntil("the question again", [&] { return answering() && !scene->getOverwrapPhase(); });
  note("question back on the client");
  const Ref<TextField> timer = game.find("QuestionGroup/timer").as<TextField>();
  const RuleDef& rule = *GameSetting::rule();
  const double whole = rule.normalQuizAnswerLimitTime / 1000.0;
  const double first = firstReading(game, *timer, whole);
  note("its timer running");
  // A frame or two of lead-in may pass before the first reading.
  EXPECT_GE(first, whole - 0.2) << "shown first;" << trace;
  game.waitUntil("the last half second", [&] { return !battle->humanQuiz() || shownSeconds(*timer) <= 0.5; });
  note("half a second left");
  const std::int32_t correct = battle->humanCorrectOption();
  ASSERT_GE(correct, 0) << "the stand-in's time ran out with " << timer->text() << " s shown;" << trace;
  const std::int32_t rightSoFar = scene->getMyPlayerModel()->getCorrectCount();
  game.tap("option" + std::to_string(correct) + "/option");
  game.waitUntil("the answer's end", [&] { return !answering(); });
  EXPECT_EQ(scene->getMyPlayerModel()->getCorrectCount(), rightSoFar + 1) << "the answer was not judged;" << trace;
}

// A client killed while a party quiz holds its question comes back to the turns without the quiz's end: the question
// is then the stand-in's alone. Whichever the client comes back to, the two agree: the question with the time the
// stand-in gives it, or the cards, of which the next tapped opens its question.
TEST_P(HeldQuestion, KilledAndResumedMeanwhileComesBackToTheTurnsThatTheStandInHolds) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  HeldBattle held;
  ASSERT_NO_FATAL_FAILURE(holdAQuestion(game, GetParam(), held));
  const Ref<server::Battle> battle = held.battle;
  Ref<QuestScene> scene = held.scene;
  game.wait(1);
  held.scene = nullptr;
  backThroughTheTitle(game, scene);
  game.waitUntil("the turns again", [&] {
    return !scene->isWaitingForCollaboQuiz() && !scene->isInCollaboQuizPhase() && !scene->getOverwrapPhase() &&
           (scene->isInQuizChoicePhase() || scene->getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER);
  });
  game.wait(1);
  if (scene->getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER) {
    ASSERT_TRUE(battle->humanQuiz()) << "the client shows a question that the stand-in no longer holds";
    EXPECT_EQ(dynamic_cast<QuizAnswerPhase&>(*scene->getCurrentPhase()).getQuiz()->question,
              battle->humanQuiz()->question);
    return;
  }
  EXPECT_FALSE(battle->humanQuiz()) << "the stand-in holds a question that the client does not show";
  ASSERT_TRUE(waitToTap(game, "choice0/choice", [&] { return battle->isOver(); }));
  game.tap("choice0/choice");
  game.waitUntil("the question", [&] { return scene->getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER; });
}

std::vector<HeldCase> heldCases() {
  std::vector<HeldCase> all;
  for (std::int32_t type = CollaboQuizDef::TYPE_COLLECT_LETTERS; type <= CollaboQuizDef::TYPE_SPEED_ANSWER; ++type)
    for (const bool byEnemy : {true, false}) all.push_back({type, byEnemy});
  return all;
}

std::string heldNameOf(const testing::TestParamInfo<HeldCase>& info) {
  return std::string(info.param.byEnemy ? "Enemy" : "Cast") + "Kind" + std::to_string(info.param.type);
}

INSTANTIATE_TEST_SUITE_P(PartyQuizzes, HeldQuestion, testing::ValuesIn(heldCases()), heldNameOf);

/// Whose party quiz fires, and when the player taps the first card, in milliseconds of the stand-in's clock from the
/// firing; its notice reaches the client a frame or two later and covers the cards with the loading overlay.
struct FiringCase {
  bool byEnemy;
  std::int32_t tapMillis;
};

class CardAtTheFiring : public testing::TestWithParam<FiringCase> {};

// Played: a card tapped a moment before a cast member's party quiz fired opened its question under the quiz's title,
// whose timer ran on there. Whichever comes first on each side, the card's choice or the firing, the two sides agree
// once the quiz is over: a question that the stand-in opened comes back on the client with its whole time, and a tap
// that the notice took opens a question on neither side.
TEST_P(CardAtTheFiring, OpensAQuestionThatBothSidesHoldThroughTheQuizOrOpensNone) {
  const FiringCase at = GetParam();
  Game game{savedAt(Progress::PROGRESS_MAX)};
  HeldBattle held;
  Point card;
  ASSERT_NO_FATAL_FAILURE(beginTheCountdown(game, {CollaboQuizDef::TYPE_COMMON_QUESTION, at.byEnemy}, held, card));
  const Ref<server::Battle> battle = held.battle;
  const Ref<QuestScene> scene = held.scene;
  const RuleDef& rule = *GameSetting::rule();
  const std::int64_t firing = Clock::millis() + rule.collaboQuizCountdownTime;
  while (Clock::millis() < firing + at.tapMillis) game.step();
  game.tap(card);
  game.waitUntil("the quiz", [&] { return battle->collabo() != nullptr; });
  const bool opened = battle->humanQuiz() != nullptr;
  for (int second = 0; second < 60 && !battle->collabo()->isOver(); ++second) game.wait(1);
  game.waitUntil("the turns again", [&] {
    return !scene->isInCollaboQuizPhase() && !scene->getOverwrapPhase() &&
           (scene->isInQuizChoicePhase() || scene->getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER);
  });
  const Ref<QuizData> open = battle->humanQuiz();
  EXPECT_EQ(open != nullptr, opened) << "the stand-in's question came or went during the quiz";
  ASSERT_EQ(scene->getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER, open != nullptr)
      << "the client's turn is not the stand-in's";
  if (!open) return;
  EXPECT_EQ(dynamic_cast<QuizAnswerPhase&>(*scene->getCurrentPhase()).getQuiz()->question, open->question);
  const double whole = rule.normalQuizAnswerLimitTime / 1000.0;
  EXPECT_GE(firstReading(game, *game.find("QuestionGroup/timer").as<TextField>(), whole), whole - 0.2);
}

std::vector<FiringCase> firingCases() {
  std::vector<FiringCase> all;
  // As played, just before, about as the notice leaves, and once it has come.
  for (const bool byEnemy : {false, true})
    for (const std::int32_t millis : {-300, -50, -17, 0, 50}) all.push_back({byEnemy, millis});
  return all;
}

std::string firingNameOf(const testing::TestParamInfo<FiringCase>& info) {
  const std::int32_t millis = info.param.tapMillis;
  const std::string when = millis < 0 ? "Before" + std::to_string(-millis) : "After" + std::to_string(millis);
  return std::string(info.param.byEnemy ? "Enemy" : "Cast") + when + "ms";
}

INSTANTIATE_TEST_SUITE_P(PartyQuizzes, CardAtTheFiring, testing::ValuesIn(firingCases()), firingNameOf);

/// How late the firing's notice, and all that the stand-in sends after it, reaches the client.
constexpr std::int64_t NOTICE_LAG = 400;

/// The type of the message that a frame of the battle connection holds, or -1.
std::int32_t typeOf(const Bytes& frame) {
  PacketFrames frames;
  frames.append(frame);
  const Ref<Packet> packet = frames.next();
  return packet ? packet->type : -1;
}

/// Drags each of the player's tiles onto the open blanks in turn until one holds it, so that the party fills the word.
void fillOwnTiles(Game& game, const CollaboFillLettersPhase& phase) {
  const auto drag = [&](const DisplayObject& from, const DisplayObject& to) {
    const Point start = shown::reach(from).value();
    const Point end = shown::reach(to).value();
    game.press(start);
    game.glide(start, end);
    game.lift(end);
  };
  // A tile that a wrong blank sends home is tried on the next open one once it is back.
  for (std::int32_t tile = 0; tile < phase.getTileCount(); ++tile) {
    for (std::int32_t blank = 0; blank < phase.getBlankCount(); ++blank) {
      game.waitUntil("the tile at home", [&] {
        return phase.isTileDraggable(tile) || phase.getResult() != CollaboQuizPhase::RESULT_UNSET;
      });
      if (phase.getResult() != CollaboQuizPhase::RESULT_UNSET) return;
      if (phase.isBlankCorrect(blank) || phase.tileOnBlank(blank) >= 0) continue;
      drag(*phase.tileView(tile), *phase.blankView(blank));
      const auto held = [&] { return phase.isBlankCorrect(blank) && phase.tileOnBlank(blank) == tile; };
      game.waitUntil("the blank's answer", [&] {
        return held() || phase.isTileDraggable(tile) || phase.getResult() != CollaboQuizPhase::RESULT_UNSET;
      });
      if (held()) break;
    }
  }
}

/// When the card's choice leaves, against the party quiz's firing.
enum class Choice { UNDER_THE_COUNTDOWN, REACHING_AFTER_THE_FIRING };

struct WonCase {
  bool byEnemy;
  Choice choice;
};

class WonFillTheBlanks : public testing::TestWithParam<WonCase> {};

// Played twice: a card tapped about as a Fill the Blanks fired was gone after the party had solved the word, replaced
// by a new one, and its question never showed. The party wins here, by the player's own tiles, whose last one ends the
// quiz before its clock; after the skill's movie and performance both sides hold the same turn: the tapped card's
// question with its whole time, or the cards, of which the next tapped opens the same question on both sides.
TEST_P(WonFillTheBlanks, LeavesBothSidesOnTheSameTurnWithTheQuestionsWholeTime) {
  using P = VyxPacketConstants;
  const WonCase at = GetParam();
  // Whether the stand-in has fired the quiz; it outlives the game, whose hook reads it to the end.
  bool fired = false;
  Game game{savedAt(Progress::PROGRESS_MAX)};
  HeldBattle held;
  Point card;
  ASSERT_NO_FATAL_FAILURE(beginTheCountdown(game, {CollaboQuizDef::TYPE_FILL_LETTERS, at.byEnemy}, held, card));
  const Ref<server::Battle> battle = held.battle;
  const Ref<QuestScene> scene = held.scene;
  if (at.choice == Choice::UNDER_THE_COUNTDOWN) {
    game.wait(1);
  } else {
    // The firing's notice comes late, so that the tap leaves while the cards still show and the choice reaches the
    // stand-in after it fired the quiz.
    game.server->hooks.beforeMessage = bindStatic([&fired](server::Outgoing& message) {
      const std::int32_t type = message.onChannel ? -1 : typeOf(message.bytes);
      if (fired || (type != P::QUEST_S_COLLABO_PLAYER_SKILL && type != P::QUEST_S_COLLABO_ENEMY_SKILL)) return;
      fired = true;
      message.delay = NOTICE_LAG;
    });
    game.waitUntil("the firing", [&] { return fired; });
  }
  ASSERT_TRUE(scene->isInQuizChoicePhase()) << "the cards went before the tap";
  const Ref<QuizData> tapped = scene->getChoosableQuizzes()[0];
  ASSERT_TRUE(tapped);
  game.tap(card);
  game.waitUntil("the quiz", [&] { return dynamic_cast<CollaboFillLettersPhase*>(scene->getCurrentPhase()); });
  auto& fill = dynamic_cast<CollaboFillLettersPhase&>(*scene->getCurrentPhase());
  game.waitUntil("the tiles", [&] { return fill.getTileCount() > 0 && shown::reach(*fill.tileView(0)); });
  fillOwnTiles(game, fill);
  for (int second = 0; second < 60 && !battle->collabo()->isOver(); ++second) game.wait(1);
  ASSERT_TRUE(battle->collabo()->succeeded()) << "the word was not solved";
  game.waitUntil("the turns again", [&] {
    return !scene->isInCollaboQuizPhase() && !scene->getOverwrapPhase() &&
           (scene->isInQuizChoicePhase() || scene->getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER);
  });
  const Ref<QuizData> open = battle->humanQuiz();
  ASSERT_EQ(scene->getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER, open != nullptr)
      << "the client's turn is not the stand-in's";
  if (open) {
    EXPECT_EQ(open->question, tapped->question);
    EXPECT_EQ(dynamic_cast<QuizAnswerPhase&>(*scene->getCurrentPhase()).getQuiz()->question, open->question);
    const double whole = GameSetting::rule()->normalQuizAnswerLimitTime / 1000.0;
    EXPECT_GE(firstReading(game, *game.find("QuestionGroup/timer").as<TextField>(), whole), whole - 0.2);
    return;
  }
  ASSERT_TRUE(waitToTap(game, "choice0/choice", [&] { return battle->isOver(); }));
  game.tap("choice0/choice");
  game.waitUntil("the question", [&] { return scene->getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER; });
  ASSERT_TRUE(battle->humanQuiz());
  EXPECT_EQ(dynamic_cast<QuizAnswerPhase&>(*scene->getCurrentPhase()).getQuiz()->question,
            battle->humanQuiz()->question);
}

INSTANTIATE_TEST_SUITE_P(PartyQuizzes, WonFillTheBlanks,
                         testing::Values(WonCase{false, Choice::UNDER_THE_COUNTDOWN},
                                         WonCase{true, Choice::UNDER_THE_COUNTDOWN},
                                         WonCase{false, Choice::REACHING_AFTER_THE_FIRING},
                                         WonCase{true, Choice::REACHING_AFTER_THE_FIRING}),
                         [](const testing::TestParamInfo<WonCase>& info) {
                           return std::string(info.param.byEnemy ? "Enemy" : "Cast") +
                                  (info.param.choice == Choice::UNDER_THE_COUNTDOWN ? "UnderTheCountdown"
                                                                                    : "ReachingAfterTheFiring");
                         });

/// A skill that lands at once and puts a status on its target, which an enemy uses as a plain skill.
Ref<SkillDef> plainStatusSkill() {
  for (const auto& [id, skill] : GameSetting::def()->skillMap)
    if (skill && skill->skipCollaboQuiz && !skill->chanceQuizSkill && !skill->statusEffects.empty()) return skill;
  return nullptr;
}

/// What the battle connection sends of one turn or another, by name: a card taken or judged, a blow, a status.
const std::map<std::int32_t, const char*>& turnMessages() {
  using P = VyxPacketConstants;
  static const std::map<std::int32_t, const char*> names = {
      {P::QUEST_S_QUIZ_CHOSEN, "card taken"},           {P::QUEST_S_QUIZ_ANSWERED, "answer judged"},
      {P::QUEST_S_QUIZ_TIMEOVER, "question timed out"}, {P::QUEST_S_PLAYER_ATTACK, "player's blow"},
      {P::QUEST_S_ENEMY_ATTACK, "enemy's blow"},        {P::QUEST_S_PLAYER_ADD_STATUS_EFFECT, "status"},
      {P::QUEST_S_DAMAGE_OVER_TIME, "poison"},          {P::QUEST_S_HURRYUP, "hurry-up"},
  };
  return names;
}

class TurnsAtTheCountdown : public testing::TestWithParam<bool> {};

// Found by reading the stand-in: a cast member's or an enemy's skill started a party quiz's countdown in the middle of
// a tick that went on with the turns, so that the seats after it took and answered cards, and the enemies after it
// struck and landed their skills as plain ones, all after the countdown's notice; the refills of those cards waited
// for the quiz. Everything of the turns falls due in the tick of the countdown here, and nothing of them is sent from
// the notice to the quiz's outcome.
TEST_P(TurnsAtTheCountdown, NothingOfTheTurnsFollowsTheNoticeUntilTheQuizsOutcome) {
  using P = VyxPacketConstants;
  const bool byEnemy = GetParam();
  // What the stand-in sends the player, in order; it outlives the game, whose hook fills it to the end.
  std::vector<Ref<Packet>> sent;
  Game game{savedAt(Progress::PROGRESS_MAX)};
  // The second zone's first wave is of two enemies.
  const Ref<QuestMatchingResult> result = openBattleFromHome(game, 2);
  const Ref<server::Battle> battle = game.server->battles.find(result->sessionId);
  const Ref<SkillDef> skill = partyQuizSkill(CollaboQuizDef::TYPE_COMMON_QUESTION, byEnemy);
  const Ref<SkillDef> plain = plainStatusSkill();
  ASSERT_TRUE(skill && plain);
  armPartyQuiz(*battle, *skill, byEnemy);
  const auto& enemies = battle->setup()->enemies;
  ASSERT_GE(enemies.size(), 2) << "no second enemy to act after the first";
  // No skill comes but when the test makes it due; the second enemy's lands plainly.
  for (const auto& enemy : enemies) enemy->skillRestTime = 600000;
  enemies[1]->skillId = plain->id;
  const Ref<QuestScene> scene = enterBattle(game, result);
  battle->castActsIn(600000);
  // The cast counts on a player who has played lately.
  if (!byEnemy) answerATurnRightly(game, *scene, *battle);
  game.waitUntil("the cards", [&] { return scene->isInQuizChoicePhase() && !battle->humanQuiz(); });
  game.server->hooks.beforeMessage = bindStatic([&sent](server::Outgoing& message) {
    if (message.onChannel) return;
    PacketFrames frames;
    frames.append(message.bytes);
    if (const Ref<Packet> packet = frames.next()) sent.push_back(packet);
  });
  const auto notice = [&] {
    return std::ranges::find_if(sent, [](const Ref<Packet>& packet) {
      return packet->type == P::QUEST_S_COLLABO_COUNTDOWN && packet->payloadInt.getOr(3) != 0;
    });
  };
  // A cast member may save its skill for later; the turns all fall due again until one uses it.
  for (int attempt = 0; attempt < 30 && notice() == sent.end(); ++attempt) {
    battle->castActsIn(0);
    battle->strikeIn(0);
    battle->useSkillIn(1, 0);
    if (byEnemy) battle->useSkillIn(0, 0);
    game.step(2);
  }
  ASSERT_NE(notice(), sent.end()) << "no party quiz counted down";
  const auto outcome = [&] {
    return std::find_if(notice(), sent.end(),
                        [](const Ref<Packet>& packet) { return packet->type == P::QUEST_S_SKILL_PERFORMED; });
  };
  for (int second = 0; second < 90 && outcome() == sent.end(); ++second) game.wait(1);
  ASSERT_NE(outcome(), sent.end()) << "the quiz came to no outcome";
  std::string turns;
  for (auto packet = notice(); packet != outcome(); ++packet) {
    const auto found = turnMessages().find((*packet)->type);
    if (found != turnMessages().end()) turns += std::string(" ") + found->second + ";";
  }
  EXPECT_EQ(turns, "") << "after the countdown's notice";
}

INSTANTIATE_TEST_SUITE_P(PartyQuizzes, TurnsAtTheCountdown, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "OfAnEnemy" : "OfTheCast");
                         });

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
