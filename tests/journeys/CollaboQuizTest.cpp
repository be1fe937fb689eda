#include <gmock/gmock.h>

#include <cmath>
#include <optional>
#include <set>

#include "base/Clock.h"
#include "base/TaskQueue.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "effects/movie/MoviePlayer.h"
#include "effects/player/EffectPlayer.h"
#include "engine/Engine.h"
#include "journeys/SoloBattle.h"
#include "platform/display/Display.h"
#include "platform/display/Stage.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/records/QuestRecords.h"
#include "protocol/records/SkillRecords.h"
#include "scene/quest/QuestScene.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/collabo/CollaboCollectLettersExtended.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/model/SkillBook.h"
#include "scene/quest/phase/CollaboCollectLettersPhase.h"
#include "scene/quest/phase/CollaboFillLettersPhase.h"
#include "scene/quest/phase/CollaboQuizPhase.h"
#include "scene/quest/phase/CollaboSurvivalQuizPhase.h"
#include "scene/quest/phase/SkillPerformancePhase.h"
#include "scene/quest/ui/CollaboPlayerGroupUI.h"
#include "scene/quest/ui/CollaboPlayerUI.h"
#include "scene/quest/ui/CollaboQuizTitleUI.h"
#include "scene/quest/ui/PopupBattleLogManager.h"
#include "scene/quest/ui/SkillButtonGroupUI.h"
#include "scene/quest/ui/SkillCutinUI.h"
#include "scene/quest/ui/StatusBarUI.h"
#include "server/battle/Battle.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ImageUtil.h"
#include "sorv/dnd/DragSourceComponent.h"
#include "sorv/text/ColorTextField.h"
#include "support/app/Game.h"
#include "support/engine/Shown.h"
#include "ui/Navigator.h"

namespace vyx {
namespace {

using Progress = NoticeFlagData;

/// A battle against the stand-in, at its first turn, and the quiz that a skill of this player starts in it.
class PartyQuiz {
public:
  explicit PartyQuiz(Game& game) : game(game) {
    const Ref<QuestMatchingResult> result = openBattleFromHome(game);
    scene = enterBattle(game, result);
    battle = game.server->battles.find(result->sessionId);
  }

  /// Starts the kind as the scene does once the server announces it, with this player owning it unless `owner`
  /// names another seat.
  CollaboQuizPhase& start(std::int32_t type, IntList param = {}, std::int32_t owner = -1,
                          std::int32_t limitMillis = 20000) {
    def = make<CollaboQuizDef>();
    def->type = type;
    def->quizLimitTime = limitMillis;
    def->successDelayTime = def->failureDelayTime = def->timeoverDelayTime = 3000;
    def->param = std::move(param);
    const std::int32_t me = battle->humanIndex();
    const bool mine = owner < 0 || owner == me;
    const auto queue = make<TaskQueue>();
    scene->setupCollaboQuizPhase(queue, mine, def);
    queue->startTask();
    game.waitUntil("the quiz's set-up", [&] { return queue->isFinished(); });
    // As a cooperative skill does, the quiz holds the turns: no question of the cast and no blow comes meanwhile.
    battle->holdTurns(true);
    const Value data = battle->startCollabo(*def, mine ? me : owner, Clock::millis());
    std::any kindData;
    if (const auto quiz = data.as<QuizData>()) kindData = quiz;
    if (const auto letters = data.as<CollectLettersData>()) kindData = letters;
    if (const auto fill = data.as<FillLettersData>()) kindData = fill;
    const std::int32_t id =
        type == CollaboQuizDef::TYPE_COLLECT_LETTERS
            ? (mine ? Phase::PHASE_COLLABO_COLLECTLETTERS_OWNER : Phase::PHASE_COLLABO_COLLECTLETTERS)
            : Phase::PHASE_COLLABO_COLLECTLETTERS + type;
    scene->changePhase(id, {mine, def, make<SkillDef>(), std::int32_t{0}, kindData});
    game.wait(0.8);
    auto* phase = dynamic_cast<CollaboQuizPhase*>(scene->getCurrentPhase());
    if (!phase) throw std::runtime_error("no party quiz");
    return *phase;
  }
  void tapOption(std::int32_t option) { game.tap("option" + std::to_string(option) + "/option"); }
  void waitForTheEnd() {
    game.waitUntil("the quiz's end", [&] { return battle->collabo() && battle->collabo()->isOver(); });
    game.wait(2.2);
  }

  Game& game;
  Ref<QuestScene> scene;
  Ref<server::Battle> battle;
  Ref<CollaboQuizDef> def;
};

/// A battle whose first skill book is a charged one of a readers' book whose cooperative quiz is of the kind asked,
/// played from the skill's use to the turns after its quiz.
class SkillQuiz {
public:
  /// `arrange` changes the rest of the server's battle before the client has seen it.
  SkillQuiz(Game& game, std::int32_t type, const std::function<void(BattleSetupInfo&)>& arrange = {}) : game(game) {
    const Ref<QuestMatchingResult> result = openBattleFromHome(game);
    skill = cooperativeSkillOf(type);
    if (!skill) throw std::runtime_error("no readers' book has a skill of that quiz");
    battle = game.server->battles.find(result->sessionId);
    BattlePlayerInfo& me = *battle->setup()->players[battle->humanIndex()];
    me.skillBookIds[0] = skill->id;
    me.skillPoint = skill->skillPoint;
    if (arrange) arrange(*battle->setup());
    scene = enterBattle(game, result);
  }

  /// A skill that plays its quiz and needs no count of right answers.
  static Ref<SkillDef> cooperativeSkillOf(std::int32_t type) {
    for (const auto& [id, book] : GameSetting::def()->bookMap) {
      const Ref<SkillDef> skill = GameSetting::getSkill(book->skill);
      const Ref<CollaboQuizDef> quiz = skill ? GameSetting::getCollaboQuiz(skill->collaboQuiz) : nullptr;
      if (!quiz || quiz->type != type || skill->skipCollaboQuiz || skill->chanceQuizSkill ||
          skill->conditionCorrectCount > 0 || id >= ENEMY_BOOKS)
        continue;
      return skill;
    }
    return nullptr;
  }

  /// Opens the skill list by its button, picks the first skill, aims it and confirms, then waits for its quiz.
  /// `onReady` runs once the client has said that it is ready for the quiz, before the server starts it.
  CollaboQuizPhase& use(const std::function<void()>& onReady = {}) {
    QuestUILayer& layer = scene->getUILayer();
    layer.getStatusBarUI()->showSkillButton();
    game.wait(0.6);
    game.tap("skillButton/button");
    game.wait(0.6);
    // What a tap on the list's first row does.
    layer.getSkillButtonUI()->onSkillTriggered(0);
    game.waitUntil("the aim", [&] { return scene->getCurrentPhaseIndex() == Phase::PHASE_SKILL_TARGET_CHOICE; });
    game.wait(1);
    const Ref<Sprite> dialog = scene->getCurrentPhase()->getDisplaySprite();
    game.tap("challenge");
    game.waitUntil("the countdown", [&] { return scene->isInCollaboQuizCountdown(); });
    // The confirmed skill's question is gone before anything of its quiz comes over the battle.
    EXPECT_EQ(dialog->stage(), nullptr);
    game.shot("collabo-skill-countdown-" + std::to_string(skill->collaboQuiz));
    if (onReady) {
      game.waitUntil("the ready word",
                     [&] { return battle->receivedCount(VyxPacketConstants::QUEST_C_COLLABO_READY) > 0; });
      onReady();
    }
    game.waitUntil("the cut-in", [&] { return layer.getSkillCutinUI()->getDisplaySprite()->visible(); });
    game.shot("collabo-skill-cutin-" + std::to_string(skill->collaboQuiz));
    game.waitUntil("the quiz", [&] { return dynamic_cast<CollaboQuizPhase*>(scene->getCurrentPhase()) != nullptr; });
    {
      // Up to the quiz, while the cut-in shows, the title card stands under the log's line, where the party's lines
      // pop up.
      constexpr Rect line{40, 96, 560, 44};
      const Rect title = DisplayTreeUtil::get(*layer.getCollaboQuizTitleUI()->getDisplaySprite(), "collaboQuizName")
                             ->getBounds(&Display::stage());
      EXPECT_GE(title.y, line.bottom());
    }
    game.wait(0.8);
    return dynamic_cast<CollaboQuizPhase&>(*scene->getCurrentPhase());
  }
  void tapOption(std::int32_t option) { game.tap("option" + std::to_string(option) + "/option"); }
  /// Until the quiz has ended and its skill has been performed or has come to nothing.
  void waitForTheTurns() {
    game.waitUntil("the quiz's end", [&] { return battle->collabo() && battle->collabo()->isOver(); });
    game.waitUntil("the turns again", [&] { return scene->isInQuizChoicePhase() || battle->isOver(); });
  }
  const BattlePlayerInfo& truth() const { return *battle->setup()->players[battle->humanIndex()]; }

  static constexpr std::int32_t ENEMY_BOOKS = 9001;
  Game& game;
  Ref<SkillDef> skill;
  Ref<QuestScene> scene;
  Ref<server::Battle> battle;
};

TEST(PartyQuizzes, ASkillWhoseQuizSucceedsIsPerformedAndTheTurnsGoOn) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  SkillQuiz run{game, CollaboQuizDef::TYPE_COMMON_QUESTION};
  const std::int32_t others = run.scene->getPlayerModel((run.battle->humanIndex() + 1) % 4)->getSkillPoint();
  CollaboQuizPhase& phase = run.use();
  EXPECT_EQ(run.battle->collabo()->type(), CollaboQuizDef::TYPE_COMMON_QUESTION);
  game.shot("collabo-skill-common-question");
  const std::int32_t me = run.battle->humanIndex();
  EXPECT_FALSE(run.scene->getUILayer().getCollaboPlayerUI(me)->isShown());
  run.tapOption(run.battle->collabo()->correctOption());
  game.waitUntil("the quiz's result", [&] { return phase.getResult() != CollaboQuizPhase::RESULT_UNSET; });
  // Every panel has come up as its player answered.
  for (std::int32_t player = 0; player < 4; ++player)
    EXPECT_TRUE(run.scene->getUILayer().getCollaboPlayerUI(player)->isShown()) << player;
  // The quiz's end brings the status bar back without undoing the movie's mode, whose ground fades out.
  game.waitUntil("the skill movie", [&] { return run.scene->isInSkillMoviePhase(); });
  game.wait(0.5);
  const Ref<StatusBarUI>& bar = run.scene->getUILayer().getStatusBarUI();
  EXPECT_EQ(DisplayTreeUtil::get<DisplayObject>(*bar->getDisplaySprite(), "statusBG")->alpha(), 0);
  run.waitForTheTurns();
  ASSERT_FALSE(run.battle->isOver());
  EXPECT_EQ(phase.getResult(), CollaboQuizPhase::RESULT_SUCCESS);
  EXPECT_TRUE(run.scene->getMyPlayerModel()->getSkillBook(0)->isUsedSkill());
  EXPECT_EQ(run.truth().usedSkillBooks.getOr(0), 1);
  // Client and server count the points alike: the owner paid, the others earned the quiz's reward.
  EXPECT_EQ(run.scene->getMyPlayerModel()->getSkillPoint(), run.truth().skillPoint);
  const std::int32_t other = (run.battle->humanIndex() + 1) % 4;
  EXPECT_EQ(run.scene->getPlayerModel(other)->getSkillPoint(), run.battle->setup()->players[other]->skillPoint);
  EXPECT_GE(run.scene->getPlayerModel(other)->getSkillPoint(),
            others + GameSetting::rule()->collaboQuizCorrectIncreaseSkillPoint);
  game.shot("collabo-skill-after-success");
}

TEST(PartyQuizzes, TheFieldComesBackAsTheSkillsMovieEnds) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  SkillQuiz run{game, CollaboQuizDef::TYPE_COMMON_QUESTION};
  run.use();
  run.tapOption(run.battle->collabo()->correctOption());
  game.waitUntil("the skill movie", [&] { return run.scene->isInSkillMoviePhase(); });
  QuestUILayer& layer = run.scene->getUILayer();
  const Ref<MoviePlayer> movie = layer.getSkillCutinUI()->getSkillMovie();
  ASSERT_TRUE(movie);
  ASSERT_TRUE(layer.getSkillCutinUI()->isSmallMovie());
  game.waitUntil("the movie's end", [&] { return movie->stage() == nullptr; });
  // Behind the movie the field is dark; once it has gone the skill's total comes over the field again at once.
  int dark = 0;
  for (; run.scene->isInSkillMoviePhase(); ++dark) {
    ASSERT_LT(dark, 60 * 15) << "the movie's phase never ends";
    game.step();
  }
  EXPECT_LE(dark, 6) << "frames of a dark field after the movie";
  EXPECT_TRUE(layer.getBackgroundContainer()->visible());
  run.waitForTheTurns();
  EXPECT_FALSE(run.battle->isOver());
}

TEST(PartyQuizzes, ASkillWhoseQuizFailsComesToNothingButItsPointsArePaid) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  SkillQuiz run{game, CollaboQuizDef::TYPE_ELIMINATION};
  CollaboQuizPhase& phase = run.use();
  // Striking out the right answer leaves a wrong one over, whatever the cast picks.
  run.tapOption(run.battle->collabo()->correctOption());
  run.waitForTheTurns();
  ASSERT_FALSE(run.battle->isOver());
  EXPECT_EQ(phase.getResult(), CollaboQuizPhase::RESULT_FAILURE);
  EXPECT_FALSE(run.scene->getMyPlayerModel()->getSkillBook(0)->isUsedSkill());
  EXPECT_EQ(run.truth().usedSkillBooks.getOr(0), 0);
  EXPECT_EQ(run.truth().skillPoint, 0);
  EXPECT_EQ(run.scene->getMyPlayerModel()->getSkillPoint(), run.truth().skillPoint);
}

/// Plays the quiz out: its banner comes and goes within the quiz's result time, before the turns, the skill's movie
/// or its blow come back.
void expectTheBannerWithinTheQuiz(Game& game, QuestScene& scene, const CollaboQuizPhase& phase) {
  const auto bannerUp = [] {
    return std::ranges::any_of(std::array{"CollaboSuccess", "CollaboFailure", "TimeupGroup"},
                               [](const char* name) { return !shown::at(name).empty(); });
  };
  bool judged = false;
  game.waitUntil("the quiz's phase left", [&] {
    judged = judged || bannerUp();
    return scene.getCurrentPhase() != &phase;
  });
  EXPECT_TRUE(judged) << "no banner";
  game.wait(0.05);
  EXPECT_FALSE(bannerUp()) << "the banner outlives its quiz";
}

/// Each kind that the sample game's books have as a skill, from the skill's use back to the turns: how this player
/// plays it, and how long it first waits.
struct SkillKind {
  std::int32_t type;
  /// Taps the right option once, after `wait` seconds; the kinds without get played by the cast alone.
  bool answers;
  double wait = 0;
};

class SkillQuizKinds : public testing::TestWithParam<SkillKind> {};

TEST_P(SkillQuizKinds, ComesBackToTheTurnsWithClientAndServerAgreed) {
  const SkillKind kind = GetParam();
  Game game{savedAt(Progress::PROGRESS_MAX)};
  SkillQuiz run{game, kind.type};
  CollaboQuizPhase& phase = run.use();
  EXPECT_EQ(run.battle->collabo()->type(), kind.type);
  game.shot("collabo-skill-kind-" + std::to_string(kind.type));
  {
    // The skill's line in the battle log pops up clear of the quiz's card.
    const Ref<PopupBattleLogManager>& log = run.scene->getUILayer().getPopupBattleLog();
    ASSERT_GT(log->numChildren(), 0);
    const Rect line = log->getBounds(&Display::stage());
    const Rect card = DisplayTreeUtil::get(*phase.getDisplaySprite(), "QuestionGroup")->getBounds(&Display::stage());
    EXPECT_LE(line.bottom(), card.y) << "line " << line.y << " to " << line.bottom() << ", card from " << card.y;
  }
  if (kind.answers) {
    game.wait(kind.wait);
    if (!run.battle->collabo()->isOver()) run.tapOption(run.battle->collabo()->correctOption());
  }
  expectTheBannerWithinTheQuiz(game, *run.scene, phase);
  run.waitForTheTurns();
  ASSERT_FALSE(run.battle->isOver());
  ASSERT_NE(phase.getResult(), CollaboQuizPhase::RESULT_UNSET);
  const bool success = phase.getResult() == CollaboQuizPhase::RESULT_SUCCESS;
  EXPECT_EQ(run.battle->collabo()->succeeded(), success);
  // Only a quiz that succeeded spends the skill; either way both sides count the owner's points alike.
  EXPECT_EQ(run.scene->getMyPlayerModel()->getSkillBook(0)->isUsedSkill(), success);
  EXPECT_EQ(run.truth().usedSkillBooks.getOr(0), success ? 1 : 0);
  EXPECT_EQ(run.scene->getMyPlayerModel()->getSkillPoint(), run.truth().skillPoint);
}

INSTANTIATE_TEST_SUITE_P(PartyQuizzes, SkillQuizKinds,
                         testing::Values(SkillKind{CollaboQuizDef::TYPE_COLLECT_LETTERS, true, 5},
                                         SkillKind{CollaboQuizDef::TYPE_COMMON_QUESTION, true},
                                         SkillKind{CollaboQuizDef::TYPE_ELIMINATION, true},
                                         SkillKind{CollaboQuizDef::TYPE_FILL_LETTERS, false},
                                         SkillKind{CollaboQuizDef::TYPE_TWO_CHOICE, true},
                                         SkillKind{CollaboQuizDef::TYPE_SURVIVAL, true},
                                         SkillKind{CollaboQuizDef::TYPE_SPEED_ANSWER, true}),
                         [](const testing::TestParamInfo<SkillKind>& info) {
                           return "Kind" + std::to_string(info.param.type);
                         });

/// A battle whose first enemy soon uses a skill with a party quiz of the kind asked, played from the enemy's
/// countdown to the turns after the skill has landed.
class EnemyQuiz {
public:
  EnemyQuiz(Game& game, std::int32_t type) : game(game) {
    const Ref<QuestMatchingResult> result = openBattleFromHome(game);
    skill = enemySkillOf(type);
    if (!skill) throw std::runtime_error("no enemy has a skill of that quiz");
    battle = game.server->battles.find(result->sessionId);
    BattleEnemyInfo& enemy = *battle->setup()->enemies[0];
    enemy.skillId = skill->id;
    enemy.skillRestTime = SOON;
    scene = startBattle(game, result);
  }

  static Ref<SkillDef> enemySkillOf(std::int32_t type) {
    for (const auto& [id, skill] : GameSetting::def()->skillMap) {
      const Ref<CollaboQuizDef> quiz = skill ? GameSetting::getCollaboQuiz(skill->collaboQuiz) : nullptr;
      if (quiz && quiz->type == type && !skill->skipCollaboQuiz && id >= SkillQuiz::ENEMY_BOOKS) return skill;
    }
    return nullptr;
  }

  CollaboQuizPhase& waitForTheQuiz() {
    game.waitUntil("the enemy's countdown", [&] { return scene->isInCollaboQuizCountdown(); });
    EXPECT_TRUE(scene->isSkillByEnemy());
    game.waitUntil("the quiz", [&] { return dynamic_cast<CollaboQuizPhase*>(scene->getCurrentPhase()) != nullptr; });
    game.wait(0.8);
    return dynamic_cast<CollaboQuizPhase&>(*scene->getCurrentPhase());
  }

  static constexpr std::int32_t SOON = 1500;
  Game& game;
  Ref<SkillDef> skill;
  Ref<QuestScene> scene;
  Ref<server::Battle> battle;
};

/// Whose skill brings the fill-letters quiz, this player's or the enemy's, on a screen of that size.
struct FillDragCase {
  const char* name;
  bool byEnemy;
  int width;
  int height;
};

class QuickFillDrags : public testing::TestWithParam<FillDragCase> {};

TEST_P(QuickFillDrags, EachLandsOnItsBlank) {
  Device device;
  device.width = GetParam().width;
  device.height = GetParam().height;
  Game game{savedAt(Progress::PROGRESS_MAX), device};
  std::optional<SkillQuiz> own;
  std::optional<EnemyQuiz> enemys;
  CollaboQuizPhase* started = nullptr;
  if (GetParam().byEnemy) {
    started = &enemys.emplace(game, CollaboQuizDef::TYPE_FILL_LETTERS).waitForTheQuiz();
  } else {
    started = &own.emplace(game, CollaboQuizDef::TYPE_FILL_LETTERS).use();
  }
  auto& phase = dynamic_cast<CollaboFillLettersPhase&>(*started);
  // Every point of a tile at home and of a blank takes the finger: nothing of the battle screen lies over them, seen
  // or not.
  const auto expectTouchable = [&](const DisplayObject& element, const std::string& what) {
    const Rect area = element.getBounds(&Display::stage());
    for (int row = 1; row < 8; ++row) {
      for (int column = 1; column < 8; ++column) {
        const Point at(area.x + area.width * column / 8, area.y + area.height * row / 8);
        DisplayObject* hit = Display::stage().hitTest(at);
        std::string chain;
        bool reaches = false;
        for (DisplayObject* up = hit; up; up = up->parent()) {
          reaches = reaches || up == &element;
          chain += std::string(up->name()) + "<";
        }
        EXPECT_TRUE(reaches) << what << " at " << at.x << "," << at.y << " is under " << chain;
      }
    }
  };
  for (std::int32_t tile = 0; tile < phase.getTileCount(); ++tile)
    expectTouchable(*phase.tileView(tile), "tile " + std::to_string(tile));
  for (std::int32_t blank = 0; blank < phase.getBlankCount(); ++blank)
    expectTouchable(*phase.blankView(blank), "blank " + std::to_string(blank));
  // Drags in quick succession, the next one begun as soon as the last has landed, whatever its verdict: every drag of
  // a tile that is at home onto an open blank must land there.
  const auto drag = [&](const DisplayObject& from, const DisplayObject& to) {
    const Point start = shown::reach(from).value();
    const Point end = shown::reach(to).value();
    game.press(start);
    game.glide(start, end, 4);
    game.lift(end);
    game.step();
  };
  int drags = 0;
  while (phase.getResult() == CollaboQuizPhase::RESULT_UNSET && drags < 60) {
    std::int32_t tile = -1, blank = -1;
    for (std::int32_t t = 0; t < phase.getTileCount() && tile < 0; ++t)
      if (phase.isTileDraggable(t) && phase.tileView(t)->visible()) tile = t;
    for (std::int32_t b = 0; b < phase.getBlankCount() && blank < 0; ++b)
      if (!phase.isBlankCorrect(b) && phase.tileOnBlank(b) < 0) blank = b;
    if (tile < 0 || blank < 0) {
      game.step();
      continue;
    }
    ++drags;
    drag(*phase.tileView(tile), *phase.blankView(blank));
    if (phase.getResult() != CollaboQuizPhase::RESULT_UNSET) break;
    if (phase.tileOnBlank(blank) == tile || phase.isBlankCorrect(blank)) continue;
    std::string under;
    for (DisplayObject* hit = Display::stage().hitTest(shown::reach(*phase.blankView(blank)).value()); hit;
         hit = hit->parent())
      under += std::string(hit->name()) + "<";
    ADD_FAILURE() << "drag " << drags << ": tile " << phase.tileLetter(tile) << " onto blank " << blank
                  << " missed; under the blank: " << under;
  }
  EXPECT_GT(drags, 0);
}

INSTANTIATE_TEST_SUITE_P(PartyQuizzes, QuickFillDrags,
                         testing::Values(FillDragCase{"ByOwnSkill", false, 640, 1136},
                                         FillDragCase{"ByEnemy", true, 640, 1136},
                                         FillDragCase{"ByEnemyOnATallerScreen", true, 720, 1280}),
                         [](const testing::TestParamInfo<FillDragCase>& info) { return info.param.name; });

class EnemyQuizKinds : public testing::TestWithParam<std::int32_t> {};

TEST_P(EnemyQuizKinds, AnEnemysSkillPlaysItsQuizThenLandsAndTheTurnsGoOn) {
  const std::int32_t type = GetParam();
  Game game{savedAt(Progress::PROGRESS_MAX)};
  EnemyQuiz run{game, type};
  CollaboQuizPhase& phase = run.waitForTheQuiz();
  ASSERT_TRUE(run.battle->collabo());
  EXPECT_EQ(run.battle->collabo()->type(), type);
  game.shot("collabo-enemy-kind-" + std::to_string(type));
  const std::int32_t me = run.battle->humanIndex();
  // The quiz's owner is the player whom the enemy aims at; whoever it is, this player answers right where it can.
  if (type != CollaboQuizDef::TYPE_FILL_LETTERS && !run.battle->collabo()->isOver()) {
    game.wait(type == CollaboQuizDef::TYPE_COLLECT_LETTERS ? 5 : 0);
    if (!run.battle->collabo()->isOver())
      game.tap("option" + std::to_string(run.battle->collabo()->correctOption()) + "/option");
  }
  game.waitUntil("the quiz's end", [&] { return run.battle->collabo()->isOver(); });
  expectTheBannerWithinTheQuiz(game, *run.scene, phase);
  // Whatever the quiz came to, the enemy's skill lands after it.
  game.waitUntil("the skill's performance",
                 [&] { return dynamic_cast<SkillPerformancePhase*>(run.scene->getOverwrapPhase()) != nullptr; });
  game.shot("collabo-enemy-kind-" + std::to_string(type) + "-lands");
  game.waitUntil("the turns again", [&] { return run.scene->isInQuizChoicePhase() || run.battle->isOver(); });
  ASSERT_NE(phase.getResult(), CollaboQuizPhase::RESULT_UNSET);
  EXPECT_EQ(run.battle->collabo()->succeeded(), phase.getResult() == CollaboQuizPhase::RESULT_SUCCESS);
  game.wait(1);
  // Both sides count the blow alike.
  EXPECT_EQ(run.scene->getMyPlayerModel()->getPlayerInfo()->hp, run.battle->setup()->players[me]->hp);
  // Nothing of the skill stays over the turns: its cut-in and its movie are gone.
  QuestUILayer& layer = run.scene->getUILayer();
  EXPECT_FALSE(layer.getSkillCutinUI()->getDisplaySprite()->visible());
  for (const Ref<DisplayObject>& left : layer.getSkillContainer()->children()) EXPECT_FALSE(left.as<MoviePlayer>());
}

INSTANTIATE_TEST_SUITE_P(PartyQuizzes, EnemyQuizKinds,
                         testing::Values(CollaboQuizDef::TYPE_COLLECT_LETTERS, CollaboQuizDef::TYPE_COMMON_QUESTION,
                                         CollaboQuizDef::TYPE_ELIMINATION, CollaboQuizDef::TYPE_FILL_LETTERS,
                                         CollaboQuizDef::TYPE_TWO_CHOICE, CollaboQuizDef::TYPE_SURVIVAL,
                                         CollaboQuizDef::TYPE_SPEED_ANSWER),
                         [](const testing::TestParamInfo<std::int32_t>& info) {
                           return "Kind" + std::to_string(info.param);
                         });

TEST(PartyQuizzes, AnEnemysCountdownDuringTheAnswerStandsClearOfItAndKeepsTheSkillButtonAwayUntilTheQuiz) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const Ref<QuestMatchingResult> result = openBattleFromHome(game);
  const Ref<server::Battle> battle = game.server->battles.find(result->sessionId);
  BattleEnemyInfo& enemy = *battle->setup()->enemies[0];
  enemy.skillId = EnemyQuiz::enemySkillOf(CollaboQuizDef::TYPE_COMMON_QUESTION)->id;
  enemy.skillRestTime = 4000;
  const Ref<QuestScene> scene = enterBattle(game, result);
  // The enemy's skill falls due while the player reads the question; its countdown comes once it is answered, while
  // the answer's blow still plays.
  answerATurnRightly(game, *scene, *battle, [&] { game.wait(6); });
  game.waitUntil("the enemy's countdown", [&] { return scene->isInCollaboQuizCountdown(); });
  ASSERT_EQ(scene->getCurrentPhaseIndex(), Phase::PHASE_QUIZ_ANSWER);
  game.wait(0.5);
  // The big digits stand over the enemy, clear of the question and its answers.
  const Ref<DisplayObject> digit = game.find("count_3");
  ASSERT_TRUE(digit);
  const Rect digits = digit->getBounds(nullptr);
  for (const char* part : {"QuestionGroup", "option0/option", "option1/option"}) {
    const Ref<DisplayObject> shown = game.find(part);
    ASSERT_TRUE(shown) << part;
    EXPECT_TRUE(digits.intersection(shown->getBounds(nullptr)).isEmpty()) << part;
  }
  game.shot("collabo-enemy-countdown-over-the-answer");
  const Ref<DisplayObject> skillButton = scene->getUILayer().getSkillButtonUI()->getDisplaySprite();
  // Whether it shows: every container up to the stage is visible and not faded out.
  const auto shown = [&] {
    for (const DisplayObject* up = skillButton.get(); up; up = up->parent()) {
      if (!up->visible() || up->alpha() <= 0) return false;
    }
    return skillButton->stage() != nullptr;
  };
  // Neither the answer's turn nor the cards that follow it bring the button back over the countdown and the quiz's
  // title; it comes back with the turns after the quiz.
  bool seen = false;
  for (int frame = 0; frame < 2000 && !dynamic_cast<CollaboQuizPhase*>(scene->getCurrentPhase()); ++frame) {
    game.step();
    if (shown() && !seen) game.shot("collabo-enemy-countdown-skill-button");
    seen = seen || shown();
  }
  EXPECT_FALSE(seen);
  // The quiz's last seconds count where its question, its answers and the party's icons all stay in sight: over an
  // answer, the count hid it in the very seconds that count.
  game.waitUntil("the last seconds' count", [&] { return digit->alpha() > 0.5 || !battle->collabo(); });
  if (battle->collabo() && !battle->collabo()->isOver()) {
    for (int frame = 0; frame < 60 * 3 && digit->alpha() > 0; ++frame) {
      const Rect count = digit->getBounds(nullptr);
      // It stands on the card's top row by the clock, clear of the genre and the question.
      for (const char* part : {"QuestionGroup/genreBand", "QuestionGroup/questionText", "option0/option",
                               "option1/option", "option2/option", "option3/option", "pos0", "pos1", "pos2", "pos3"}) {
        for (const Ref<DisplayObject>& shown : shown::at(part)) {
          ASSERT_TRUE(count.intersection(shown->getBounds(nullptr)).isEmpty()) << part << ", frame " << frame;
        }
      }
      if (frame == 30) game.shot("collabo-enemy-quiz-last-seconds");
      game.step();
    }
  }
  game.waitUntil("the turns again", [&] { return scene->isInQuizChoicePhase() || battle->isOver(); });
  game.wait(1);
  if (!battle->isOver()) {
    EXPECT_TRUE(shown());
  }
}

// An enemy's count may end just as the player's card opens its question: the notice of its quiz then comes while the
// question is read, and stands over the enemy, not over the question's text.
TEST(PartyQuizzes, AnEnemysNoticeThatMeetsAnOpenQuestionLeavesItReadable) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const Ref<QuestMatchingResult> result = openBattleFromHome(game);
  const Ref<server::Battle> battle = game.server->battles.find(result->sessionId);
  BattleEnemyInfo& enemy = *battle->setup()->enemies[0];
  enemy.skillId = EnemyQuiz::enemySkillOf(CollaboQuizDef::TYPE_COMMON_QUESTION)->id;
  enemy.skillRestTime = 4000;
  const Ref<QuestScene> scene = enterBattle(game, result);
  game.waitUntil("the enemy's countdown", [&] { return scene->isInCollaboQuizCountdown(); });
  ASSERT_TRUE(waitToTap(game, "choice0/choice", [&] { return !scene->isInQuizChoicePhase(); }));
  game.tap("choice0/choice");
  game.waitUntil("the enemy's notice", [&] { return !shown::at("enemySprite").empty(); });
  const Ref<DisplayObject> notice = shown::at("enemySprite").front();
  ASSERT_EQ(scene->getCurrentPhaseIndex(), Phase::PHASE_QUIZ_ANSWER);
  game.wait(0.3);
  const Ref<DisplayObject> question = game.find("QuestionGroup");
  ASSERT_TRUE(question);
  game.shot("collabo-enemy-notice-over-a-question");
  EXPECT_TRUE(notice->getBounds(nullptr).intersection(question->getBounds(nullptr)).isEmpty());
}

constexpr double COUNT_GLOW = 30;

/// What a frame shows across the big digits of the count before a party quiz, by the path of names down to it: none
/// but the enemies that the count stands over and the screen's backdrops.
std::vector<std::string> acrossTheCount() {
  Rect digits;
  for (const char* name : {"count_3", "count_2", "count_1"}) {
    const auto digit = shown::at(name);
    if (!digit.empty() && digit.front()->alpha() > 0) digits = digit.front()->getBounds(nullptr);
  }
  // The digit's glyph, inside the soft glow around it.
  digits =
      Rect(digits.x + COUNT_GLOW, digits.y + COUNT_GLOW, digits.width - 2 * COUNT_GLOW, digits.height - 2 * COUNT_GLOW);
  std::vector<std::string> crossing;
  if (digits.isEmpty()) return crossing;
  for (const Ref<DisplayObject>& object : shown::all()) {
    const Rect bounds = object->getBounds(nullptr);
    if (object->asContainer() || digits.intersection(bounds).isEmpty()) continue;
    std::string path;
    for (const DisplayObject* up = object.get(); up; up = up->parent()) path = up->name() + "/" + path;
    const bool backdrop = bounds.height >= Engine::designHeight;
    if (backdrop || path.find("count_") != std::string::npos || path.find("enemyContainer/enemy/") != std::string::npos)
      continue;
    crossing.push_back(path);
  }
  return crossing;
}

struct CountCase {
  const char* name;
  std::size_t enemies;
  /// Whether the count comes as the player's answer still plays, or at the cards.
  bool atTheAnswer;
};

class CountOverTheEnemies : public testing::TestWithParam<CountCase> {};

// The blows under way as the count starts still land, with their numbers and flashes; they wait unseen where the
// digits stand, and come back if the count is called off.
TEST_P(CountOverTheEnemies, NothingElseCrossesItsDigitsWhileItCounts) {
  const CountCase& param = GetParam();
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const Ref<QuestMatchingResult> result = openBattleFromHome(game);
  const Ref<server::Battle> battle = game.server->battles.find(result->sessionId);
  auto& enemies = battle->setup()->enemies;
  while (static_cast<std::size_t>(enemies.size()) < param.enemies)
    enemies.push_back(make<BattleEnemyInfo>(*enemies[0]));
  enemies[0]->skillId = EnemyQuiz::enemySkillOf(CollaboQuizDef::TYPE_COMMON_QUESTION)->id;
  enemies[0]->skillRestTime = param.atTheAnswer ? 4000 : 3000;
  const Ref<QuestScene> scene = enterBattle(game, result);
  if (param.atTheAnswer) answerATurnRightly(game, *scene, *battle, [&] { game.wait(6); });
  game.waitUntil("the enemy's countdown", [&] { return scene->isInCollaboQuizCountdown(); });
  int counted = 0;
  for (int frame = 0; frame < 400 && scene->isInCollaboQuizCountdown(); ++frame) {
    game.step();
    const auto crossing = acrossTheCount();
    if (!crossing.empty()) game.shot(std::string("collabo-count-crossed-") + param.name);
    ASSERT_THAT(crossing, testing::IsEmpty()) << "at frame " << frame;
    ++counted;
  }
  EXPECT_GT(counted, 60);
}

INSTANTIATE_TEST_SUITE_P(PartyQuizzes, CountOverTheEnemies,
                         testing::Values(CountCase{"OneEnemyAtTheAnswer", 1, true},
                                         CountCase{"ThreeEnemiesAtTheAnswer", 3, true},
                                         CountCase{"ThreeEnemiesAtTheCards", 3, false}),
                         [](const testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

TEST(PartyQuizzes, AnEnemysQuizWaitsWhileThePlayerAimsASkillWhoseQuizThenComesFirst) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  SkillQuiz run{game, CollaboQuizDef::TYPE_SPEED_ANSWER, [](BattleSetupInfo& setup) {
                  setup.enemies[0]->skillId = EnemyQuiz::enemySkillOf(CollaboQuizDef::TYPE_COMMON_QUESTION)->id;
                  setup.enemies[0]->skillRestTime = 2000;
                }};
  QuestUILayer& layer = run.scene->getUILayer();
  layer.getStatusBarUI()->showSkillButton();
  game.wait(0.6);
  game.tap("skillButton/button");
  game.wait(0.6);
  layer.getSkillButtonUI()->onSkillTriggered(0);
  game.waitUntil("the aim", [&] { return run.scene->getCurrentPhaseIndex() == Phase::PHASE_SKILL_TARGET_CHOICE; });
  // The enemy's skill falls due while the player reads the skill: no countdown, title or cut-in comes over the aim.
  game.wait(6);
  EXPECT_FALSE(run.scene->isInCollaboQuizCountdown());
  EXPECT_FALSE(layer.getSkillCutinUI()->getDisplaySprite()->visible());
  EXPECT_FALSE(run.battle->collabo());
  game.tap("challenge");
  game.waitUntil("the player's quiz", [&] { return dynamic_cast<CollaboQuizPhase*>(run.scene->getCurrentPhase()); });
  EXPECT_FALSE(run.scene->isSkillByEnemy());
  EXPECT_EQ(run.battle->collabo()->type(), CollaboQuizDef::TYPE_SPEED_ANSWER);
}

TEST(PartyQuizzes, TheCommonQuestionEndsInSuccessWhenTheCastHasAnswered) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  PartyQuiz quiz{game};
  CollaboQuizPhase& phase = quiz.start(CollaboQuizDef::TYPE_COMMON_QUESTION);
  const std::int32_t enemyHp = quiz.battle->setup()->enemies[0]->hp;
  game.shot("collabo-common-question");

  // A stamp during the quiz shows at the sender's place in the row of icons.
  QuestUILayer& layer = quiz.scene->getUILayer();
  quiz.scene->sendPlayEmotion(1);
  game.waitUntil("the stamp", [&] { return game.find("stamp1") != nullptr; });
  const Ref<DisplayObject> place =
      layer.getCollaboPlayerGroup()->getPlace(quiz.scene->getPlayerPosition(quiz.battle->humanIndex()));
  ASSERT_TRUE(place);
  // There and not on the icon's plate, which moves with the icon's own tweens.
  EXPECT_EQ(quiz.scene->getEmotionTargetSprite(quiz.battle->humanIndex()), place);
  const Point expected = Engine::getCoordGlobal(*place);
  const Ref<DisplayObject> stamp = layer.getEmotionContainer()->children().back();
  EXPECT_NEAR(stamp->x(), expected.x, 0.5);
  EXPECT_NEAR(stamp->y(), expected.y, 0.5);
  // It stands across the sender's own icon, over its figure: clear of its name and of the icons beside it.
  game.wait(0.4);
  const Rect icon = place->getBounds(nullptr);
  const Rect shown = DisplayTreeUtil::get(*stamp, "stamp1")->getBounds(nullptr);
  EXPECT_GE(shown.x, icon.x);
  EXPECT_LE(shown.right(), icon.right());
  EXPECT_TRUE(shown.intersection(DisplayTreeUtil::get(*place, "name")->getBounds(nullptr)).isEmpty());

  quiz.tapOption(quiz.battle->collabo()->correctOption());
  quiz.waitForTheEnd();
  game.shot("collabo-common-judge");
  // The cast strikes no blow during the party's quiz, whose hits would flare behind the question card.
  EXPECT_EQ(quiz.battle->setup()->enemies[0]->hp, enemyHp);
  EXPECT_EQ(phase.getResult(), CollaboQuizPhase::RESULT_SUCCESS);
  EXPECT_TRUE(quiz.scene->isCollaboQuizResult());
}

TEST(PartyQuizzes, AWrongAnswersRevealLeavesEveryOptionInARowOfItsOwn) {
  // The chosen option slides to the answer place; once the right one is revealed, neither may stand over the other
  // nor over a row left where it was.
  Game game{savedAt(Progress::PROGRESS_MAX)};
  PartyQuiz quiz{game};
  quiz.start(CollaboQuizDef::TYPE_COMMON_QUESTION);
  const std::int32_t correct = quiz.battle->collabo()->correctOption();
  quiz.tapOption((correct + 1) % 4);
  quiz.waitForTheEnd();
  game.wait(1.5);
  game.shot("collabo-common-revealed");
  const auto buttons = shown::at("OptionGroup/option");
  ASSERT_EQ(buttons.size(), 4U);
  for (std::size_t a = 0; a < buttons.size(); ++a)
    for (std::size_t b = a + 1; b < buttons.size(); ++b)
      EXPECT_TRUE(buttons[a]->getBounds(nullptr).intersection(buttons[b]->getBounds(nullptr)).isEmpty())
          << "options " << a << " and " << b << " overlap";
}

TEST(PartyQuizzes, AChosenOptionTakesTheAnswerPlaceWhileTheOthersFadeAndShrinkInTheirRows) {
  // The answer place is the first row: the row left there must shrink under the chosen one and not show beside it.
  Game game{savedAt(Progress::PROGRESS_MAX)};
  PartyQuiz quiz{game};
  quiz.start(CollaboQuizDef::TYPE_COMMON_QUESTION);
  const auto button = [&](int n) { return game.find("option" + std::to_string(n) + "/option"); };
  std::vector<Rect> slots;
  for (int n = 0; n < 4; ++n) slots.push_back(button(n)->getBounds(nullptr));
  constexpr int CHOSEN = 2;
  quiz.tapOption(CHOSEN);
  game.wait(0.4);
  const Rect chosen = button(CHOSEN)->getBounds(nullptr);
  EXPECT_NEAR(chosen.y, slots[0].y, 0.5) << "at the answer place";
  EXPECT_NEAR(chosen.width, slots[CHOSEN].width, 0.5) << "whole";
  for (int n = 0; n < 4; ++n) {
    if (n == CHOSEN) continue;
    const Rect row = button(n)->getBounds(nullptr);
    EXPECT_LT(button(n)->parent()->alpha(), 1) << "option " << n << " fades";
    EXPECT_LT(row.width, slots[n].width - 1) << "option " << n << " shrinks";
    EXPECT_NEAR(row.x + row.width / 2, slots[n].x + slots[n].width / 2, 0.5) << "option " << n << " keeps its middle";
    EXPECT_NEAR(row.y + row.height / 2, slots[n].y + slots[n].height / 2, 0.5) << "option " << n << " keeps its row";
  }
  const Rect first = button(0)->getBounds(nullptr);
  EXPECT_TRUE(first.x >= chosen.x && first.y >= chosen.y && first.right() <= chosen.right() &&
              first.bottom() <= chosen.bottom())
      << "the first row lies wholly under the chosen one";
  game.shot("collabo-common-chosen");
}

TEST(PartyQuizzes, TheSpeedAnswerEndsAtTheFirstRightAnswer) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  PartyQuiz quiz{game};
  CollaboQuizPhase& phase = quiz.start(CollaboQuizDef::TYPE_SPEED_ANSWER);
  game.shot("collabo-speed-answer");
  quiz.tapOption(quiz.battle->collabo()->correctOption());
  quiz.waitForTheEnd();
  EXPECT_EQ(phase.getResult(), CollaboQuizPhase::RESULT_SUCCESS);
}

TEST(PartyQuizzes, EliminationTakesFourPicksAndLeavesTheLastOption) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  PartyQuiz quiz{game};
  CollaboQuizPhase& phase = quiz.start(CollaboQuizDef::TYPE_ELIMINATION);
  game.shot("collabo-elimination");
  quiz.tapOption((quiz.battle->collabo()->correctOption() + 1) % 5);
  quiz.waitForTheEnd();
  game.shot("collabo-elimination-judge");
  EXPECT_NE(phase.getResult(), CollaboQuizPhase::RESULT_UNSET);
}

TEST(PartyQuizzes, TwoChoiceAnswersRunTowardTheGoal) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  PartyQuiz quiz{game};
  CollaboQuizPhase& phase = quiz.start(CollaboQuizDef::TYPE_TWO_CHOICE, {5});
  game.shot("collabo-two-choice");
  const Ref<Sprite>& phases = quiz.scene->getUILayer().getPhaseContainer();
  const auto sparks = [&] {
    return std::ranges::count_if(phases->children(), [](const Ref<DisplayObject>& child) {
      const auto effect = child.as<EffectPlayer>();
      return effect && effect->effectName == "efx-choice";
    });
  };
  // Each right answer, the own or a bot's, sends a spark from its icon to the ring.
  game.waitUntil("a spark toward the ring", [&] { return sparks() > 0; });
  game.shot("collabo-two-choice-spark");
  for (int i = 0; i < 3 && phase.getResult() == CollaboQuizPhase::RESULT_UNSET; ++i) {
    quiz.tapOption(quiz.battle->collabo()->correctOption());
    game.wait(1.2);
  }
  quiz.waitForTheEnd();
  EXPECT_NE(phase.getResult(), CollaboQuizPhase::RESULT_UNSET);
}

TEST(PartyQuizzes, SurvivalRunsItsSeriesOfQuestions) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  PartyQuiz quiz{game};
  auto& phase = dynamic_cast<CollaboSurvivalQuizPhase&>(quiz.start(CollaboQuizDef::TYPE_SURVIVAL, {2}));
  // The time bar shrinks with the countdown, at every question of the series.
  const Ref<DisplayObject> bar = DisplayTreeUtil::get<DisplayObject>(*phase.getDisplaySprite(), "timeGauge");
  const double full = bar->scaleX();
  const auto expectShrinking = [&](const char* question) {
    game.wait(2);
    EXPECT_LT(bar->scaleX(), full * 0.95) << question;
    EXPECT_GT(bar->scaleX(), full * 0.5) << question;
  };
  expectShrinking("first");
  game.shot("collabo-survival");
  quiz.tapOption(quiz.battle->collabo()->correctOption());
  game.waitUntil("the second question", [&] { return phase.getCurrentQuestionIndex() == 2; });
  game.wait(0.6);
  expectShrinking("second");
  EXPECT_FALSE(phase.isDropOut());
  quiz.tapOption(quiz.battle->collabo()->correctOption());
  quiz.waitForTheEnd();
  game.shot("collabo-survival-judge");
  EXPECT_EQ(phase.getResult(), CollaboQuizPhase::RESULT_SUCCESS);
}

TEST(PartyQuizzes, ASurvivalAnswerTappedWhileTheTimerStillRunsIsJudged) {
  // Each question is typed in after a short lead-in, and only then does the client's timer start: a right answer
  // tapped in the last tenths that the timer shows must still be taken, at the first question and at the next.
  Game game{savedAt(Progress::PROGRESS_MAX)};
  PartyQuiz quiz{game};
  auto& phase = dynamic_cast<CollaboSurvivalQuizPhase&>(quiz.start(CollaboQuizDef::TYPE_SURVIVAL, {2}));
  const Ref<ColorTextField> timer = DisplayTreeUtil::get<ColorTextField>(*phase.getDisplaySprite(), "timer");
  for (std::int32_t question = 1; question <= 2; ++question) {
    game.waitUntil("the question " + std::to_string(question),
                   [&] { return phase.getCurrentQuestionIndex() == question; });
    game.waitUntil("the timer's last tenths", [&] { return timer->text() == std::string("0.3"); });
    quiz.tapOption(quiz.battle->collabo()->correctOption());
    if (question == 1) game.waitUntil("the next question", [&] { return phase.getCurrentQuestionIndex() == 2; });
    EXPECT_FALSE(phase.isDropOut()) << "question " << question;
  }
  quiz.waitForTheEnd();
  EXPECT_EQ(phase.getResult(), CollaboQuizPhase::RESULT_SUCCESS);
}

TEST(PartyQuizzes, ASurvivalQuestionHandledLateStillTakesARightAnswerWhileItsTimerRuns) {
  // The battle's messages are handled one a frame, so a next question can wait behind others; its timer must then
  // show what the server's clock has left, and a right answer tapped with seconds on it must be taken.
  Game game{savedAt(Progress::PROGRESS_MAX)};
  PartyQuiz quiz{game};
  auto& phase = dynamic_cast<CollaboSurvivalQuizPhase&>(quiz.start(CollaboQuizDef::TYPE_SURVIVAL, {2}));
  const Ref<ColorTextField> timer = DisplayTreeUtil::get<ColorTextField>(*phase.getDisplaySprite(), "timer");
  game.wait(1);
  quiz.tapOption(quiz.battle->collabo()->correctOption());
  game.waitUntil("the first question's end", [&] { return quiz.battle->collabo()->betweenQuestions(); });
  game.wait(2);
  // A burst of notices that show nothing, ahead of the next question: about four seconds of frames.
  for (int i = 0; i < 240; ++i)
    quiz.battle->sendToPlayer(PacketUtil::createWithInt(VyxPacketConstants::QUEST_S_COLLABO_ANSWERED, {1, -1, 0}));
  game.waitUntil("the second question", [&] { return phase.getCurrentQuestionIndex() == 2; });
  game.waitUntil("two seconds on the timer",
                 [&] { return phase.isDropOut() || std::atof(timer->text().c_str()) <= 2.0; });
  ASSERT_FALSE(phase.isDropOut()) << "out with " << timer->text() << " s on the timer";
  quiz.tapOption(quiz.battle->collabo()->correctOption());
  quiz.waitForTheEnd();
  EXPECT_FALSE(phase.isDropOut());
  EXPECT_EQ(phase.getResult(), CollaboQuizPhase::RESULT_SUCCESS);
}

TEST(PartyQuizzes, ASurvivalSeriesStartedLateStillTakesARightAnswerWhileItsTimerRuns) {
  // The series' start can wait behind other messages as a later question can, here for about four seconds: its first
  // question's timer must show what the server's clock has left, and take a right answer tapped with seconds on it.
  Game game{savedAt(Progress::PROGRESS_MAX)};
  SkillQuiz run{game, CollaboQuizDef::TYPE_SURVIVAL};
  auto& phase = dynamic_cast<CollaboSurvivalQuizPhase&>(run.use([&] {
    // Notices that show nothing, ahead of the start: about eight seconds of frames, of which the start comes after
    // the title card's three and a half.
    for (int i = 0; i < 480; ++i)
      run.battle->sendToPlayer(PacketUtil::createWithInt(VyxPacketConstants::QUEST_S_COLLABO_ANSWERED, {1, -1, 0}));
  }));
  const Ref<ColorTextField> timer = DisplayTreeUtil::get<ColorTextField>(*phase.getDisplaySprite(), "timer");
  game.waitUntil("two seconds on the timer",
                 [&] { return phase.isDropOut() || std::atof(timer->text().c_str()) <= 2.0; });
  ASSERT_FALSE(phase.isDropOut()) << "out with " << timer->text() << " s on the timer";
  run.tapOption(run.battle->collabo()->correctOption());
  game.waitUntil("the first question's end",
                 [&] { return run.battle->collabo()->betweenQuestions() || run.battle->collabo()->isOver(); });
  game.wait(1);
  EXPECT_FALSE(phase.isDropOut());
}

TEST(PartyQuizzes, FillLettersTakesTheDroppedTilesAndTheLastLetterEndsIt) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  PartyQuiz quiz{game};
  auto& phase = dynamic_cast<CollaboFillLettersPhase&>(quiz.start(CollaboQuizDef::TYPE_FILL_LETTERS));
  game.shot("collabo-fill-letters");
  // The player drags each own tile onto the open blanks in turn: a wrong one flies home, a right one stays.
  const auto drag = [&](const DisplayObject& from, const DisplayObject& to) {
    const Point start = shown::reach(from).value();
    const Point end = shown::reach(to).value();
    game.press(start);
    game.glide(start, end);
    game.lift(end);
  };
  int placed = 0;
  for (std::int32_t tile = 0; tile < phase.getTileCount(); ++tile) {
    for (std::int32_t blank = 0; blank < phase.getBlankCount() && phase.isTileDraggable(tile); ++blank) {
      if (phase.isBlankCorrect(blank) || phase.tileOnBlank(blank) >= 0) continue;
      drag(*phase.tileView(tile), *phase.blankView(blank));
      game.waitUntil("the blank's answer", [&] {
        return phase.isBlankCorrect(blank) || phase.isTileDraggable(tile) ||
               phase.getResult() != CollaboQuizPhase::RESULT_UNSET;
      });
      if (phase.isBlankCorrect(blank) && phase.tileOnBlank(blank) == tile) ++placed;
    }
  }
  EXPECT_GT(placed, 0);
  quiz.waitForTheEnd();
  game.shot("collabo-fill-letters-end");
  // The cast fills the rest, and the last letter ends the quiz in success.
  EXPECT_EQ(phase.getResult(), CollaboQuizPhase::RESULT_SUCCESS);
  for (std::int32_t blank = 0; blank < phase.getBlankCount(); ++blank)
    EXPECT_TRUE(phase.isBlankCorrect(blank)) << blank;
}

TEST(PartyQuizzes, AFillLettersTimeUpShowsTheAnswerLabelClearOfTheWord) {
  // The player drops none of its own tiles, so the time runs out with the word part filled.
  Game game{savedAt(Progress::PROGRESS_MAX)};
  PartyQuiz quiz{game};
  auto& phase = dynamic_cast<CollaboFillLettersPhase&>(quiz.start(CollaboQuizDef::TYPE_FILL_LETTERS));
  game.waitUntil("the time-up", [&] { return phase.getResult() != CollaboQuizPhase::RESULT_UNSET; });
  ASSERT_EQ(phase.getResult(), CollaboQuizPhase::RESULT_TIMEOVER);
  const Ref<DisplayObject> label = DisplayTreeUtil::get<DisplayObject>(*phase.getDisplaySprite(), "answer");
  const Ref<DisplayObject> card = DisplayTreeUtil::get<DisplayObject>(*phase.getDisplaySprite(), "QuestionGroup");
  // Through the label's springy growth and after it.
  for (int frame = 0; frame < 80; ++frame) {
    game.wait(0.05);
    if (frame == 42) game.shot("collabo-fill-letters-timeup-growing");
    const Rect shown = label->getBounds(&Display::stage());
    for (std::int32_t blank = 0; blank < phase.getBlankCount(); ++blank) {
      const Rect place = phase.blankView(blank)->getBounds(&Display::stage());
      EXPECT_TRUE(shown.intersection(place).isEmpty()) << "blank " << blank << " at frame " << frame;
    }
    EXPECT_TRUE(shown.intersection(card->getBounds(&Display::stage())).isEmpty()) << "frame " << frame;
  }
  game.shot("collabo-fill-letters-timeup");
}

TEST(PartyQuizzes, APlayerWhoDoesNotOwnTheLetterQuizBreaksJewels) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  PartyQuiz quiz{game};
  const std::int32_t owner = (quiz.battle->humanIndex() + 1) % 4;
  auto& phase = dynamic_cast<CollaboCollectLettersPhase&>(
      quiz.start(CollaboQuizDef::TYPE_COLLECT_LETTERS, {400, 6, 300, 3}, owner));
  game.wait(2);
  ASSERT_TRUE(phase.getField());
  EXPECT_GT(phase.getField()->jewelCount(), 0u);
  game.shot("collabo-collect-letters-field");
  // Three taps on the oldest jewel, each past the cool-down, break it and ask the server for its letter.
  const std::int32_t asked = quiz.battle->receivedCount(VyxPacketConstants::QUEST_C_COLLECT_LETTER);
  for (int tap = 0; tap < 3; ++tap) {
    game.tap(phase.getField()->jewelPosition(0));
    game.wait(0.35);
  }
  EXPECT_EQ(quiz.battle->receivedCount(VyxPacketConstants::QUEST_C_COLLECT_LETTER), asked + 1);
  quiz.waitForTheEnd();
  game.shot("collabo-collect-letters-judge");
  EXPECT_NE(phase.getResult(), CollaboQuizPhase::RESULT_UNSET);
}

// On a screen wider than the canvas, a collected letter leaves from its collector's icon: the flight was placed by the
// stage's coordinates in the canvas's own, as far to the right as the band beside the canvas is wide.
TEST(PartyQuizzes, ALettersFlightOnAWideScreenLeavesFromItsCollector) {
  Game game{savedAt(Progress::PROGRESS_MAX), Device{.width = 1280, .height = 1400}};
  PartyQuiz quiz{game};
  quiz.start(CollaboQuizDef::TYPE_COLLECT_LETTERS, {400, 6, 300, 3});
  QuestUILayer& layer = quiz.scene->getUILayer();
  const Sprite& frontest = *layer.getFrontestContainer();
  std::vector<Point> icons;
  for (std::int32_t player = 0; player < 4; ++player) {
    const Ref<CollaboPlayerUI> icon = layer.getCollaboPlayerUI(player);
    if (!icon || !icon->getOriginDisplayObject()) continue;
    const DisplayObject& origin = *icon->getOriginDisplayObject();
    icons.push_back(origin.getBounds(&Display::stage()).center());
  }
  ASSERT_FALSE(icons.empty());
  std::set<const DisplayObject*> seen;
  for (int i = 0; i < frontest.numChildren(); ++i) seen.insert(frontest.getChildAt(i).get());
  int flights = 0;
  double farthest = 0;
  quiz.scene->addEventListener(Event::ENTER_FRAME, quiz.scene->bind([&] {
    for (int i = 0; i < frontest.numChildren(); ++i) {
      const Ref<DisplayObject> child = frontest.getChildAt(i);
      if (!seen.insert(child.get()).second) continue;
      ++flights;
      const Point start = frontest.localToGlobal(child->position());
      double nearest = 1e9;
      for (const Point& icon : icons) nearest = std::min(nearest, std::hypot(icon.x - start.x, icon.y - start.y));
      farthest = std::max(farthest, nearest);
    }
  }));
  game.wait(5);
  EXPECT_GT(flights, 0);
  EXPECT_LT(farthest, 2);
}

TEST(PartyQuizzes, TheOwnerOfTheLetterQuizAnswersItAsTheLettersShow) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  PartyQuiz quiz{game};
  auto& phase =
      dynamic_cast<CollaboCollectLettersPhase&>(quiz.start(CollaboQuizDef::TYPE_COLLECT_LETTERS, {400, 6, 300, 3}));
  EXPECT_FALSE(phase.getField());
  // What the right option's button shows, as 0xAARRGGBB words.
  const std::int32_t right = quiz.battle->collabo()->correctOption();
  const auto drawn = [&] {
    const auto option = DisplayTreeUtil::get(*phase.getDisplaySprite(), "option" + std::to_string(right));
    const Ref<Bitmap> picture = ImageUtil::copyAsBitmapData(*DisplayTreeUtil::get(*option, "option"));
    std::vector<std::uint32_t> words;
    for (const Pixel pixel : picture->pixels()) words.push_back(pixel.toArgb());
    return words;
  };
  game.wait(0.5);
  const auto hidden = drawn();
  game.wait(4.5);
  game.shot("collabo-collect-letters-owner");
  quiz.tapOption(right);
  quiz.waitForTheEnd();
  EXPECT_EQ(phase.getResult(), CollaboQuizPhase::RESULT_SUCCESS);
  // Found in play: the options are drawn from pictures taken at the start, with every letter hidden, so the letters
  // that came to light, and the whole answer after the result, never showed on them.
  game.shot("collabo-collect-letters-owner-revealed");
  EXPECT_NE(drawn(), hidden) << "the answer is revealed on its option";
}

/// The lines on show that stand over an option of the quiz: any text but the options' own.
std::vector<std::string> linesOverOptions() {
  std::vector<Rect> options;
  for (const Ref<DisplayObject>& button : shown::at("OptionGroup/option"))
    if (button->parent() && button->parent()->alpha() > 0.5) options.push_back(button->getBounds(nullptr));
  const auto groups = shown::at("OptionGroup");
  std::vector<std::string> over;
  for (const Ref<TextField>& field : shown::texts()) {
    if (field->text().empty() || (!groups.empty() && field->isWithin(groups.front().get()))) continue;
    const Rect line = field->getBounds(nullptr);
    for (const Rect& option : options)
      if (!line.intersection(option).isEmpty()) {
        over.push_back(std::string(field->text()) + " at y " + std::to_string(line.y));
        break;
      }
  }
  return over;
}

class QuizLines : public testing::TestWithParam<std::int32_t> {};

TEST_P(QuizLines, NoLineStandsOverTheOptionsUpToTheResult) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  PartyQuiz quiz{game};
  const std::int32_t type = GetParam();
  const IntList param = type == CollaboQuizDef::TYPE_SURVIVAL          ? IntList{3}
                        : type == CollaboQuizDef::TYPE_TWO_CHOICE      ? IntList{5}
                        : type == CollaboQuizDef::TYPE_COLLECT_LETTERS ? IntList{400, 6, 300, 3}
                                                                       : IntList{};
  CollaboQuizPhase& phase = quiz.start(type, param);
  game.wait(1.5);
  EXPECT_THAT(linesOverOptions(), testing::IsEmpty()) << "while the question runs";
  if (auto* survival = dynamic_cast<CollaboSurvivalQuizPhase*>(&phase)) {
    // A wrong answer puts this player out of the series: the cover rises with its line, and the options below stay
    // readable for the rest of the series.
    quiz.tapOption((quiz.battle->collabo()->correctOption() + 1) % 4);
    game.waitUntil("the drop-out", [&] { return survival->isFilterShown(); });
    game.wait(0.6);
    game.shot("collabo-survival-dropout");
    EXPECT_TRUE(game.sees("Out of the series"));
    EXPECT_THAT(linesOverOptions(), testing::IsEmpty()) << "after the drop-out";
    game.waitUntil("the second question", [&] { return survival->getCurrentQuestionIndex() == 2; });
    game.wait(1);
    EXPECT_THAT(linesOverOptions(), testing::IsEmpty()) << "at the next question";
  }
}

INSTANTIATE_TEST_SUITE_P(PartyQuizzes, QuizLines,
                         testing::Values(CollaboQuizDef::TYPE_COLLECT_LETTERS, CollaboQuizDef::TYPE_COMMON_QUESTION,
                                         CollaboQuizDef::TYPE_ELIMINATION, CollaboQuizDef::TYPE_TWO_CHOICE,
                                         CollaboQuizDef::TYPE_SURVIVAL, CollaboQuizDef::TYPE_SPEED_ANSWER),
                         [](const testing::TestParamInfo<std::int32_t>& info) {
                           return "Kind" + std::to_string(info.param);
                         });

/// The part of a count's picture that its digit's strokes take, inside the soft glow around it.
constexpr double DIGIT_SIDE_SHARE = 0.2, DIGIT_TOP_SHARE = 0.14;

/// The digit of the last seconds' count on show, or an empty area.
Rect lastSecondsDigit() {
  for (const char* name : {"count_3", "count_2", "count_1"}) {
    const auto digit = shown::at(name);
    if (digit.empty() || digit.front()->alpha() <= 0) continue;
    const Rect picture = digit.front()->getBounds(nullptr);
    const double side = picture.width * DIGIT_SIDE_SHARE, top = picture.height * DIGIT_TOP_SHARE;
    return {picture.x + side, picture.y + top, picture.width - 2 * side, picture.height - 2 * top};
  }
  return {};
}

/// What the digit crosses of what a player reads in the quiz: any drawn text, and any picture of the quiz but the
/// card it stands on, the enemies behind it, the screen's backdrops and the soft halo that turns behind a meter.
std::vector<std::string> underTheLastSeconds(const Rect& digit) {
  std::vector<std::string> crossing;
  for (const Ref<TextField>& field : shown::texts()) {
    if (field->text().empty()) continue;
    const Rect letters = field->textBounds();
    const Point a = field->localToGlobal({letters.x, letters.y});
    const Point b = field->localToGlobal({letters.right(), letters.bottom()});
    const Rect drawn{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    if (!digit.intersection(drawn).isEmpty()) crossing.push_back("text '" + std::string(field->text()) + "'");
  }
  for (const Ref<DisplayObject>& object : shown::all()) {
    const Rect bounds = object->getBounds(nullptr);
    if (object->asContainer() || dynamic_cast<TextField*>(object.get()) || digit.intersection(bounds).isEmpty())
      continue;
    std::string path;
    for (const DisplayObject* up = object.get(); up; up = up->parent()) path = up->name() + "/" + path;
    const bool backdrop = bounds.height >= Engine::designHeight || bounds.width >= Engine::designWidth;
    const bool ground = path.ends_with("QuestionGroup/mat/") || path.ends_with("/halo/") ||
                        path.find("enemyContainer/") != std::string::npos;
    if (backdrop || ground || path.find("count_") != std::string::npos) continue;
    crossing.push_back(path);
  }
  return crossing;
}

struct LastSecondsCase {
  std::int32_t type;
  IntList param;
  Device screen;
};

void PrintTo(const LastSecondsCase& param, std::ostream* out) {
  *out << "kind " << param.type << " at " << param.screen.width << " x " << param.screen.height;
}

class LastSecondsCount : public testing::TestWithParam<LastSecondsCase> {};

// Found in play: the count of a party quiz's last seconds stood small in the lower corner, by the chat button, where
// nobody took it for the quiz's clock. It stands at the clock now, over nothing that the quiz asks a player to read.
TEST_P(LastSecondsCount, StandsAtTheClockClearOfTheQuiz) {
  const LastSecondsCase& param = GetParam();
  Game game{savedAt(Progress::PROGRESS_MAX), param.screen};
  PartyQuiz quiz{game};
  constexpr std::int32_t SHORT_LIMIT = 5000;
  quiz.start(param.type, param.param, -1, SHORT_LIMIT);
  const auto timers = shown::at("QuestionGroup/timer");
  ASSERT_FALSE(timers.empty());
  const Ref<DisplayObject> clock = timers.front();
  int counted = 0;
  constexpr int FRAMES = 60 * 6, SHOT_FRAME = 30;
  for (int frame = 0; frame < FRAMES; ++frame) {
    game.step();
    const Rect digit = lastSecondsDigit();
    if (digit.isEmpty()) continue;
    const std::string name =
        "collabo-last-seconds-" + std::to_string(param.type) + "-" + std::to_string(param.screen.width);
    if (counted++ == SHOT_FRAME) game.saveShot(name);
    const auto crossing = underTheLastSeconds(digit);
    if (!crossing.empty()) game.saveShot(name + "-crossed");
    ASSERT_THAT(crossing, testing::IsEmpty()) << "at frame " << frame;
    // Beside the clock: level with its row, or just above it, and no farther from its figures than a digit's width.
    const Rect at = clock->getBounds(nullptr);
    EXPECT_LT(std::abs(digit.y + digit.height / 2 - (at.y + at.height / 2)), 2 * at.height) << "frame " << frame;
    EXPECT_LT(std::abs(digit.right() - at.x), 2 * digit.width) << "frame " << frame;
  }
  EXPECT_GT(counted, SHOT_FRAME) << "the last seconds' count did not show";
}

std::vector<LastSecondsCase> lastSecondsCases() {
  const std::vector<std::pair<std::int32_t, IntList>> kinds = {
      {CollaboQuizDef::TYPE_COLLECT_LETTERS, {400, 6, 300, 3}},
      {CollaboQuizDef::TYPE_COMMON_QUESTION, {}},
      {CollaboQuizDef::TYPE_ELIMINATION, {}},
      {CollaboQuizDef::TYPE_FILL_LETTERS, {}},
      {CollaboQuizDef::TYPE_TWO_CHOICE, {5}},
      {CollaboQuizDef::TYPE_SURVIVAL, {3}},
      {CollaboQuizDef::TYPE_SPEED_ANSWER, {}},
  };
  std::vector<LastSecondsCase> cases;
  for (const Device& screen : {Device{.width = 640, .height = 1136}, Device{.width = 720, .height = 1280},
                               Device{.width = 1280, .height = 1400}}) {
    for (const auto& [type, param] : kinds) cases.push_back({type, param, screen});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(PartyQuizzes, LastSecondsCount, testing::ValuesIn(lastSecondsCases()),
                         [](const testing::TestParamInfo<LastSecondsCase>& info) {
                           return "Kind" + std::to_string(info.param.type) + "At" +
                                  std::to_string(info.param.screen.width);
                         });

}  // namespace
}  // namespace vyx
