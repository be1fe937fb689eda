#include <functional>
#include <string>

#include "base/TaskQueue.h"
#include "data/master/GameSetting.h"
#include "effects/movie/MoviePlayer.h"
#include "effects/skeleton/SkeletonModel.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/host/Bitmap.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/records/BattleRecords.h"
#include "protocol/records/QuizRecords.h"
#include "scene/quest/Phase.h"
#include "scene/quest/QuestProxy.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/EnemyModel.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/model/SkillBook.h"
#include "scene/quest/ui/CharaMessageUI.h"
#include "scene/quest/ui/CollaboPlayerGroupUI.h"
#include "scene/quest/ui/CollaboPlayerUI.h"
#include "scene/quest/ui/CollaboQuizCountdownTimer.h"
#include "scene/quest/ui/CollaboQuizTitleUI.h"
#include "scene/quest/ui/HurryUpUI.h"
#include "scene/quest/ui/JudgeUI.h"
#include "scene/quest/ui/PlayerGroupUI.h"
#include "scene/quest/ui/PlayerMyselfUI.h"
#include "scene/quest/ui/SimpleMessageWindow.h"
#include "scene/quest/ui/SimpleSkillCutinUI.h"
#include "scene/quest/ui/SkillButtonGroupUI.h"
#include "scene/quest/ui/SkillCutinUI.h"
#include "scene/quest/ui/SkillListUI.h"
#include "scene/quest/ui/SkillResultUI.h"
#include "scene/quest/ui/StatusBarUI.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/text/ColorTextField.h"
#include "sorv/text/PartialBitmapFont.h"
#include "sorv/text/TypingTextField.h"
#include "support/scene/quest/FakeQuestControl.h"
#include "support/ui/UiTest.h"

namespace vyx {
namespace {

using P = VyxPacketConstants;

/// A quiz choice whose use-skill requests wait for the test's answers.
class SkillControl : public FakeQuestControl {
public:
  std::vector<ResultCallback> uses;
  std::vector<std::int32_t> phases;
  std::int32_t locks = 0;
  std::vector<std::int32_t> stamps;

  std::int32_t getCurrentPhaseIndex() const override { return Phase::PHASE_QUIZ_CHOICE; }
  void changePhase(std::int32_t phase, PhaseArgs) override { phases.push_back(phase); }
  void sendUseSkill(std::int32_t, ResultCallback callback) override { uses.push_back(std::move(callback)); }
  void lockInputForPhase() override { ++locks; }
  void unlockInputForPhase() override { --locks; }
  void sendPlayEmotion(std::int32_t index) override { stamps.push_back(index); }
};

/// The battle screen's skill widgets from the sample game's layouts, for an own player of 12 skill points with four
/// skill books: two of 8 points, one of 14 and a chance skill of 6.
class BattleSkills : public UiTest {
protected:
  BattleSkills() {
    const Ref<BattlePlayerInfo> info = control->addOwnSkillPlayer(12, 10);
    info->status->level = 10;
    info->playerName = "Quill";
    info->leaderBookId = 1001;
    info->correctCount = 1;
    const Ref<TaskQueue> queue = control->setUpLayer(layer, *proxy);
    waitUntil("the battle screen", [&] { return queue->isFinished(); });
    layer->getSkillListUI()->initSkillBooks(control->players[0]->getSkillBooks());
    waitUntil("the rows", [&] {
      for (const Ref<SkillUI>& row : layer->getSkillListUI()->getRows()) {
        if (!row || !row->getDisplaySprite()->visible()) return false;
      }
      return true;
    });
  }

  /// How often the battle server has been asked to restore the battle.
  std::size_t restores() const {
    std::size_t count = 0;
    for (const auto& sent : control->sent) count += sent.packet->type == P::QUEST_C_REQUEST_RESTORE_PHASE;
    return count;
  }
  /// Fills the cut-in with the own player's first skill and starts it.
  void startCutin() {
    auto queue = make<TaskQueue>();
    layer->setupSkillCutinInfo(queue, control->players[0], 0);
    queue->startTask();
    waitUntil("the skill's model", [&] { return queue->isFinished(); });
    layer->startSkillCutin();
    layer->setupSkillMoviePlayer();
  }

  std::string information() const {
    return DisplayTreeUtil::get<ColorTextField>(*layer->getSkillListUI()->getDisplaySprite(), "information")->text();
  }

  Ref<SkillControl> control = make<SkillControl>();
  Ref<QuestUILayer> layer = make<QuestUILayer>(*control);
  Ref<QuestProxy> proxy = make<QuestProxy>(*control);
};

TEST_F(BattleSkills, RowsSortByPointYetEachKeepsItsBookAndReportsItsOwnSkill) {
  const Ref<SkillListUI>& list = layer->getSkillListUI();
  std::vector<std::int32_t> order;
  for (std::size_t i = 0; i < list->getRows().size(); ++i) {
    const Ref<SkillUI>& row = list->getRows()[i];
    order.push_back(row->getChoiceIndex());
    EXPECT_EQ(row->bookId, list->getBooks()[i]->getBookDef()->id);
  }
  // 14 first, then the two of 8 in the deck's order, then 6.
  EXPECT_EQ(order, (std::vector<std::int32_t>{1, 0, 2, 3}));
  // One number font for every row, made of the ten digits.
  ASSERT_TRUE(list->getSharedFont());
  EXPECT_TRUE(PartialBitmapFont::find(list->getSharedFont()->name()));

  std::vector<std::int32_t> touched;
  layer->showSkillList(true, bind([&](std::int32_t index) { touched.push_back(index); }));
  wait(0.6);
  shot("skill-list");
  tapText("Ankle Biter");
  tapText("First Lunge");
  // The skill that still lacks two points is covered and takes no touch.
  EXPECT_FALSE(list->getRows()[0]->buttonSprite->touchable());
  EXPECT_EQ(touched, (std::vector<std::int32_t>{2, 0}));
  EXPECT_EQ(information(), "");
}

TEST_F(BattleSkills, ARowsSkillPointIsRedWhileItLacksPointsAndTurnsBackOnceTheyAreThere) {
  layer->showSkillList(true, {});
  wait(0.6);
  // The skill of 14 points, first in the list, lacks two of the player's 12.
  const Ref<SkillUI>& row = layer->getSkillListUI()->getRows()[0];
  ASSERT_EQ(row->skillPoint, 14);
  const auto red = [&] {
    const Ref<DisplayObject> number = DisplayTreeUtil::get<DisplayObject>(*row->getDisplaySprite(), "skillpoint");
    const Rect box = number->getBounds(number->stage());
    const Ref<Bitmap> picture = screen();
    int count = 0;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); ++y) {
      for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); ++x) {
        const Pixel pixel = picture->row(y)[x];
        count += pixel.r > pixel.g + 40 && pixel.r > pixel.b + 30;
      }
    }
    return count;
  };
  EXPECT_GT(red(), 20);
  control->players[0]->addSkillPoint(2);
  layer->updateSkillConditions();
  wait(0.1);
  EXPECT_EQ(red(), 0);
}

TEST_F(BattleSkills, TheInformationSaysWhyNothingCanBeUsed) {
  layer->showSkillList(false, {});
  EXPECT_EQ(information(), "No skill is charged yet.");
  control->players[0]->getPlayerInfo()->hp = 0;
  layer->showSkillList(true, {});
  EXPECT_EQ(information(), "Your hero is down: no skill can be used.");
  // The dimming closes the list through the skill button.
  tap("quad");
  wait(0.5);
  EXPECT_FALSE(layer->isSkillListShown());
}

TEST_F(BattleSkills, AUseRefusedForItsPhaseIsSentAgainASecondLaterAtMostFiveTimes) {
  const Ref<SkillButtonGroupUI>& button = layer->getSkillButtonUI();
  button->onSkillTriggered(2);
  for (int refusal = 0; refusal < 4; ++refusal) {
    ASSERT_EQ(control->uses.size(), static_cast<std::size_t>(refusal + 1));
    control->uses.back()(P::RESPONSE_PHASE_MISMATCH);
    control->sceneJuggler->advanceTime(0.9);
    EXPECT_EQ(control->uses.size(), static_cast<std::size_t>(refusal + 1));
    control->sceneJuggler->advanceTime(0.2);
  }
  ASSERT_EQ(control->uses.size(), 5U);
  control->uses.back()(P::RESPONSE_SUCCESS);
  EXPECT_EQ(control->phases, (std::vector<std::int32_t>{Phase::PHASE_SKILL_TARGET_CHOICE}));
  EXPECT_EQ(control->locks, 0);

  // After a fifth refusal nothing more is sent; any other refusal tells the player.
  control->uses.clear();
  button->onSkillTriggered(0);
  for (int send = 0; send < 5; ++send) {
    control->uses.back()(P::RESPONSE_PHASE_MISMATCH);
    control->sceneJuggler->advanceTime(1.1);
  }
  EXPECT_EQ(control->uses.size(), 5U);
  EXPECT_EQ(control->locks, 0);
  button->onSkillTriggered(0);
  control->uses.back()(P::RESPONSE_FAILURE);
  EXPECT_EQ(information(), "That skill cannot be used now.");

  // During the cooldown a row says so and sends nothing.
  button->startSkillCooldownTimer(5);
  button->onSkillTriggered(0);
  EXPECT_EQ(control->uses.size(), 6U);
  EXPECT_EQ(information(), "Skills are cooling down.");
}

TEST_F(BattleSkills, TheSkillPointCountsUpByOnesAndDownInThreeSteps) {
  const Ref<SkillButtonGroupUI>& button = layer->getSkillButtonUI();
  const auto text = DisplayTreeUtil::get<ColorTextField>(*button->getDisplaySprite(), "skillpoint");
  struct Case {
    std::int32_t to;
    std::vector<std::string> steps;
  };
  // The first count starts from the model's 12; asked for that, it calls back at once.
  for (const Case& c :
       {Case{12, {}}, Case{15, {"13", "14", "15"}}, Case{3, {"11", "7", "3"}}, Case{2, {"2", "2", "2"}}}) {
    int called = 0;
    button->countSkillPointAnime(c.to, bind([&] { ++called; }));
    std::vector<std::string> shown;
    for (std::size_t step = 0; step < c.steps.size(); ++step) {
      shown.push_back(text->text());
      control->sceneJuggler->advanceTime(0.15);
    }
    EXPECT_EQ(shown, c.steps) << c.to;
    control->sceneJuggler->advanceTime(0.1);
    EXPECT_EQ(called, 1) << c.to;
  }
}

/// The badge shows the own books from the battle's start, before any skill point changes.
TEST_F(BattleSkills, TheSkillButtonCountsTheOwnChargedAndHeldSkillsFromTheStart) {
  const Sprite& button = *layer->getSkillButtonUI()->getDisplaySprite();
  const auto shown = [&](const char* name) { return DisplayTreeUtil::get<ColorTextField>(button, name)->text(); };
  layer->initAtBattle({});
  std::int32_t charged = 0;
  for (const Ref<SkillBook>& book : control->players[0]->getSkillBooks()) charged += book->isCharged();
  ASSERT_GT(charged, 0);
  EXPECT_EQ(shown("number"), std::to_string(charged));
  EXPECT_EQ(shown("denom"), "4");
  EXPECT_EQ(shown("skillpoint"), "12");

  // A used skill leaves the count of those held.
  control->players[0]->getSkillBooks()[0]->useSkill();
  layer->getPlayerGroup()->getPlayerMyselfUI()->onSkillPointChanged(true);
  EXPECT_EQ(shown("denom"), "3");
}

TEST_F(BattleSkills, ASkillsResultShowsItsDigitsInFourPlacesWithTheIconsOfItsEffects) {
  const Ref<SkillResultUI>& result = layer->getSkillResultUI();
  const Ref<Sprite>& container = layer->getSkillContainer();
  EXPECT_FALSE(result->isSkillResultPlaying());
  auto skill = make<SkillDef>();
  struct Case {
    std::int32_t result;
    std::array<std::string, 4> digits;
  };
  for (const Case& c : {Case{7, {"7"}}, Case{42, {"2", "4"}}, Case{0, {"0"}}, Case{1203, {"3", "0", "2", "1"}},
                        Case{12345, {"9", "9", "9", "9"}}, Case{123456, {"9", "9", "9", "9"}}}) {
    result->showSkillResult(true);
    EXPECT_EQ(container->getChildIndex(result->getDisplaySprite()), 0);
    // The black backdrop lies behind the small movie until the result starts.
    EXPECT_EQ(result->getBackdrop()->parent(), container.get());
    result->startSkillResult(c.result, false, *skill);
    EXPECT_FALSE(result->getBackdrop()->parent());
    EXPECT_TRUE(result->isSkillResultPlaying());
    EXPECT_EQ(result->getDamageNumbers()->shownDigits(), c.digits) << c.result;
    wait(2.5);
    EXPECT_FALSE(result->isSkillResultPlaying()) << c.result;
    EXPECT_FALSE(result->getDisplaySprite()->parent());
  }
  const auto digit = [&](std::string_view place) {
    return DisplayTreeUtil::get<DisplayObject>(*result->getDisplaySprite(), place);
  };
  result->showSkillResult(false);
  result->startSkillResult(42, false, *skill);
  EXPECT_EQ(digit("1")->x(), 267);
  EXPECT_EQ(digit("0")->x(), 367);
  wait(1.2);
  shot("skill-result");

  // One effect stands in the middle; two stand side by side; a third is not shown.
  const auto state = [&](std::string_view name) {
    return DisplayTreeUtil::get<Image>(*result->getDisplaySprite(), name);
  };
  for (std::int32_t type : {4, 7, 9}) {
    auto effect = make<StatusEffectParam>();
    effect->type = type;
    skill->statusEffects.edit().push_back(effect);
    result->showSkillResult(false);
    EXPECT_FALSE(state("state0")->visible());
    result->startSkillResult(100, true, *skill);
    wait(0.1);
    EXPECT_EQ(state("state0")->x(), type == 4 ? 220 : 120) << type;
    EXPECT_EQ(state("state1")->visible(), type != 4) << type;
    if (type != 4) {
      EXPECT_EQ(state("state1")->texture(), layer->getStatusEffectTexture(7)) << type;
    }
    wait(2.8);
  }
}

TEST_F(BattleSkills, EachSkillMovieAsksOnceToRestoreTheBattleUnlessTheBattleEndedIt) {
  const Ref<SkillCutinUI>& cutin = layer->getSkillCutinUI();
  // Played to its end: the movie reports, and then its tween takes it away.
  startCutin();
  wait(0.8);
  shot("skill-cutin");
  cutin->startSkitMovie(*control->players[0], 0);
  wait(6);
  EXPECT_EQ(restores(), 1U);

  // Taken away by its tween before it could report.
  startCutin();
  const Ref<MoviePlayer> movie = cutin->getSkillMovie();
  ASSERT_TRUE(movie);
  cutin->startSkitMovie(*control->players[0], 0);
  wait(6);
  EXPECT_FALSE(movie->parent());
  EXPECT_EQ(restores(), 2U);

  // A failed party quiz ends the cut-in before its movie: the stop that follows is no reason to restore.
  startCutin();
  cutin->startSkitMovie(*control->players[0], 0);
  layer->finishSkillCutin(false);
  wait(6);
  EXPECT_EQ(restores(), 2U);

  // A movie that cannot start asks at once.
  expectWarning("did not start");
  cutin->startSkitMovie(*control->players[0], 0);
  EXPECT_EQ(restores(), 3U);

  // A book whose movie file is missing: the cut-in ends and asks once, as soon as the movie is told to play.
  auto queue = make<TaskQueue>();
  layer->setupSkillCutinInfo(queue, control->players[0], 0);
  queue->startTask();
  waitUntil("the skill's model", [&] { return queue->isFinished(); });
  layer->startSkillCutin();
  const Ref<BookDef> book = GameSetting::getBook(1001);
  ASSERT_TRUE(book);
  book->rsrc = 999999;
  book->skillMovieType = 0;
  expectWarning("not found resource video file");
  layer->setupSkillMoviePlayer();
  cutin->startSkitMovie(*control->players[0], 0);
  EXPECT_EQ(restores(), 4U);
  EXPECT_FALSE(cutin->getSkillMovie());
  wait(16);
  EXPECT_EQ(restores(), 4U);
}

// Found in play: the hurry-up banner came in over an enemy's skill movie, and the skill's name stood written across
// the enemies' new damage rate. They share the band below the log's line, so the banner waits for a skill that shows
// there, and one that begins sends it away to come back whole afterwards.
TEST_F(BattleSkills, TheHurryUpBannerNeverSharesTheScreenWithASkillsMovieOrBalloon) {
  const Ref<SkillCutinUI>& cutin = layer->getSkillCutinUI();
  const Ref<HurryUpUI>& banner = layer->getHurryUpUI();
  // The scene's clock, which the banner and the balloon keep their times by, goes with the frames.
  const auto play = [&](double seconds) {
    for (double passed = 0; passed < seconds - 1e-9; passed += 1.0 / 60) {
      wait(1.0 / 60);
      control->sceneJuggler->advanceTime(1.0 / 60);
    }
  };
  const auto skillMovie = [&] {
    startCutin();
    cutin->startSkitMovie(*control->players[0], 0);
  };
  const auto chanceMovie = [&] {
    cutin->loadChanceSkillMovie(1001);
    cutin->startChanceSkillMovie();
  };
  auto enemy = make<BattleEnemyInfo>();
  enemy->bookId = 1003;
  enemy->status = make<StatusParam>();
  control->enemies.push_back(make<EnemyModel>(enemy, 0));
  const auto balloon = [&] { layer->setupAndPlaySimpleSkillForEnemy(0, {}); };
  struct Case {
    const char* skill;
    std::function<void()> start;
    /// The banner comes while the skill shows, else the skill begins while the banner shows.
    bool bannerLater;
  };
  for (const Case& it : {Case{"skill movie", skillMovie, true}, Case{"skill movie", skillMovie, false},
                         Case{"chance movie", chanceMovie, true}, Case{"chance movie", chanceMovie, false},
                         Case{"balloon", balloon, true}, Case{"balloon", balloon, false}}) {
    SCOPED_TRACE(std::string(it.skill) + (it.bannerLater ? ", banner later" : ", banner first"));
    if (!it.bannerLater) {
      layer->showHurryUp(IntList{50, 1});
      play(0.3);
      ASSERT_TRUE(banner->isOnScreen());
    }
    it.start();
    play(0.05);
    ASSERT_TRUE(layer->isSkillShowing());
    if (it.bannerLater) layer->showHurryUp(IntList{50, 1});
    bool together = false;
    bool skillLeft = false;
    double bannerAfterSkill = -1;
    for (int frame = 0; frame < 60 * 8 && bannerAfterSkill < 0; ++frame) {
      play(1.0 / 60);
      together = together || (layer->isSkillShowing() && banner->getDisplaySprite()->visible() &&
                              DisplayTreeUtil::get(*banner->getDisplaySprite(), "hurryUpGroup")->alpha() > 0);
      skillLeft = skillLeft || !layer->isSkillShowing();
      if (skillLeft && banner->isOnScreen()) bannerAfterSkill = frame / 60.0;
    }
    EXPECT_FALSE(together);
    // The banner comes whole once the skill has gone, and stays its time.
    ASSERT_GE(bannerAfterSkill, 0);
    play(HurryUpUI::HOLD_TIME);
    EXPECT_TRUE(banner->isOnScreen());
    play(1);
    EXPECT_FALSE(banner->isOnScreen());
  }
  // A banner held back when the battle ends does not come.
  skillMovie();
  layer->showHurryUp(IntList{50, 2});
  layer->hideHurryUp();
  bool came = false;
  for (int frame = 0; frame < 60 * 8; ++frame) {
    play(1.0 / 60);
    came = came || banner->isOnScreen();
  }
  EXPECT_FALSE(came);
}

TEST_F(BattleSkills, AResumedBattleWaitsForItsPartyQuizInTheMessageWindow) {
  const Ref<SimpleMessageWindow>& window = layer->getSimpleMessageWindow();
  ASSERT_TRUE(window);
  EXPECT_FALSE(window->isEnabled());
  layer->showWaitingForCollaboQuizUI();
  wait(0.5);
  EXPECT_TRUE(window->isEnabled());
  const auto message = DisplayTreeUtil::get<ColorTextField>(*window->getDisplay(), "message");
  EXPECT_EQ(message->text(), GameSetting::getUIText("resume.waiting.collabo.quiz"));
  EXPECT_THAT(message->text(), testing::HasSubstr("playing a quiz"));
  shot("waiting-for-party-quiz");
  layer->hideWaitingForCollaboQuizUI();
  wait(1);
  EXPECT_FALSE(window->isEnabled());
  layer->hideWaitingForCollaboQuizUI();
  EXPECT_FALSE(window->isEnabled());
}

TEST_F(BattleSkills, TheJudgeOfTheLayoutShowsACorrectAnswerWithItsChainAndRate) {
  auto quiz = make<QuizData>();
  quiz->correctPercent = 30;
  layer->showJudgeCorrect(-1, 3, quiz, false);
  wait(0.5);
  shot("judge");
  const Ref<Sprite> judge = layer->getJudgeUI()->getDisplaySprite();
  EXPECT_EQ(judge->parent(), layer.get());
  EXPECT_TRUE(DisplayTreeUtil::get<DisplayObject>(*judge, "chain")->visible());
  EXPECT_EQ(DisplayTreeUtil::get<ColorTextField>(*judge, "chainnum")->text(), "3");
  layer->hideJudgeCorrect();
  wait(0.5);
  EXPECT_FALSE(DisplayTreeUtil::get<DisplayObject>(*judge, "CorrectGroup")->visible());
}

TEST_F(BattleSkills, AReactionNamesTheCorrectOptionWithItsVoiceAndLeavesAtAPhaseChange) {
  int loaded = 0;
  layer->setupCharaMessage(1, 2, bind([&] { ++loaded; }));
  waitUntil("the reaction", [&] { return loaded == 1; });
  const auto group = DisplayTreeUtil::get<Sprite>(*layer, "chara");
  const auto text = DisplayTreeUtil::get<TypingTextField>(*group, "text");
  EXPECT_EQ(text->text(), "Hoo! It was the third one. Remember it!");
  layer->showCharaMessage();
  wait(1);
  shot("reaction");
  EXPECT_EQ(group->alpha(), 1);
  // The phase changes: the voice and the leave come at once.
  control->phaseJuggler->purgeWithComplete();
  wait(0.4);
  EXPECT_EQ(group->alpha(), 0);
}

TEST_F(BattleSkills, APartyQuizTitleComesOverALightBackdropWithItsKindsTitle) {
  const Ref<CollaboQuizTitleUI>& title = layer->getCollaboQuizTitleUI();
  // One title for each of the seven kinds. A battle holds none of them until its first party quiz loads them all.
  ASSERT_EQ(title->getTitleTextures().size(), 7U);
  for (const Ref<Texture>& texture : title->getTitleTextures()) EXPECT_FALSE(texture);
  auto queue = make<TaskQueue>();
  title->loadTexturesForTask(queue);
  queue->startTask();
  waitUntil("the titles", [&] { return queue->isFinished(); });
  for (const Ref<Texture>& texture : title->getTitleTextures()) EXPECT_TRUE(texture);
  layer->showCollaboQuizTitle(GameSetting::getCollaboQuiz(2));
  EXPECT_EQ(title->getDisplaySprite()->parent(), layer->getFrontestContainer().get());
  // The rule types in a second after the card.
  control->sceneJuggler->advanceTime(1.1);
  wait(2);
  shot("collabo-title");
  layer->hideCollaboQuizTitle();
  EXPECT_FALSE(title->getDisplaySprite()->parent());

  // The last seconds' count plays once until it is finished, however often it is asked.
  const Ref<CollaboQuizCountdownTimer>& countdown = layer->getCollaboQuizCountdownTimer();
  layer->startCollaboTimeupCountdownTimer();
  layer->getFrontestContainer()->removeChild(countdown->getDisplaySprite());
  for (int ask = 0; ask < 9; ++ask) layer->startCollaboTimeupCountdownTimer();
  EXPECT_FALSE(countdown->getDisplaySprite()->parent());
  layer->finishCollaboCountdownTimer();
  layer->startCollaboTimeupCountdownTimer();
  EXPECT_EQ(countdown->getDisplaySprite()->parent(), layer->getFrontestContainer().get());
  // The own player's count stands at the home point at full size.
  layer->startCollaboCountdownTimer(true, 0);
  EXPECT_EQ(countdown->getSprite()->scaleX(), 1);
}

TEST_F(BattleSkills, APartyQuizIconCountsItsPointsAndAShortShowEndsAfterASecond) {
  const Ref<CollaboPlayerGroupUI>& group = layer->getCollaboPlayerGroup();
  group->initPlayers(control->players);
  layer->startCollaboPlayerGroup();
  const Ref<CollaboPlayerUI> icon = layer->getCollaboPlayerUI(0);
  ASSERT_TRUE(icon);
  EXPECT_THROW(layer->getCollaboPlayerUI(3), Error);

  icon->addPoint(2);
  icon->addPoint(-3);
  EXPECT_EQ(icon->getPoint(), 0);
  icon->hide();
  EXPECT_FALSE(icon->isShown());

  // Shown for a second of game time, then gone within a tenth; a plain show keeps it.
  icon->showFixedTime();
  wait(0.6);
  const auto tick = [&](double seconds) {
    for (double passed = 0; passed < seconds - 1e-9; passed += 0.1) {
      wait(0.1);
      control->phaseJuggler->advanceTime(0.1);
    }
  };
  tick(0.3);
  EXPECT_TRUE(icon->isShown());
  tick(0.3);
  EXPECT_FALSE(icon->isShown());
  icon->showFixedTime();
  icon->show(true);
  tick(1.5);
  EXPECT_TRUE(icon->isShown());
  shot("collabo-icons");

  icon->showDropout();
  icon->hideDropout();
  EXPECT_TRUE(icon->isDropout());
  layer->finishCollaboPlayerGroup();
  EXPECT_FALSE(group->getDisplaySprite()->visible());
}

TEST_F(BattleSkills, APartyQuizOwnersIconWearsTheSkillsBookUntilTheQuizEndsThenTheLeaderAgain) {
  const Ref<CollaboPlayerGroupUI>& group = layer->getCollaboPlayerGroup();
  group->initPlayers(control->players);
  const Ref<CollaboPlayerUI> icon = layer->getCollaboPlayerUI(0);
  ASSERT_TRUE(icon);
  const auto model = DisplayTreeUtil::get<SkeletonModel>(*icon->getDisplaySprite(), "playerIcon");
  waitUntil("the leader's icon", [&] { return model->isLoaded(); });
  ASSERT_EQ(model->numChildren(), 1);
  const Ref<DisplayObject> leader = model->getChildAt(0);
  // Only what the model draws: the leader alone, or the book that stands in for it.
  const auto shown = [&] {
    std::vector<DisplayObject*> visible;
    for (const Ref<DisplayObject>& child : model->children()) {
      if (child->visible()) visible.push_back(child.get());
    }
    return visible;
  };
  layer->startCollaboPlayerGroup();

  // The leader's own skill keeps the leader's icon; another book's skill shows that book until the quiz is over.
  icon->changePlayerIcon(0);
  wait(0.5);
  EXPECT_EQ(shown(), std::vector<DisplayObject*>{leader.get()});
  icon->changePlayerIcon(1);
  waitUntil("the skill book's icon", [&] { return shown().size() == 1 && shown()[0] != leader.get(); });
  layer->finishCollaboPlayerGroup();
  EXPECT_EQ(shown(), std::vector<DisplayObject*>{leader.get()});
  EXPECT_EQ(model->numChildren(), 1);
}

TEST_F(BattleSkills, ASkillsBookIconThatComesAfterItsQuizEndedLeavesTheLeader) {
  const Ref<CollaboPlayerGroupUI>& group = layer->getCollaboPlayerGroup();
  group->initPlayers(control->players);
  const Ref<CollaboPlayerUI> icon = layer->getCollaboPlayerUI(0);
  ASSERT_TRUE(icon);
  const auto model = DisplayTreeUtil::get<SkeletonModel>(*icon->getDisplaySprite(), "playerIcon");
  waitUntil("the leader's icon", [&] { return model->isLoaded(); });
  const Ref<DisplayObject> leader = model->getChildAt(0);
  layer->startCollaboPlayerGroup();
  // The book's icon is still loading when the quiz ends, as a short quiz on a slow disc does.
  icon->changePlayerIcon(1);
  ASSERT_EQ(model->getChildAt(0), leader) << "the book's icon came at once";
  layer->finishCollaboPlayerGroup();
  wait(2);
  ASSERT_EQ(model->numChildren(), 1);
  EXPECT_EQ(model->getChildAt(0), leader);
  EXPECT_TRUE(leader->visible());
}

TEST_F(BattleSkills, AStampIsSentFromTheBarsListWhichStaysOpenUntilATouchElsewhere) {
  const Ref<StatusBarUI>& bar = layer->getStatusBarUI();
  tap("stampButton");
  wait(0.4);
  EXPECT_TRUE(bar->isEmotionListShown());
  tap("button2");
  tap("button4");
  EXPECT_EQ(control->stamps, (std::vector<std::int32_t>{2, 4}));
  EXPECT_TRUE(bar->isEmotionListShown());
  tap("touchableField");
  wait(0.4);
  EXPECT_FALSE(bar->isEmotionListShown());
}

TEST_F(BattleSkills, AChanceSkillsMovieReportsOnceWhicheverEndComesFirst) {
  const Ref<SkillCutinUI>& cutin = layer->getSkillCutinUI();
  int finished = 0;
  cutin->loadChanceSkillMovie(1001, bind([&] { ++finished; }));
  wait(0.5);
  cutin->startChanceSkillMovie();
  EXPECT_EQ(finished, 0);
  wait(6);
  EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace vyx
