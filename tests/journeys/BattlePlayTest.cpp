#include "data/master/GameSetting.h"
#include "data/master/VyxUtil.h"
#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "journeys/SoloBattle.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/records/QuestRecords.h"
#include "protocol/records/QuizRecords.h"
#include "protocol/records/RuleDef.h"
#include "protocol/records/SkillRecords.h"
#include "runtime/EngineCore.h"
#include "scene/quest/Phase.h"
#include "scene/quest/QuestScene.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/phase/QuizAnswerPhase.h"
#include "scene/quest/ui/CollaboQuizTitleUI.h"
#include "scene/quest/ui/SkillButtonGroupUI.h"
#include "scene/quest/ui/StatusBarUI.h"
#include "scene/quest/ui/TutorialUI.h"
#include "server/battle/Battle.h"
#include "server/battle/Battles.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/TypingTextField.h"
#include "support/app/Game.h"
#include "ui/Navigator.h"

namespace vyx {
namespace {

using Progress = NoticeFlagData;

/// The first guided quest, the second, and a plain one.
constexpr std::int32_t FIRST_STORY_QUEST = 11;
constexpr std::int32_t SECOND_STORY_QUEST = 12;
constexpr std::int32_t FIRST_ZONE = 1;

/// A battle of a zone, opened from home and not yet entered.
struct OpenBattle {
  explicit OpenBattle(Game& game, std::int32_t zoneId = FIRST_ZONE) : game(game) {
    result = openBattleFromHome(game, zoneId);
    battle = game.server->battles.find(result->sessionId);
  }
  void enter() { scene = startBattle(game, result); }

  TutorialUI& guide() const { return *scene->getUILayer().getTutorialUI(); }
  /// Until the guide says something that begins so, and a second more.
  void waitForWords(const std::string& start) {
    game.waitUntil("the guide's words: " + start, [&] {
      const Ref<ProxySentenceParam>& sentence = guide().currentSentence();
      return sentence && sentence->words.starts_with(start);
    });
    game.wait(1);
  }
  /// Taps the dim layer until the guide lets the battle go on.
  void tapThroughTheGuide() {
    for (int taps = 0; taps < 20 && guide().isPlaying(); ++taps) {
      game.tap(*game.find("QuestScene/quad"));
      game.wait(0.5);
    }
    game.waitUntil("the guide to let go", [&] { return !guide().isPlaying(); });
  }
  Ref<DisplayObject> balloon() const { return DisplayTreeUtil::get(*guide().getDisplaySprite(), "info2"); }

  Game& game;
  Ref<QuestMatchingResult> result;
  Ref<server::Battle> battle;
  Ref<QuestScene> scene;
};

Ref<SkillDef> skillWithQuiz(std::int32_t type, bool enemy) {
  constexpr std::int32_t ENEMY_SKILLS = 9001;
  for (const auto& [id, skill] : GameSetting::def()->skillMap) {
    const Ref<CollaboQuizDef> quiz = skill ? GameSetting::getCollaboQuiz(skill->collaboQuiz) : nullptr;
    if (quiz && quiz->type == type && !skill->skipCollaboQuiz && !skill->chanceQuizSkill &&
        skill->conditionCorrectCount <= 0 && (id >= ENEMY_SKILLS) == enemy)
      return skill;
  }
  return nullptr;
}

// The party quiz's title card types its rule a second after it shows, and the quiz's start moves the card away with
// its rule: a start that came sooner left an empty box on the screen, under the title and over the skill's band.
class PartyQuizTitle : public testing::TestWithParam<bool> {};

TEST_P(PartyQuizTitle, HasTypedItsWholeRuleWhenTheQuizStarts) {
  const bool byEnemy = GetParam();
  Game game{savedAt(Progress::PROGRESS_MAX)};
  OpenBattle run{game};
  const Ref<SkillDef> skill = skillWithQuiz(CollaboQuizDef::TYPE_FILL_LETTERS, byEnemy);
  ASSERT_TRUE(skill);
  if (byEnemy) {
    BattleEnemyInfo& enemy = *run.battle->setup()->enemies[0];
    enemy.skillId = skill->id;
    enemy.skillRestTime = 1500;
  } else {
    BattlePlayerInfo& me = *run.battle->setup()->players[run.battle->humanIndex()];
    for (const auto& [id, book] : GameSetting::def()->bookMap)
      if (book->skill == skill->id) me.skillBookIds[0] = id;
    me.skillPoint = skill->skillPoint;
  }
  run.enter();
  game.waitUntil("the battle's start", [&] { return run.scene->isInQuizChoicePhase(); });
  QuestUILayer& layer = run.scene->getUILayer();
  if (!byEnemy) {
    layer.getStatusBarUI()->showSkillButton();
    game.wait(0.6);
    game.tap("skillButton/button");
    game.wait(0.6);
    layer.getSkillButtonUI()->onSkillTriggered(0);
    game.waitUntil("the aim", [&] { return run.scene->getCurrentPhaseIndex() == Phase::PHASE_SKILL_TARGET_CHOICE; });
    game.wait(1);
    game.tap("challenge");
  }
  const auto rule =
      DisplayTreeUtil::get<TypingTextField>(*layer.getCollaboQuizTitleUI()->getDisplaySprite(), "QuizRule");
  bool typed = false;
  game.waitUntil("the quiz's start on the server", [&] {
    typed = typed || rule->getTyping();
    return static_cast<bool>(run.battle->collabo());
  });
  EXPECT_FALSE(rule->text().empty());
  EXPECT_TRUE(typed) << "the rule was never typed";
  EXPECT_FALSE(rule->getTyping()) << "the rule was still being typed";
}

INSTANTIATE_TEST_SUITE_P(PartyQuizTitle, PartyQuizTitle, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
  return info.param ? "OfAnEnemy" : "OfAPlayer";
});

// In the first guided quest the guide's balloon over the question came on the question's own point, and the options
// took no touch until it had been played: a player who tapped the right answer at once was not heard.
TEST(GuidedAnswer, ATapOnTheRightAnswerIsTakenAsSoonAsInAnyBattle) {
  // Past the lock that every question has at its start.
  constexpr double READING_TIME = 0.8;
  Game game{savedAt(Progress::PROGRESS_MAX)};
  OpenBattle run{game, FIRST_STORY_QUEST};
  run.enter();
  run.waitForWords("Welcome");
  run.tapThroughTheGuide();
  game.tap("choice0/choice");
  game.waitUntil("the question", [&] { return run.scene->getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER; });
  game.wait(READING_TIME);
  const std::int32_t correct = run.battle->humanCorrectOption();
  ASSERT_GE(correct, 0);
  const Ref<DisplayObject> option = game.find("option" + std::to_string(correct) + "/option");
  const Rect box = option->getBounds(option->stage());
  game.tap(Point{box.x + box.width / 2, box.y + box.height / 2});
  game.wait(0.2);
  EXPECT_LT(run.battle->humanCorrectOption(), 0) << "the answer was not sent";
  run.waitForWords("Right!");
}

// The question's card had a picture of the easiest difficulty where its difficulty belongs: whatever the card that was
// chosen, it showed one star. And the stand-in counted a right answer, with its skill points and its blow, by a finer
// grading of its own, up to a difficulty above what the card showed.
TEST(QuestionCard, TellsTheDifficultyOfEachQuestionAndARightAnswerCountsAsThat) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  OpenBattle run{game};
  run.enter();
  const std::int32_t hardest = static_cast<std::int32_t>(GameSetting::rule()->difficultyBorders.size()) - 1;
  for (std::int32_t turn = 0; turn < 3; ++turn) {
    game.waitUntil("the cards", [&] { return run.scene->isInQuizChoicePhase() && !Engine::isTouchInputLocked(); });
    game.wait(1);
    const auto& slots = run.scene->getChoosableQuizzes();
    std::int32_t open = 0;
    while (open < 4 && !slots[static_cast<std::size_t>(open)]) ++open;
    ASSERT_LT(open, 4) << "turn " << turn;
    game.tap("choice" + std::to_string(open) + "/choice");
    game.waitUntil("the question", [&] { return run.scene->getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER; });
    const auto& phase = dynamic_cast<QuizAnswerPhase&>(*run.scene->getCurrentPhase());
    const QuizData& quiz = *phase.getQuiz();
    const auto shown = DisplayTreeUtil::get<TextField>(*phase.getDisplaySprite(), "difficulty");
    const bool isHardest = VyxUtil::getQuizDifficulty(quiz.correctPercent) == hardest;
    EXPECT_EQ(shown->text(), isHardest ? "？" : std::to_string(quiz.correctPercent));
    if (turn == 0) game.shot("question-card");
    const std::int32_t level = VyxUtil::getQuizDifficulty(quiz.correctPercent);
    const PlayerModel& me = *run.scene->getMyPlayerModel();
    const std::int32_t before = me.getCorrectCountDifficulty(level);
    game.wait(1);
    game.tap("option" + std::to_string(run.battle->humanCorrectOption()) + "/option");
    game.waitUntil("the answer's end", [&] { return run.scene->getCurrentPhaseIndex() != Phase::PHASE_QUIZ_ANSWER; });
    EXPECT_EQ(me.getCorrectCountDifficulty(level), before + 1) << "turn " << turn << ", " << quiz.correctPercent << "%";
  }
}

// The battle's messages are handled one a frame, so the answer that opens a question can wait behind others; the
// server's clock runs meanwhile, and the question's timer must show what that clock has left.
TEST(QuestionCard, ItsTimerCountsTheTimeItsOpeningWaitedBehindOtherMessages) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  OpenBattle run{game};
  for (const auto& enemy : run.battle->setup()->enemies) enemy->hp = enemy->status->maxHp = 1000000;
  for (const auto& player : run.battle->setup()->players) player->hp = player->status->maxHp = 1000000;
  run.enter();
  game.waitUntil("the cards", [&] { return run.scene->isInQuizChoicePhase() && !Engine::isTouchInputLocked(); });
  game.wait(1);
  // Notices that show nothing, ahead of the card's answer: about four seconds of frames.
  for (int i = 0; i < 240; ++i)
    run.battle->sendToPlayer(PacketUtil::createWithInt(VyxPacketConstants::QUEST_S_COLLABO_ANSWERED, {1, -1, 0}));
  const auto& slots = run.scene->getChoosableQuizzes();
  std::int32_t open = 0;
  while (open < 4 && !slots[static_cast<std::size_t>(open)]) ++open;
  ASSERT_LT(open, 4);
  game.tap("choice" + std::to_string(open) + "/choice");
  game.waitUntil("the question", [&] { return run.scene->getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER; });
  const Ref<TextField> timer = game.find("QuestionGroup/timer").as<TextField>();
  game.waitUntil("a second on the timer",
                 [&] { return run.battle->humanCorrectOption() < 0 || std::atof(timer->text().c_str()) <= 1.0; });
  EXPECT_GE(run.battle->humanCorrectOption(), 0) << "the server's time ran out with " << timer->text() << " s shown";
}

// Played: a card's question left unanswered showed 0.2 on its timer when "Time's up" came, and kept it: the stand-in's
// time ran out before the client had counted its own down, the card's play before the question being left out.
TEST(QuestionCard, ItsTimerReachesZeroJustBeforeTheTimeRunsOut) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  OpenBattle run{game};
  for (const auto& enemy : run.battle->setup()->enemies) enemy->hp = enemy->status->maxHp = 1000000;
  for (const auto& player : run.battle->setup()->players) player->hp = player->status->maxHp = 1000000;
  run.enter();
  game.waitUntil("the cards", [&] { return run.scene->isInQuizChoicePhase() && !Engine::isTouchInputLocked(); });
  game.wait(1);
  const auto& slots = run.scene->getChoosableQuizzes();
  std::int32_t open = 0;
  while (open < 4 && !slots[static_cast<std::size_t>(open)]) ++open;
  ASSERT_LT(open, 4);
  game.tap("choice" + std::to_string(open) + "/choice");
  game.waitUntil("the question", [&] { return run.scene->getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER; });
  const Ref<TextField> timer = game.find("QuestionGroup/timer").as<TextField>();
  std::uint32_t zeroAt = 0;
  game.waitUntil("the time's end", [&] {
    if (zeroAt == 0 && timer->text() == "0.0") zeroAt = EngineCore::now;
    return run.battle->humanCorrectOption() < 0;
  });
  const std::uint32_t endedAt = EngineCore::now;
  game.wait(0.5);
  EXPECT_EQ(timer->text(), "0.0") << "the time ran out with this shown";
  ASSERT_NE(zeroAt, 0U);
  // A tap as the timer reaches zero still counts, and the end does not keep the player waiting beyond that.
  EXPECT_LE(endedAt - zeroAt, server::Battle::ANSWER_GRACE + 50);
}

// No point of the battle comes between the skill button's tap and the skill's choice, so the guide's balloon stays
// over the open list: it asked for the button alone, which is open already by then.
TEST(GuidedSkill, TheBalloonOverTheOpenListAsksForTheSkill) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  OpenBattle run{game, SECOND_STORY_QUEST};
  run.battle->setup()->players[run.battle->humanIndex()]->skillPoint = 99;
  run.enter();
  game.waitUntil("the cards", [&] { return run.scene->isInQuizChoicePhase() && !run.guide().isPlaying(); });
  game.wait(1);
  game.tap("choice0/choice");
  game.waitUntil("the question", [&] { return run.scene->getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER; });
  game.wait(1);
  game.tap("option" + std::to_string(run.battle->humanCorrectOption()) + "/option");
  run.waitForWords("Right answers fill");
  run.tapThroughTheGuide();
  game.tap("skillButton/button");
  game.wait(1);
  ASSERT_TRUE(run.scene->getUILayer().isSkillListShown());
  const auto words = DisplayTreeUtil::get<TextField>(*run.balloon(), "text");
  EXPECT_TRUE(run.balloon()->visible());
  EXPECT_NE(words->text().find("skill to use"), std::string::npos) << words->text();
}

// Each paragraph makes the guide's balloon visible where it last stood: before it had ever been given words, that was
// the screen's top left corner, where an empty box showed under the welcome.
TEST(GuidedBalloon, ShowsNothingBeforeItsFirstWords) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  OpenBattle run{game, FIRST_STORY_QUEST};
  run.enter();
  run.waitForWords("Welcome");
  const Ref<DisplayObject> balloon = run.balloon();
  EXPECT_TRUE(!balloon->visible() || balloon->alpha() == 0) << "alpha " << balloon->alpha();
}

}  // namespace
}  // namespace vyx
