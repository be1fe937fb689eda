#include <optional>

#include "base/Clock.h"
#include "data/player/UserDataWrapper.h"
#include "effects/movie/MoviePlayer.h"
#include "engine/Engine.h"
#include "journeys/AtHome.h"
#include "journeys/MissionRows.h"
#include "journeys/ResultWalk.h"
#include "platform/display/Display.h"
#include "scene/quest/QuestScene.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/model/SkillBook.h"
#include "scene/quest/phase/QuizAnswerPhase.h"
#include "scene/quest/ui/EnemyAttackTimer.h"
#include "scene/quest/ui/EnemyGroupUI.h"
#include "scene/quest/ui/EnemyUI.h"
#include "scene/quest/ui/FocusOverlaySprite.h"
#include "scene/quest/ui/PlayerGroupUI.h"
#include "scene/quest/ui/PlayerUI.h"
#include "scene/quest/ui/StatusBarUI.h"
#include "scene/quest/ui/TutorialUI.h"
#include "server/battle/Battles.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ContainerButton.h"
#include "support/app/Game.h"
#include "support/engine/Shown.h"
#include "ui/Navigator.h"
#include "ui/menu/GuideCalloutUI.h"
#include "ui/menu/ResidentMenuUI.h"
#include "ui/mission/MissionBannerUI.h"

namespace vyx {
namespace {

/// The first two story quests, both guided.
constexpr std::int32_t FIRST_STORY_QUEST = 11;
constexpr std::int32_t SECOND_STORY_QUEST = 12;

/// The quest on the screen, with its guide, as a player who does what the guide asks plays it.
class GuidedQuest {
public:
  explicit GuidedQuest(Game& game) : game_(game) {
    scene_ = game.waitFor("QuestScene").as<QuestScene>();
    battle_ = game.server->battles.latestOf(UserDataWrapper::data()->uid);
  }
  /// A player who has finished the guided quests before plays the quest of that zone again, from home.
  static GuidedQuest fromHome(Game& game, std::int32_t zoneId) {
    game.tap("TitleScene/quad");
    game.waitFor("HomeScene");
    Navigator::get().toQuest(game.server->battles.open(UserDataWrapper::data()->uid, zoneId), false);
    return GuidedQuest(game);
  }

  TutorialUI& guide() const { return *scene_->getUILayer().getTutorialUI(); }
  QuestScene& scene() const { return *scene_; }
  server::Battle& battle() const { return *battle_; }

  /// Until the guide says something that begins so.
  void waitForWords(const std::string& start) {
    game_.waitUntil("the guide's words: " + start, [&] {
      const Ref<ProxySentenceParam>& sentence = guide().currentSentence();
      return sentence && sentence->words.starts_with(start);
    });
    game_.wait(1);
  }

  /// Taps the dim layer while the guide's window speaks: the first tap shows the whole line, the second moves on.
  void tapThroughTheWindow() {
    for (int taps = 0; taps < 20 && speaksInTheWindow(); ++taps) {
      game_.tap(*game_.find("QuestScene/quad"));
      game_.wait(0.5);
    }
  }

  /// Chooses the first open card and answers it right, letting the guide say what it has to say on the way, up to the
  /// words that `stopAt` begins; false once the battle is over or those words are said.
  bool playATurn() {
    for (int frame = 0; frame < 1200 && !finished() && !choosing(); ++frame) {
      letTheGuideSpeak();
      game_.step();
    }
    if (finished() || !choosing()) return !finished();
    const auto& slots = scene_->getChoosableQuizzes();
    int open = 0;
    while (open < 4 && !slots[static_cast<std::size_t>(open)]) ++open;
    if (open == 4) {
      game_.wait(0.5);
      return !finished();
    }
    tapWhenFree([open] { return "choice" + std::to_string(open) + "/choice"; }, [this] { return choosing(); });
    for (int frame = 0; frame < 600 && !answering() && !finished(); ++frame) {
      letTheGuideSpeak();
      game_.step();
    }
    if (!answering() || battle_->humanCorrectOption() < 0) return !finished();
    tapWhenFree([this] { return "option" + std::to_string(battle_->humanCorrectOption()) + "/option"; },
                [this] { return answering() && battle_->humanCorrectOption() >= 0; });
    game_.waitUntil("the next turn or the end", [&] {
      letTheGuideSpeak();
      return scene_->isInQuizChoicePhase() || finished();
    });
    return !finished();
  }

  /// The words at which `playATurn` hands over; none for a quest played to its end.
  std::string stopAt;

  /// Taps the window until it says something else.
  void tapThroughWhile(const std::string& start) {
    for (int taps = 0; taps < 20 && speaksInTheWindow() && guide().currentSentence()->words.starts_with(start);
         ++taps) {
      game_.tap(*game_.find("QuestScene/quad"));
      game_.wait(0.5);
    }
  }

  /// The own skill that is charged and unused, or -1.
  std::int32_t chargedSkill() const {
    const auto& books = scene_->getMyPlayerModel()->getSkillBooks();
    for (std::size_t i = 0; i < books.size(); ++i) {
      if (books[i]->isCharged() && !books[i]->isUsedSkill()) return static_cast<std::int32_t>(i);
    }
    return -1;
  }

  /// The hit points of the whole party and of the enemies, as the stand-in counts them.
  std::pair<std::int32_t, std::int32_t> hitPoints() const {
    std::pair<std::int32_t, std::int32_t> sums;
    for (const auto& player : battle_->setup()->players) sums.first += player->hp;
    for (const auto& enemy : battle_->setup()->enemies) sums.second += enemy->hp;
    return sums;
  }
  double enemyGauge() const {
    return scene_->getUILayer().getEnemyGroup()->getEnemyUI(0)->getAttackTimer()->attackRatio();
  }

private:
  bool speaksInTheWindow() const {
    const Ref<ProxySentenceParam>& sentence = guide().currentSentence();
    return guide().isPlaying() && sentence && sentence->panel == ProxyDef::PANEL_MAIN;
  }
  /// Taps the element as soon as it is `ready` and nothing of the guide lies over it; the guide may step in at any
  /// moment, since the enemies' attacks come when they please.
  void tapWhenFree(const std::function<std::string()>& path, const std::function<bool()>& ready) {
    for (int frame = 0; frame < 1200 && !finished(); ++frame) {
      letTheGuideSpeak();
      const std::vector<Ref<DisplayObject>> found = shown::at(path());
      const std::optional<Point> point = ready() && !found.empty() ? shown::reach(*found.front()) : std::nullopt;
      if (point) return game_.tap(*point);
      game_.step();
    }
  }

  bool stopped() const {
    const Ref<ProxySentenceParam>& sentence = guide().currentSentence();
    return !stopAt.empty() && sentence && sentence->words.starts_with(stopAt);
  }
  bool finished() const { return battle_->isOver() || stopped(); }
  /// At the cards, with nothing of the guide on its way.
  bool choosing() const {
    return scene_->isInQuizChoicePhase() && !guide().isPlaying() && !scene_->getUILayer().isSuspended() &&
           !Engine::isTouchInputLocked();
  }
  /// At the question, with nothing of the guide on its way.
  bool answering() const {
    return scene_->getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER && !guide().isPlaying() &&
           !scene_->getUILayer().isSuspended();
  }
  void letTheGuideSpeak() {
    if (!speaksInTheWindow() || stopped()) return;
    if (!spokeOfTheEnemy_ && guide().currentSentence()->words.starts_with("Careful")) {
      spokeOfTheEnemy_ = true;
      game_.wait(1.5);
      game_.shot("tutorial-enemy-attack");
    }
    tapThroughTheWindow();
  }

  Game& game_;
  Ref<QuestScene> scene_;
  Ref<server::Battle> battle_;
  bool spokeOfTheEnemy_ = false;
};

/// From the paragraph that welcomes the player to what the guide says of the first answer, right or wrong, with a
/// picture of each step of a right one.
void followTheFirstSteps(Game& game, GuidedQuest& quest, bool right) {
  const auto shot = [&](const std::string& name) {
    if (right) game.shot(name);
  };
  quest.waitForWords("Welcome to your first battle");
  EXPECT_TRUE(quest.scene().getUILayer().isSuspended());
  game.wait(1.5);
  shot("tutorial-welcome");
  quest.tapThroughTheWindow();

  // The card stands in the focus, and the balloon asks for a tap on it.
  game.waitUntil("the guide to let go", [&] { return !quest.guide().isPlaying(); });
  EXPECT_TRUE(quest.scene().getUILayer().getFocusOverlay()->visible());
  shot("tutorial-choose");
  game.tap("choice0/choice");

  // At the question the focus goes, and the balloon hangs over the first answer while the timer runs.
  game.waitUntil("the question", [&] { return quest.scene().getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER; });
  game.waitUntil("the focus to go", [&] { return !quest.scene().getUILayer().getFocusOverlay()->visible(); });
  game.waitUntil("the guide to let go", [&] { return !quest.guide().isPlaying(); });
  game.wait(1);
  shot("tutorial-answer");
  const std::int32_t correct = quest.battle().humanCorrectOption();
  game.tap("option" + std::to_string(right ? correct : (correct + 1) % 4) + "/option");

  quest.waitForWords(right ? "Right!" : "Not quite.");
  game.wait(1);
  game.shot(right ? "tutorial-correct" : "tutorial-incorrect");
  quest.tapThroughTheWindow();
  game.waitUntil("the next turn", [&] { return quest.scene().isInQuizChoicePhase() && !quest.guide().isPlaying(); });
}

TEST(Tutorial, AWrongFirstAnswerIsToldSoAndTheBattleGoesOn) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  GuidedQuest quest = GuidedQuest::fromHome(game, FIRST_STORY_QUEST);
  followTheFirstSteps(game, quest, false);
  // Every paragraph sent so far was played and acknowledged: the battle runs again.
  EXPECT_FALSE(quest.scene().getUILayer().isSuspended());
  EXPECT_FALSE(quest.scene().getUILayer().getFocusOverlay()->visible());
}

// Found by a player: once the first story quest's guide had said all it had, a wrong first answer among it, the
// battle took the quest for an unguided one and the enemy called its party quiz in the middle of the first lesson.
TEST(Tutorial, TheFirstStoryQuestStaysGuidedToItsEndOnceItsGuideHasSaidAll) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  GuidedQuest quest = GuidedQuest::fromHome(game, FIRST_STORY_QUEST);
  followTheFirstSteps(game, quest, true);
  // Then a wrong answer: the guide has had its say on both.
  const auto whenFree = [&](const std::function<bool()>& ready) {
    game.waitUntil("the guide to let go", [&] {
      quest.tapThroughTheWindow();
      return ready() && !quest.guide().isPlaying() && !quest.scene().getUILayer().isSuspended();
    });
  };
  whenFree([&] { return quest.scene().isInQuizChoicePhase(); });
  game.tap("choice0/choice");
  whenFree([&] { return quest.scene().getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER; });
  game.tap("option" + std::to_string((quest.battle().humanCorrectOption() + 1) % 4) + "/option");
  quest.waitForWords("Not quite.");
  quest.tapThroughTheWindow();
  int partyQuizFrames = 0;
  quest.scene().addEventListener(Event::ENTER_FRAME, quest.scene().bind([&] {
    if (quest.scene().getCurrentPhaseIndex() >= Phase::PHASE_COLLABO_OFFSET) ++partyQuizFrames;
  }));
  // The player takes its time at the cards, long enough for the enemy's skill to come round.
  for (int frame = 0; frame < 60 * 45 && !quest.battle().isOver(); ++frame) {
    quest.tapThroughTheWindow();
    game.step();
  }
  for (int turn = 0; turn < 200 && quest.playATurn();) ++turn;
  ASSERT_TRUE(quest.battle().isOver());
  EXPECT_EQ(partyQuizFrames, 0);
}

/// How far the two overlap from top to bottom, in canvas points; 0 when they do not.
double overlapDown(const DisplayObject& upper, const DisplayObject& lower) {
  const Rect above = upper.getBounds(&Display::stage());
  const Rect below = lower.getBounds(&Display::stage());
  const Rect both = above.intersection(below);
  return both.isEmpty() ? 0 : both.height;
}

// Found by a player: the balloon that asks for an answer covered the question's top. On a screen taller or wider than
// the canvas, too, it stands above the question all the while the player answers.
class AnswerBalloon : public testing::TestWithParam<Device> {};

TEST_P(AnswerBalloon, StandsAboveTheQuestion) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX), GetParam()};
  GuidedQuest quest = GuidedQuest::fromHome(game, FIRST_STORY_QUEST);
  quest.waitForWords("Welcome to your first battle");
  quest.tapThroughTheWindow();
  game.waitUntil("the guide to let go", [&] { return !quest.guide().isPlaying(); });
  const Ref<DisplayObject> balloon = DisplayTreeUtil::find(quest.scene().getUILayer(), "info2");
  ASSERT_TRUE(balloon);
  // The hint before it points at the card from above.
  EXPECT_TRUE(game.sees("Tap a card to take its quiz."));
  EXPECT_EQ(overlapDown(*balloon, *game.find("choice0/choice")), 0);
  game.tap("choice0/choice");
  game.waitForText("Pick the right answer before the time runs out.");
  const Ref<DisplayObject> question = game.waitFor("QuestionGroup");
  double worst = 0;
  for (int frame = 0; frame < 60 * 3; ++frame) {
    game.step();
    if (balloon->visible() && balloon->alpha() > 0) worst = std::max(worst, overlapDown(*balloon, *question));
  }
  game.shot("tutorial-answer-balloon-" + std::to_string(GetParam().height));
  EXPECT_EQ(worst, 0);
  // It still stands near the question's top.
  EXPECT_LT(question->getBounds(&Display::stage()).y - balloon->getBounds(&Display::stage()).bottom(), 40);
}

INSTANTIATE_TEST_SUITE_P(Tutorial, AnswerBalloon,
                         testing::Values(Device{}, Device{.width = 640, .height = 1300},
                                         Device{.width = 768, .height = 1024}),
                         [](const testing::TestParamInfo<Device>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// Found by a player: the balloon that asks for an answer stayed over the next cards when the time ran out.
TEST(Tutorial, AFirstQuestionLeftToRunOutTakesItsBalloonAlong) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  GuidedQuest quest = GuidedQuest::fromHome(game, FIRST_STORY_QUEST);
  quest.waitForWords("Welcome to your first battle");
  quest.tapThroughTheWindow();
  game.waitUntil("the guide to let go", [&] { return !quest.guide().isPlaying(); });
  game.tap("choice0/choice");
  game.waitUntil("the question", [&] { return quest.scene().getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER; });
  game.waitForText("Pick the right answer before the time runs out.");
  // The stand-in's time for the question is the one that the timer shows: it runs out as the timer reaches zero.
  const Ref<TextField> timer = game.find("QuestionGroup/timer").as<TextField>();
  std::optional<std::int64_t> zeroAt;
  std::optional<std::int64_t> overAt;
  quest.scene().addEventListener(Event::ENTER_FRAME, quest.scene().bind([&] {
    if (!zeroAt && timer->text() == std::string("0.0")) zeroAt = Clock::millis();
    if (!overAt && !quest.battle().humanQuiz()) overAt = Clock::millis();
  }));
  game.waitUntil("the next cards", [&] {
    quest.tapThroughTheWindow();
    return quest.scene().isInQuizChoicePhase() && !quest.guide().isPlaying() && !Engine::isTouchInputLocked();
  });
  game.wait(2);
  game.shot("tutorial-time-up");
  EXPECT_FALSE(game.sees("Pick the right answer before the time runs out."));
  // The enemy's blow, which waited for the question, may come at the cards with the guide's word on it; once that is
  // read, nothing of the guide holds the battle.
  quest.tapThroughWhile("Careful");
  game.waitUntil("the guide to let go", [&] { return !quest.guide().isPlaying(); });
  EXPECT_FALSE(quest.scene().getUILayer().isSuspended());
  ASSERT_TRUE(zeroAt && overAt);
  EXPECT_GE(*overAt, *zeroAt);
  EXPECT_LE(*overAt - *zeroAt, 600);
  // The word on a right answer still comes with the first one.
  quest.stopAt = "Right!";
  for (int turn = 0; turn < 5 && quest.playATurn();) ++turn;
  quest.waitForWords("Right!");
}

// Found by a player: a card tapped the moment the guide's word on the enemy's blow went did nothing, and a second tap
// opened it. The dim layer, fading out with the guide's window, still took every touch.
TEST(Tutorial, ACardTappedAsTheGuidesWordGoesOpensIt) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  GuidedQuest quest = GuidedQuest::fromHome(game, FIRST_STORY_QUEST);
  followTheFirstSteps(game, quest, true);
  quest.battle().strikeIn(200);
  quest.waitForWords("Careful");
  // The last tap on the window ends the paragraph; the card is tapped a few frames later, while all of it fades.
  const Ref<DisplayObject> dim = game.find("QuestScene/quad");
  const double shown = dim->alpha();
  const auto fading = [&] { return dim->visible() && dim->alpha() < shown; };
  for (int taps = 0; taps < 20 && !fading(); ++taps) {
    const Ref<ProxySentenceParam> sentence = quest.guide().currentSentence();
    game.tap(*dim);
    for (int frame = 0; frame < 30 && sentence == quest.guide().currentSentence() && !fading(); ++frame) game.step();
  }
  ASSERT_TRUE(fading());
  game.wait(0.1);
  ASSERT_TRUE(quest.scene().isInQuizChoicePhase());
  const auto& slots = quest.scene().getChoosableQuizzes();
  int open = 0;
  while (open < 3 && !slots[static_cast<std::size_t>(open)]) ++open;
  const std::optional<Point> card = shown::reach(*game.find("choice" + std::to_string(open) + "/choice"));
  ASSERT_TRUE(card);
  game.tap(*card);
  game.wait(1);
  EXPECT_EQ(quest.scene().getCurrentPhaseIndex(), Phase::PHASE_QUIZ_ANSWER);
}

// Found by players: the enemy's first blow came while the first question was open. The guide's word on it covered the
// answers and took the tap meant for one, and the timer jumped seconds ahead.
class TutorialsFirstAnswer : public testing::TestWithParam<double> {};

TEST_P(TutorialsFirstAnswer, TappedAsTheEnemyStrikesIsJudgedAndTheTimerRunsEvenly) {
  {
    const double tapAt = GetParam();
    Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
    GuidedQuest quest = GuidedQuest::fromHome(game, FIRST_STORY_QUEST);
    quest.waitForWords("Welcome to your first battle");
    quest.tapThroughTheWindow();
    game.waitUntil("the guide to let go", [&] { return !quest.guide().isPlaying(); });
    game.tap("choice0/choice");
    game.waitUntil("the question's timer to run", [&] {
      const Ref<DisplayObject> timer = game.find("QuestionGroup/timer");
      return quest.scene().getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER && timer &&
             timer.as<TextField>()->text() != std::string("20.0");
    });
    const Ref<TextField> timer = game.find("QuestionGroup/timer").as<TextField>();
    // The enemy's gauge fills just before the player taps.
    quest.battle().strikeIn(std::llround(tapAt * 1000) - 200);

    struct Reading {
      std::int64_t at;
      double shows;
    };
    std::vector<Reading> readings;
    int coveredFrames = 0;
    // Read until the stand-in has judged the question, or has given up on it.
    quest.scene().addEventListener(Event::ENTER_FRAME, quest.scene().bind([&] {
      if (!quest.battle().humanQuiz() || quest.scene().getCurrentPhaseIndex() != Phase::PHASE_QUIZ_ANSWER) return;
      readings.push_back({Clock::millis(), std::stod(timer->text())});
      if (quest.guide().isPlaying() && game.find("QuestScene/quad")) ++coveredFrames;
    }));
    const std::int64_t opened = Clock::millis();
    game.wait(tapAt);
    const std::int32_t correct = quest.battle().humanCorrectOption();
    ASSERT_GE(correct, 0);
    game.tap(*game.find("option" + std::to_string(correct) + "/option"));
    game.wait(0.5);
    // The tap is the answer: the stand-in judged it, and the guide says so before it speaks of the blow.
    EXPECT_EQ(quest.battle().humanCorrectOption(), -1);
    game.waitUntil("the word on the answer or the end of the question", [&] {
      quest.tapThroughWhile("Careful");
      const Ref<ProxySentenceParam>& sentence = quest.guide().currentSentence();
      return (sentence && sentence->words.starts_with("Right!")) || quest.scene().isInQuizChoicePhase();
    });
    game.shot("tutorial-strike-during-question");
    EXPECT_TRUE(quest.guide().currentSentence()->words.starts_with("Right!"));
    quest.tapThroughTheWindow();
    quest.waitForWords("Careful");
    EXPECT_EQ(coveredFrames, 0);

    // From frame to frame the timer loses what the clock moved on, a tenth of a second of rounding aside.
    ASSERT_GT(readings.size(), 10U);
    for (std::size_t i = 1; i < readings.size(); ++i) {
      const double lost = readings[i - 1].shows - readings[i].shows;
      const double passed = (readings[i].at - readings[i - 1].at) / 1000.0;
      EXPECT_GE(lost, -0.01) << "at " << (readings[i].at - opened) << " ms";
      EXPECT_LE(lost, passed + 0.11) << "at " << (readings[i].at - opened) << " ms";
    }
  }
}

// Seconds into the question at which the player taps the right answer.
INSTANTIATE_TEST_SUITE_P(Tutorial, TutorialsFirstAnswer, testing::Values(0.5, 1.0, 2.0, 3.0));

TEST(Tutorial, WhileTheGuideSpeaksTheBattleWaitsOnBothSides) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  GuidedQuest quest = GuidedQuest::fromHome(game, FIRST_STORY_QUEST);
  quest.waitForWords("Welcome to your first battle");
  const auto hp = quest.hitPoints();
  const double gauge = quest.enemyGauge();
  // Longer than any enemy of the quest takes to attack, and the cast to answer.
  game.wait(25);
  EXPECT_EQ(quest.hitPoints(), hp);
  EXPECT_DOUBLE_EQ(quest.enemyGauge(), gauge);
  quest.tapThroughTheWindow();
  game.waitUntil("the enemy's gauge", [&] { return quest.enemyGauge() > gauge; });
}

TEST(Tutorial, AClientThatVanishedWhileTheGuideSpokeHearsItAgainAfterItsRestart) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  GuidedQuest first = GuidedQuest::fromHome(game, FIRST_STORY_QUEST);
  first.waitForWords("Welcome to your first battle");
  // The client goes without a word, as a killed one does, and comes back through the title into the battle.
  Engine::recoverScene();
  game.waitFor("TitleScene");
  game.wait(3);
  game.tap("TitleScene/quad");
  GuidedQuest again(game);
  again.waitForWords("Welcome to your first battle");
  EXPECT_EQ(again.scene().getResumeState(), QuestScene::RESUME_RESUMED);
  const auto hp = again.hitPoints();
  again.tapThroughTheWindow();
  // Played to its end this time, it lets the battle go on.
  game.waitUntil("the guide to let go", [&] { return !again.guide().isPlaying(); });
  EXPECT_FALSE(again.scene().getUILayer().isSuspended());
  game.waitUntil("the battle to go on", [&] { return again.hitPoints() != hp; });
}

// Found by a player: a client killed after the first story quest's welcome came back with a live skill button, which
// opened an empty list.
TEST(Tutorial, TheFirstStoryQuestsSkillButtonStaysGreyedAfterARestart) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  GuidedQuest first = GuidedQuest::fromHome(game, FIRST_STORY_QUEST);
  followTheFirstSteps(game, first, true);
  EXPECT_FALSE(game.find("skillButton/button").as<ContainerButton>()->enabled());
  Engine::recoverScene();
  game.waitFor("TitleScene");
  game.wait(3);
  game.tap("TitleScene/quad");
  GuidedQuest again(game);
  game.waitUntil("the cards", [&] {
    again.tapThroughTheWindow();
    return again.scene().isInQuizChoicePhase() && !again.guide().isPlaying() &&
           !again.scene().getUILayer().isSuspended() && !Engine::isTouchInputLocked() && game.find("choice0/choice") &&
           shown::reach(*game.find("choice0/choice"));
  });
  EXPECT_EQ(again.scene().getResumeState(), QuestScene::RESUME_RESUMED);
  EXPECT_FALSE(game.find("skillButton/button").as<ContainerButton>()->enabled());
}

TEST(Tutorial, ANewPlayerIsGuidedFromTheJobChoiceThroughTheFirstQuestToItsResult) {
  Game game{savedAt(NoticeFlagData::PROGRESS_FIRST_LOGIN)};
  game.tap("quad");
  game.tapText("Mage");
  game.tap("JobSelectPhase/btn_ok");
  game.tapText("Confirm");
  game.waitFor("TalkScene/btn_skip");
  game.wait(2);
  game.tap("TalkScene/btn_skip");
  game.tapText("Confirm");

  GuidedQuest quest(game);
  EXPECT_TRUE(quest.scene().isTutorialQuest());
  EXPECT_EQ(quest.scene().getZoneId(), FIRST_STORY_QUEST);
  followTheFirstSteps(game, quest, true);
  for (int turn = 0; turn < 200 && quest.playATurn();) ++turn;
  ASSERT_TRUE(quest.battle().isOver());
  EXPECT_EQ(quest.battle().result(), 1);
  EXPECT_FALSE(quest.scene().getUILayer().isSuspended());
  game.wait(1);
  game.shot("tutorial-finish");
  ResultPhase& result = waitForResult(game, quest.scene());
  tapThroughPages(game, result, "tutorial-result");
  ASSERT_TRUE(result.isFreeScroll());
  game.shot("tutorial-result-end");
  // The quest has taught what it had to: the new player goes home, to the deck's first edit.
  EXPECT_EQ(UserDataWrapper::data()->noticeFlagData->tutorialProgress, NoticeFlagData::PROGRESS_FIRST_DECK_EDIT);
  game.tapText("Finish");
  game.waitFor("HomeScene");
  game.shot("tutorial-home");
  EXPECT_EQ(game.account()->noticeFlagData->tutorialProgress, NoticeFlagData::PROGRESS_FIRST_DECK_EDIT);
}

// Found by a player: the first story quest, whose guide says nothing of skills, made a skill ready two answers in and
// called the new player away from its lesson with "Skill ready!" until its end.
TEST(Tutorial, TheFirstStoryQuestKeepsSkillsForTheLessonThatTeachesThem) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  GuidedQuest quest = GuidedQuest::fromHome(game, FIRST_STORY_QUEST);
  int readyFrames = 0;
  int shownFrames = 0;
  quest.scene().addEventListener(Event::ENTER_FRAME, quest.scene().bind([&] {
    if (!shown::at("skillButton/skillchance").empty()) ++readyFrames;
    if (!shown::at("skillButton").empty()) ++shownFrames;
  }));
  for (int turn = 0; turn < 200 && quest.playATurn();) {
    if (++turn != 3) continue;
    game.shot("tutorial-first-skill-button");
    EXPECT_FALSE(game.find("skillButton/button").as<ContainerButton>()->enabled());
  }
  ASSERT_TRUE(quest.battle().isOver());
  EXPECT_EQ(quest.battle().result(), 1);
  EXPECT_GT(shownFrames, 100);
  EXPECT_EQ(readyFrames, 0);
  EXPECT_EQ(quest.chargedSkill(), -1);
  // The right answers counted their points all the same.
  EXPECT_GT(quest.scene().getMyPlayerModel()->getSkillPoint(), 10);

  // The next story quest brings the player's skills back for its lesson.
  const Ref<QuestMatchingResult> next = game.server->battles.open(UserDataWrapper::data()->uid, SECOND_STORY_QUEST);
  const Ref<server::Battle> battle = game.server->battles.find(next->sessionId);
  EXPECT_EQ(battle->setup()->players[battle->humanIndex()]->skillBookIds.size(), 3);
}

TEST(Tutorial, TheSecondStoryQuestShowsTheSkillButtonASkillsTargetTheBattleItemAndTheStamps) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  GuidedQuest quest = GuidedQuest::fromHome(game, SECOND_STORY_QUEST);
  quest.stopAt = "Right answers fill";
  for (int turn = 0; turn < 20 && quest.playATurn();) ++turn;
  quest.waitForWords(quest.stopAt);
  quest.stopAt.clear();
  game.wait(1);
  game.shot("tutorial-skill-points");
  quest.tapThroughTheWindow();
  game.waitUntil("the guide to let go", [&] { return !quest.guide().isPlaying(); });
  EXPECT_TRUE(quest.scene().getUILayer().getFocusOverlay()->visible());
  game.shot("tutorial-skill-button");
  // Only the button can be tapped, and the battle waits for it: a card's question would take the button away from
  // under the balloon, and a blow of the enemy could fell the player before the lesson is done.
  EXPECT_FALSE(shown::reach(*game.find("choice0/choice")));
  EXPECT_TRUE(shown::reach(*game.find("skillButton/button")));
  const auto hp = quest.hitPoints();
  game.wait(25);
  EXPECT_EQ(quest.hitPoints(), hp);
  game.tap("skillButton/button");
  game.wait(1);
  game.shot("tutorial-skill-list");

  // The skill chosen, the guide asks the player to use it, and takes the way back away.
  const std::int32_t skill = quest.chargedSkill();
  ASSERT_GE(skill, 0);
  const Ref<SkillDef> def = quest.scene().getMyPlayerModel()->getSkillBook(skill)->getSkillDef();
  game.tapText(def->name);
  quest.waitForWords("Good choice!");
  EXPECT_FALSE(quest.scene().getUILayer().getFocusOverlay()->visible());
  game.wait(1.5);
  game.shot("tutorial-skill-use");
  quest.tapThroughTheWindow();
  game.waitUntil("the skill's target", [&] {
    return quest.scene().getCurrentPhaseIndex() == Phase::PHASE_SKILL_TARGET_CHOICE && !quest.guide().isPlaying();
  });
  game.wait(1);
  game.shot("tutorial-skill-target");
  const Ref<ContainerButton> cancel = game.find("cancel").as<ContainerButton>();
  EXPECT_FALSE(cancel->enabled());
  // Drawn as the game's other disabled buttons are, faded as well as greyed: it must not look as if it could be tapped.
  EXPECT_TRUE(cancel->hasDrawCache());
  EXPECT_LT(cancel->alpha(), 1);
  EXPECT_DOUBLE_EQ(cancel->alpha(), cancel->alphaWhenDisabled());
  game.tap("challenge");
  if (!def->skipCollaboQuiz) {
    // Its party quiz runs out on its own, under no focus.
    game.waitUntil("the party quiz", [&] {
      return quest.scene().getCurrentPhaseIndex() >= Phase::PHASE_COLLABO_COLLECTLETTERS_OWNER ||
             quest.battle().isOver();
    });
    EXPECT_FALSE(quest.scene().getUILayer().getFocusOverlay()->visible());
    game.wait(20);
    game.waitUntil("the quiz's end", [&] {
      return !quest.battle().collabo() || quest.battle().collabo()->isOver() || quest.battle().isOver();
    });
  }

  // At the next turn the guide speaks of the battle items and of the stamps, which it shows.
  quest.waitForWords("From the next quest on");
  game.wait(2.5);
  game.shot("tutorial-battle-item");
  quest.tapThroughWhile("From the next quest on");
  quest.waitForWords("And stamps");
  EXPECT_TRUE(quest.scene().getUILayer().getFocusOverlay()->visible());
  game.wait(1.5);
  game.shot("tutorial-stamps");
  quest.tapThroughTheWindow();
  game.waitUntil("the guide to let go", [&] { return !quest.guide().isPlaying(); });
  EXPECT_FALSE(quest.scene().getUILayer().getFocusOverlay()->visible());
  // The cards are free again.
  game.waitUntil("the cards", [&] { return quest.scene().isInQuizChoicePhase(); });
  game.wait(1);
  EXPECT_TRUE(shown::reach(*game.find("choice0/choice")));
}

// Found by a player: the second story quest's battle could end at the blow of the very answer that made the skill
// ready, and its lesson on skills came in another battle.
TEST(Tutorial, TheSecondStoryQuestsEnemiesHoldOutUntilItsSkillLessonIsGiven) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  game.tap("TitleScene/quad");
  game.waitFor("HomeScene");
  const Ref<QuestMatchingResult> result = game.server->battles.open(UserDataWrapper::data()->uid, SECOND_STORY_QUEST);
  // Enemies that any blow fells, long before the skill is ready.
  for (const auto& enemy : game.server->battles.find(result->sessionId)->setup()->enemies) enemy->hp = 1;
  Navigator::get().toQuest(result, false);
  GuidedQuest quest(game);
  quest.stopAt = "Right answers fill";
  for (int turn = 0; turn < 20 && quest.playATurn();) ++turn;
  EXPECT_FALSE(quest.battle().isOver());
  quest.waitForWords(quest.stopAt);
  EXPECT_EQ(quest.battle().chainCount(), 0);
}

// Found by a player: after a lost second story quest the guide went on to the shop as after a won one, and the
// chapter was never played again.
TEST(Tutorial, ALostSecondStoryQuestIsPlayedAgainFromTheStorysRooms) {
  Game game{savedAt(NoticeFlagData::PROGRESS_SECOND_STORY)};
  game.tap("TitleScene/quad");
  game.waitFor("WorldScene/btn_story");
  const Ref<QuestMatchingResult> result = game.server->battles.open(UserDataWrapper::data()->uid, SECOND_STORY_QUEST);
  result->storyGroupId = 1;
  result->storyId = 2;
  // A party that the first blows fell.
  for (const auto& player : game.server->battles.find(result->sessionId)->setup()->players) player->hp = 1;
  Navigator::get().toQuest(result, false);
  GuidedQuest quest(game);
  for (int frame = 0; frame < 60 * 300 && !quest.battle().isOver(); ++frame) {
    quest.tapThroughTheWindow();
    game.step();
  }
  ASSERT_TRUE(quest.battle().isOver());
  ASSERT_EQ(quest.battle().result(), 0);
  ResultPhase& phase = waitForResult(game, quest.scene());
  tapThroughPages(game, phase, "tutorial-second-lost");
  EXPECT_EQ(game.account()->noticeFlagData->tutorialProgress, NoticeFlagData::PROGRESS_SECOND_STORY);
  game.tap("check/btn_leave");
  game.wait(1);
  if (game.sees("Confirm")) game.tapText("Confirm");
  game.waitFor("MatchingScene/btn_storyselect");
  EXPECT_EQ(UserDataWrapper::data()->noticeFlagData->tutorialProgress, NoticeFlagData::PROGRESS_SECOND_STORY);
}

/// The second story quest played up to its balloon that asks for the skill button, the guide done speaking.
GuidedQuest toTheSkillButtonsBalloon(Game& game) {
  GuidedQuest quest = GuidedQuest::fromHome(game, SECOND_STORY_QUEST);
  quest.stopAt = "Right answers fill";
  for (int turn = 0; turn < 20 && quest.playATurn();) ++turn;
  quest.waitForWords(quest.stopAt);
  quest.stopAt.clear();
  quest.tapThroughTheWindow();
  game.waitUntil("the guide to let go", [&] { return !quest.guide().isPlaying(); });
  game.wait(1);
  return quest;
}

/// Where an element stands on the stage.
Rect placeOf(const DisplayObject& element) {
  return element.getBounds(&Display::stage());
}

// Found by a player: the balloon that asks for the skill button stood over the lower part of the party's panels, their
// names and hit points.
TEST(Tutorial, TheSkillButtonsBalloonLeavesThePartyTheButtonAndTheSkillsInView) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  GuidedQuest quest = toTheSkillButtonsBalloon(game);
  const Ref<DisplayObject> balloon = DisplayTreeUtil::get(*quest.guide().getDisplaySprite(), "info2");
  ASSERT_TRUE(balloon && balloon->visible() && balloon->alpha() > 0);
  const auto expectClear = [&](const std::string& what, const DisplayObject& element) {
    const Rect covered = placeOf(*balloon).intersection(placeOf(element));
    EXPECT_TRUE(covered.isEmpty()) << "the balloon covers " << what << ": " << covered.width << " x " << covered.height
                                   << " at (" << covered.x << ", " << covered.y << ")";
  };
  const Ref<PlayerGroupUI>& party = quest.scene().getUILayer().getPlayerGroup();
  for (std::int32_t slot = 0; slot < 4; ++slot) {
    const Ref<PlayerUI> panel = party->getPlayerUIAt(slot);
    if (panel && panel->isVisible()) expectClear("the party panel " + std::to_string(slot), *panel->getDisplaySprite());
  }
  expectClear("the skill button", *game.find("skillButton/button"));

  // It stays while the list is open, clear of every skill and of the button that closes the list.
  game.tap("skillButton/button");
  game.wait(1);
  EXPECT_TRUE(balloon->visible() && balloon->alpha() > 0);
  const std::vector<Ref<DisplayObject>> skills = shown::at("skillOption");
  EXPECT_FALSE(skills.empty());
  for (std::size_t row = 0; row < skills.size(); ++row)
    expectClear("the skill row " + std::to_string(row), *skills[row]);
  expectClear("the list's heading", *game.find("upperSprite"));
  expectClear("the button that closes the list", *game.find("skillButton/button"));
  game.shot("tutorial-skill-list-balloon");

  // A tap on the balloon, where nothing is asked for, opens nothing under it (the stamp button lies there); the lesson
  // goes on.
  game.tap("skillButton/button");
  game.wait(1);
  const Rect stamps =
      placeOf(*DisplayTreeUtil::get(*quest.scene().getUILayer().getStatusBarUI()->getDisplaySprite(), "stampButton"));
  const Point onTheBalloon{stamps.x + stamps.width / 2, stamps.y + stamps.height / 2};
  ASSERT_TRUE(placeOf(*balloon).contains(onTheBalloon));
  game.tap(onTheBalloon);
  game.wait(1);
  EXPECT_FALSE(game.find("StampListGroup/button0"));
  game.tap("skillButton/button");
  game.wait(1);
  EXPECT_FALSE(shown::at("skillOption").empty());
}

/// From the skill button's balloon, the player chooses the skill that skips its party quiz and taps "Use it".
void useTheInstantSkill(Game& game, GuidedQuest& quest) {
  const auto& books = quest.scene().getMyPlayerModel()->getSkillBooks();
  Ref<SkillDef> instant;
  for (const auto& book : books) {
    if (book->isCharged() && book->getSkillDef()->skipCollaboQuiz) instant = book->getSkillDef();
  }
  ASSERT_TRUE(instant) << "the lesson's deck has no instant skill";
  game.tap("skillButton/button");
  game.wait(1);
  game.tapText(instant->name);
  quest.waitForWords("Good choice!");
  quest.tapThroughTheWindow();
  game.waitUntil("the skill's target", [&] {
    return quest.scene().getCurrentPhaseIndex() == Phase::PHASE_SKILL_TARGET_CHOICE && !quest.guide().isPlaying();
  });
  game.wait(1);
  game.tap("challenge");
}

// Found by a player: after "Use it" on a skill that skips its party quiz, the guide's next window came up while the
// skill's band still crossed the screen, which the guide had been sent with the skill's results.
TEST(Tutorial, TheGuidesWordAfterAnInstantSkillWaitsForItsBandToEnd) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  GuidedQuest quest = toTheSkillButtonsBalloon(game);
  useTheInstantSkill(game, quest);

  const Ref<DisplayObject> window = DisplayTreeUtil::get(*quest.guide().getDisplaySprite(), "info");
  const Ref<DisplayObjectContainer>& front = quest.scene().getUILayer().getFrontestContainer();
  const auto bandShows = [&] {
    for (int i = 0; i < front->numChildren(); ++i) {
      const Ref<DisplayObject> child = front->getChildAt(i);
      if (dynamic_cast<MoviePlayer*>(child.get()) && child->visible() && child->alpha() > 0) return true;
    }
    return false;
  };
  int bandFrames = 0;
  int together = 0;
  bool spoke = false;
  for (int frame = 0; frame < 60 * 12 && !spoke; ++frame) {
    game.step();
    const bool band = bandShows();
    bandFrames += band ? 1 : 0;
    const bool windowShows = window->visible() && window->alpha() > 0;
    if (band && windowShows) ++together;
    const Ref<ProxySentenceParam>& sentence = quest.guide().currentSentence();
    spoke = sentence && sentence->words.starts_with("From the next quest on") && !band;
  }
  EXPECT_GT(bandFrames, 10) << "the band never showed";
  EXPECT_TRUE(spoke) << "the guide never spoke of the battle items";
  EXPECT_EQ(together, 0) << "frames in which the guide's window and the skill's band showed together";
  game.wait(1.5);
  game.shot("tutorial-after-instant-skill");
}

// The guide's word waits for the client to tell that the band is over; a client killed meanwhile tells nothing, and
// the battle it comes back to must still go on to that word and to its cards.
TEST(Tutorial, AClientKilledDuringAnInstantSkillsBandHearsTheGuideAndPlaysOn) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  GuidedQuest quest = toTheSkillButtonsBalloon(game);
  // The way back through the title takes the journey some 6 s, longer than the battle waits for a band's end at
  // most; a quicker one would find it waiting still.
  quest.battle().setBandPatience(60000);
  useTheInstantSkill(game, quest);
  game.wait(0.3);
  Engine::recoverScene();
  game.waitFor("TitleScene");
  game.tap("TitleScene/quad");
  GuidedQuest again(game);
  // The band went with the screen that showed it: the client that comes back hears the guide as its battle stands
  // again, not once the battle has given up on word of the band's end.
  game.waitUntil("the resumed battle", [&] { return again.scene().getResumeState() == QuestScene::RESUME_RESUMED; });
  const std::int64_t resumed = Clock::millis();
  game.waitUntil("the guide's word", [&] { return again.guide().currentSentence() != nullptr; });
  EXPECT_LE(Clock::millis() - resumed, 1000);
  again.waitForWords("From the next quest on");
  again.tapThroughTheWindow();
  game.waitUntil("the cards", [&] {
    again.tapThroughTheWindow();
    return again.scene().isInQuizChoicePhase() && !again.guide().isPlaying() &&
           !again.scene().getUILayer().isSuspended() && !Engine::isTouchInputLocked() && game.find("choice0/choice") &&
           shown::reach(*game.find("choice0/choice"));
  });
  EXPECT_EQ(again.scene().getResumeState(), QuestScene::RESUME_RESUMED);
}

}  // namespace
}  // namespace vyx

namespace vyx {
namespace {

/// The names from the element up to the stage, for a failure's message.
std::string chainOf(const DisplayObject* object) {
  std::string names;
  for (const DisplayObject* at = object; at; at = at->parent()) {
    names += (names.empty() ? "" : "<") + (at->name().empty() ? std::string("?") : at->name());
  }
  return names.empty() ? "nothing" : names;
}

/// What stands between a finger at the centre of the mission banner's switch button and the button: a hidden or deaf
/// ancestor, a disabled flag, a touch lock, the guide's pointer, or whatever the hit test finds there instead. Empty
/// when a tap there reaches it.
std::string whatKeepsTheSwitchAway() {
  const Ref<ContainerButton> button = ResidentMenuUI::instance().missionBanner()->changeButton();
  std::vector<std::string> found;
  for (const DisplayObject* at = button.get(); at; at = at->parent()) {
    if (!at->visible()) found.push_back(chainOf(at) + " hidden");
    if (!at->touchable()) found.push_back(chainOf(at) + " deaf");
  }
  if (!button->enabled()) found.push_back("disabled");
  if (Engine::isTouchInputLocked()) found.push_back("touch locked");
  if (ResidentMenuUI::instance().guideCallout()->isShowing()) found.push_back("the guide's pointer");
  const DisplayObject* hit = Display::stage().hitTest(button->getBounds(nullptr).center());
  bool reached = false;
  for (const DisplayObject* at = hit; at; at = at->parent()) reached = reached || at == button.get();
  if (!reached) found.push_back("the hit test finds " + chainOf(hit));
  std::string text;
  for (const auto& each : found) text += (text.empty() ? "" : "; ") + each;
  return text;
}

/// Touches through the mission clears that the screen plays on its arrival.
void touchThroughClears(Game& game) {
  settle(game);
  for (int touch = 0; touch < 20 && game.find("MissionClearUI"); ++touch) {
    game.tap(Point(320, 1000));
    game.wait(1);
  }
  game.waitUntilGone("MissionClearUI");
}

/// A player who has come somewhere and looks at the banner: what the switch button's centre holds is noted, and from
/// the tutorial's last steps on nothing may stand in its way.
class SwitchWatch {
public:
  explicit SwitchWatch(Game& game) : game_(game) {}

  void note(const std::string& step) {
    touchThroughClears(game_);
    closeTheWelcome(game_);
    const std::string obstacle = whatKeepsTheSwitchAway();
    notes_ += step + ": " + (obstacle.empty() ? "reached" : obstacle) + "\n";
    if (UserDataWrapper::wrapper().isGetableLoginBonus()) {
      EXPECT_EQ(obstacle, "") << step << "\n" << notes_;
    } else {
      // Until the tutorial's last steps the switch stays hidden.
      EXPECT_FALSE(ResidentMenuUI::instance().missionBanner()->changeButton()->visible()) << step;
    }
  }

  /// A tap at the button's centre, as a finger gives it, opens the list.
  void tapAndSeeTheList(const std::string& step) {
    note(step);
    const Point centre = ResidentMenuUI::instance().missionBanner()->changeButton()->getBounds(nullptr).center();
    game_.tap(centre);
    for (int frame = 0; frame < 120 && !game_.find("MissionListDialog/btn_close"); ++frame) game_.step();
    ASSERT_TRUE(game_.find("MissionListDialog/btn_close")) << step << ": the list did not open\n" << notes_;
    settle(game_);
  }

  /// Chooses the row of that text, by its mark or by the row, and closes the list with the change.
  void choose(std::string_view row, bool byMark) {
    if (!game_.sees(row)) {
      game_.drag("MissionListDialog/list", Point(0, -300));
      game_.wait(2);
    }
    if (byMark) {
      const auto mark = markOfRow(row);
      ASSERT_TRUE(mark) << row;
      game_.tap(*mark);
    } else {
      game_.tapText(row);
    }
    game_.tap("MissionListDialog/btn_close");
    game_.waitUntilGone("MissionListDialog");
  }

  void closeUntouched() {
    game_.tap("MissionListDialog/btn_close");
    game_.waitUntilGone("MissionListDialog");
  }

private:
  Game& game_;
  std::string notes_;
};

/// Plays a story quest that its chapter's room has begun, answering every question rightly, through its result.
void playTheChapter(Game& game, const std::string& prefix, bool withTheSkillLesson) {
  game.waitFor("MatchingScene/btn_storyselect");
  game.tapText("Begin the chapter");
  game.waitFor("TalkScene/btn_skip");
  game.wait(2);
  game.tap("TalkScene/btn_skip");
  game.tapText("Confirm");
  GuidedQuest quest(game);
  if (withTheSkillLesson) {
    quest.stopAt = "Right answers fill";
    for (int turn = 0; turn < 20 && quest.playATurn();) ++turn;
    quest.waitForWords(quest.stopAt);
    quest.stopAt.clear();
    quest.tapThroughTheWindow();
    game.tap("skillButton/button");
    const std::int32_t skill = quest.chargedSkill();
    ASSERT_GE(skill, 0);
    game.tapText(quest.scene().getMyPlayerModel()->getSkillBook(skill)->getSkillDef()->name);
    quest.waitForWords("Good choice!");
    quest.tapThroughTheWindow();
    game.waitUntil("the skill's target", [&] {
      return quest.scene().getCurrentPhaseIndex() == Phase::PHASE_SKILL_TARGET_CHOICE && !quest.guide().isPlaying();
    });
    game.tap("challenge");
  }
  // A new player answers fewer questions than the guided player here, who answers every one: the day's counting
  // mission stays open beside the others, and so the banner keeps its switch.
  for (const auto& enemy : quest.battle().setup()->enemies) enemy->hp = std::min(enemy->hp, 1);
  for (int turn = 0; turn < 200 && quest.playATurn();) ++turn;
  ASSERT_TRUE(quest.battle().isOver());
  ASSERT_EQ(quest.battle().result(), 1) << prefix;
  ResultPhase& result = waitForResult(game, quest.scene());
  tapThroughPages(game, result, prefix);
  game.tapText("Finish");
}

/// Taps through a talk that the next screen may open with.
void hearTalkIfAny(Game& game) {
  game.wait(2);
  if (game.find("TalkScene")) hearTalk(game);
}

TEST(Tutorial, ANewPlayersMissionSwitchOpensTheListAtEveryStepAndAfterEveryChange) {
  Game game;
  SwitchWatch watch(game);
  game.waitFor("TitleScene/quad");
  game.tap("TitleScene/quad");
  game.tapText("Agree");
  game.tap("man/btn");
  game.tap("playerName");
  game.type("Mira");
  game.tap("InputGenderAndPlayerNamePhase/btn_ok");
  game.tapText("Confirm");
  game.tapText("Knight");
  game.tap("JobSelectPhase/btn_ok");
  game.tapText("Confirm");

  // The first story quest, guided, and its result.
  game.waitFor("TalkScene/btn_skip");
  game.wait(2);
  game.tap("TalkScene/btn_skip");
  game.tapText("Confirm");
  {
    GuidedQuest quest(game);
    for (int turn = 0; turn < 200 && quest.playATurn();) ++turn;
    ASSERT_TRUE(quest.battle().isOver());
    ResultPhase& result = waitForResult(game, quest.scene());
    tapThroughPages(game, result, "switch-first-result");
    game.tapText("Finish");
  }
  game.waitFor("HomeScene");
  watch.note("home at the deck lesson");

  // The deck lesson: the guide's pages, one book into the first sub slot, the way back, the mission's clear.
  game.tap("HomeScene/btn0");
  game.waitFor("FormationScene/sel0");
  settle(game);
  for (int page = 0; page < 10 && game.find("GuideDialog/bg"); ++page) {
    game.tap(Point(320, 1090));
    settle(game);
  }
  {
    const Point from = shown::reach(*game.waitFor("FormationScene/sel4")).value();
    const Point to = shown::reach(*game.waitFor("FormationScene/sub0")).value();
    game.press(from);
    game.glide(from, to);
    game.lift(to);
    game.step(2);
  }
  game.tap("FormationScene/btn_close");
  game.tap("MessageDialog/btn0");
  game.waitFor("HomeScene");
  for (int touch = 0; touch < 10 && !game.find("GuideCalloutUI/sprite"); ++touch) {
    settle(game);
    game.tap(Point(320, 600));
  }
  watch.note("home after the deck's mission");

  // The second chapter, with its skill lesson.
  game.tap("ResidentMenuUI/btn_world");
  game.waitFor("WorldScene/btn_story");
  watch.note("the map before the second chapter");
  game.tap("WorldScene/btn_story");
  playTheChapter(game, "switch-second-result", true);
  for (int touch = 0; touch < 10 && !game.find("WorldScene/btn_story"); ++touch) {
    settle(game);
    game.tap(Point(320, 700));
  }
  game.waitFor("WorldScene/btn_story");
  for (int touch = 0; touch < 10 && !game.find("GuideCalloutUI/sprite"); ++touch) {
    settle(game);
    game.tap(Point(320, 700));
  }
  watch.note("the map after the second chapter");

  // The first draw, then home.
  game.tap("ResidentMenuUI/btn_shop");
  hearTalkIfAny(game);
  playTheFirstDraw(game);
  for (int touch = 0; touch < 10 && !ResidentMenuUI::instance().guideCallout()->isShowing(); ++touch) {
    settle(game);
    game.tap(Point(320, 760));
  }
  game.tap("ResidentMenuUI/btn_home");
  hearTalkIfAny(game);
  game.waitFor("HomeScene");
  watch.note("home after the first draw");

  // The third chapter, whose rank ends the tutorial's steps.
  game.tap("ResidentMenuUI/btn_world");
  game.waitFor("WorldScene/btn_story");
  watch.note("the map before the third chapter");
  game.tap("WorldScene/btn_story");
  playTheChapter(game, "switch-third-result", false);
  game.waitFor("MatchingScene/btn_storyselect");
  ASSERT_TRUE(UserDataWrapper::wrapper().isGetableLoginBonus());
  game.tap("MatchingScene/btn_back");
  game.waitFor("WorldScene/btn_story");

  // On the map: the special mission by its mark, then the list again.
  watch.tapAndSeeTheList("the map after the third chapter");
  watch.choose("Answer 100 questions", true);
  game.wait(1);
  EXPECT_EQ(UserDataWrapper::missionPart().getPrimalMission()->category(), MissionParam::CATEGORY_SPECIAL);
  watch.tapAndSeeTheList("the map after the special mission");
  watch.closeUntouched();

  // A tap while the banner slides after a change, then the list again.
  watch.tapAndSeeTheList("the map before a change and a tap in its slide");
  watch.choose("Answer 20 questions", false);
  game.tap(ResidentMenuUI::instance().missionBanner()->changeButton()->getBounds(nullptr).center());
  game.wait(1);
  if (game.find("MissionListDialog/btn_close")) watch.closeUntouched();
  watch.tapAndSeeTheList("the map after a tap in the slide");
  watch.closeUntouched();

  // The change made at home, after a look at a row's rewards and a scroll of the rows.
  game.tap("ResidentMenuUI/btn_home");
  game.waitFor("HomeScene");
  watch.tapAndSeeTheList("home");
  game.tap("MissionListDialog/btn_info");
  game.waitFor("MissionConfirmRewardDialog");
  game.wait(1);
  game.tap(Point(320, 1000));
  game.waitUntilGone("MissionConfirmRewardDialog");
  game.drag("MissionListDialog/list", Point(0, -200));
  game.wait(2);
  game.drag("MissionListDialog/list", Point(0, 200));
  game.wait(2);
  watch.choose("Answer 100 questions", true);
  watch.tapAndSeeTheList("home after the special mission");
  watch.closeUntouched();

  // Back to the title and a new login in the same run.
  game.tap("ResidentMenuUI/btn_menu");
  game.waitFor("MenuDialog");
  game.tapText("Back to title");
  game.waitFor("TitleScene/quad");
  logInAtHome(game);
  watch.tapAndSeeTheList("home after a new login");
  watch.closeUntouched();
  goToTheWorld(game);
  watch.tapAndSeeTheList("the map after a new login");
  watch.closeUntouched();
}

}  // namespace
}  // namespace vyx
