/*
 * Drives the group-quiz phases of a quest through their packets. A test builds a phase on a
 * layout, makes it the control's current one, starts it with a definition and data, then mixes
 * taps or drops with delivered packets. Time is stepped by hand, so checks on either side of a
 * delay separate what happens at once from what waits. Outcomes are read from the phase, from its
 * display tree by child name, and from the fixture's control, which keeps the sent messages, the
 * lock count and the recorded result. The fill-letters tests use a layout of their own, assembled
 * as JSON text.
 */
#include <gmock/gmock.h>

#include <limits>

#include "effects/player/EffectPlayer.h"
#include "platform/display/Image.h"
#include "protocol/ResponseMismatchError.h"
#include "protocol/VyxPacketConstants.h"
#include "scene/quest/collabo/CollaboQuizOptionUI.h"
#include "scene/quest/collabo/CollaboQuizQuestionUI.h"
#include "scene/quest/phase/CollaboCommonQuestionPhase.h"
#include "scene/quest/phase/CollaboEliminationQuizPhase.h"
#include "scene/quest/phase/CollaboFillLettersPhase.h"
#include "scene/quest/phase/CollaboSurvivalQuizPhase.h"
#include "scene/quest/phase/CollaboTwoChoicePhase.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/dnd/DragSourceComponent.h"
#include "sorv/text/ColorTextField.h"
#include "support/scene/quest/CollaboFixture.h"

namespace vyx {
namespace {

using P = VyxPacketConstants;
using testing::ElementsAre;

class CollaboQuizzes : public CollaboFixture {
protected:
  // Brings a phase to the point where it can receive packets. The layout goes in before the start,
  // and the phase must be the control's current one, or its taps send nothing. The option count
  // sizes both the layout and the quiz, so the two agree. The parameter list ends up in the
  // definition, as the goal of a two-choice quiz or the length of a survival series, and the
  // callback adds the children that a kind needs beyond the common ones.
  template <class T>
  Ref<T> started(std::int32_t type, int options, IntList param = {}, const std::function<void(Sprite&)>& extra = {}) {
    auto phase = make<T>(*control);
    phase->onBuilt(quizLayout(options, extra));
    control->current = phase.get();
    phase->start(args(def(type, std::move(param)), quiz(options)));
    return phase;
  }
  // Full alpha is required, so an answer still fading in counts as not shown.
  static bool answerShown(const CollaboQuizOptionUI& option) {
    return DisplayTreeUtil::get<DisplayObject>(*option.getDisplaySprite(), "answer")->alpha() == 1;
  }
  static bool markShown(const CollaboQuizOptionUI& option, int player) {
    return DisplayTreeUtil::get<DisplayObject>(*option.getDisplaySprite(), "ChoiceMark" + std::to_string(player))
        ->visible();
  }
};

TEST_F(CollaboQuizzes, ACommonQuestionTimeOverWithOneCorrectEntryIsASuccessWithItsCount) {
  const auto phase = started<CollaboCommonQuestionPhase>(CollaboQuizDef::TYPE_COMMON_QUESTION, 4);
  // The integer names the right option. The list has one entry for each player, this client's own
  // first: 0 for no answer, 1 for right, 2 for wrong. Here player 1 alone was right, which makes
  // the quiz a success with the count "1" while the own result stays false.
  deliver(*phase, packet(P::QUEST_S_COLLABO_TIMEOVER, {1}, Value(IntList{0, 1, 0, 0})));
  EXPECT_EQ(phase->getResult(), CollaboQuizPhase::RESULT_SUCCESS);
  EXPECT_FALSE(control->collaboResult) << "this client's player did not answer";
  advance(0.6);
  EXPECT_TRUE(banner("CollaboSuccess"));
  EXPECT_FALSE(banner("TimeupGroup"));
  EXPECT_EQ(bannerCount(), "1");
  // A player who did not answer sees the right option come in a quarter second later.
  EXPECT_FALSE(answerShown(*phase->getOptions()[1]));
  // At 0.6 seconds the answer was not yet fully in; at 0.9 it has to be.
  advance(0.3);
  EXPECT_TRUE(answerShown(*phase->getOptions()[1]));
  advance(5);
  EXPECT_EQ(restores(), 0) << "a success continues by itself";
}

TEST_F(CollaboQuizzes, ACommonQuestionAnswersOnceAndRevealsOnlyForAPlayerWhoWasWrong) {
  const auto phase = started<CollaboCommonQuestionPhase>(CollaboQuizDef::TYPE_COMMON_QUESTION, 4);
  tap(*phase->getOptions()[2]->getDisplaySprite());
  EXPECT_THAT(control->sentOf(P::QUEST_C_COLLABO_ANSWER), ElementsAre(ElementsAre(2)));
  EXPECT_EQ(phase->getAnswerOption(), 2);
  EXPECT_EQ(control->locks, 1);

  // Correct option -1: the judge, but no option moves.
  deliver(*phase, packet(P::QUEST_S_COLLABO_RESULT, {3, -1}, Value(IntList{2, 0, 0, 0})));
  EXPECT_EQ(phase->getResult(), CollaboQuizPhase::RESULT_FAILURE);
  advance(3.5);
  EXPECT_TRUE(banner("CollaboFailure"));
  for (const auto& option : phase->getOptions()) EXPECT_FALSE(answerShown(*option));
  EXPECT_EQ(restores(), 1) << "a player's failed quiz asks for the normal turn once it has shown";

  // Once the phase has changed, a tap sends nothing.
  control->current = nullptr;
  tap(*phase->getOptions()[0]->getDisplaySprite());
  EXPECT_EQ(control->sentOf(P::QUEST_C_COLLABO_ANSWER).size(), 1u);
}

TEST_F(CollaboQuizzes, TheSpeedAnswerReadsItsTimeOverResultsFromTheNoticesOwnIntegers) {
  const auto phase = started<CollaboSpeedAnswerPhase>(CollaboQuizDef::TYPE_SPEED_ANSWER, 4);
  EXPECT_TRUE(phase->getQuestion()->isTimerRunning()) << "no lead-in";
  // The same per-player results as in the common question, but carried as the packet's integers
  // with no list attached. The own player was wrong (2) and player 1 right (1), so the recorded
  // result is true on the strength of another player's answer.
  deliver(*phase, packet(P::QUEST_S_COLLABO_TIMEOVER, {2, 1, 0, 0}));
  EXPECT_EQ(phase->getResult(), CollaboQuizPhase::RESULT_SUCCESS);
  EXPECT_TRUE(control->collaboResult) << "the speed answer records whether anyone was right";
  advance(0.6);
  EXPECT_EQ(bannerCount(), "1");
}

TEST_F(CollaboQuizzes, EliminationUnlocksARefusedPickAndMovesTheOptionLeftOver) {
  const auto phase = started<CollaboEliminationQuizPhase>(CollaboQuizDef::TYPE_ELIMINATION, 5);
  tap(*phase->getOptions()[4]->getDisplaySprite());
  EXPECT_EQ(control->locks, 1);
  // The integers are the player and the option picked, with -1 for a pick that was refused. The
  // tap above took the lock to 1; only a refusal addressed to player 0 gives it back. Releasing it
  // for player 2's refusal as well would take the count below zero.
  deliver(*phase, packet(P::QUEST_S_COLLABO_ANSWERED, {0, -1}));
  EXPECT_EQ(control->locks, 0) << "the own refused pick may pick again";
  deliver(*phase, packet(P::QUEST_S_COLLABO_ANSWERED, {2, -1}));
  EXPECT_EQ(control->locks, 0) << "another player's refusal changes nothing";

  deliver(*phase, packet(P::QUEST_S_COLLABO_ANSWERED, {1, 3}));
  EXPECT_FALSE(phase->getOptions()[3]->getDisplaySprite()->touchable());
  // No separate answered packet comes for the final pick. Option 0, the second integer, has to be
  // taken out of play from the result itself.
  deliver(*phase, packet(P::QUEST_S_COLLABO_RESULT, {2, 0, 1, 2}));
  EXPECT_FALSE(phase->getOptions()[0]->getDisplaySprite()->touchable()) << "the last pick travels in the result";
  EXPECT_EQ(phase->getResult(), CollaboQuizPhase::RESULT_FAILURE) << "a flag other than 1 fails";

  // A new quiz of the kind gives every option back, in its place: the switch of the phase's layout undoes the slides.
  const Ref<Sprite> slid = phase->getOptions()[3]->getDisplaySprite();
  // Puts the view by hand where a slide could have left it, so that the restart has something to
  // undo. The height is not touched here and is checked as well, to show that the option returns
  // to its own row.
  slid->setX(-700);
  slid->setAlpha(0.25);
  phase->finish();
  phase->start(args(def(CollaboQuizDef::TYPE_ELIMINATION), quiz(5)));
  for (const auto& option : phase->getOptions()) EXPECT_TRUE(option->getDisplaySprite()->touchable());
  EXPECT_EQ(slid->x(), 0);
  EXPECT_EQ(slid->y(), 600);
  EXPECT_EQ(slid->alpha(), 1);
  // With no pick at all, this kind announces the end of time by the time-up banner, unlike the
  // two-choice quiz, which shows the failure banner for the same packet.
  deliver(*phase, packet(P::QUEST_S_COLLABO_TIMEOVER, {}));
  advance(0.3);
  EXPECT_TRUE(banner("TimeupGroup"));
  EXPECT_FALSE(banner("CollaboFailure"));
}

std::vector<int> litLights(const LightEffects& lights) {
  std::vector<int> lit;
  // The bound is inclusive because the lights are numbered from 0 to NUM_LIGHT, as addMeter names
  // them.
  for (int i = 0; i <= LightEffects::NUM_LIGHT; ++i)
    if (lights.isLit(i)) lit.push_back(i);
  return lit;
}

// Adds the light ring and the count text under the names that the tests and the phase share. The
// lights sit two levels down, in "set" inside "Meter", while "Count" hangs directly on the root.
void addMeter(Sprite& root) {
  auto meter = make<Sprite>();
  meter->setName("Meter");
  auto set = make<Sprite>();
  set->setName("set");
  for (int i = 0; i <= LightEffects::NUM_LIGHT; ++i) {
    auto light = make<Image>(Texture::empty(8, 8));
    light->setName("light" + std::to_string(i));
    set->addChild(light);
  }
  meter->addChild(set);
  root.addChild(meter);
  auto count = make<ColorTextField>(100, 40, "");
  count->setName("Count");
  root.addChild(count);
}

TEST_F(CollaboQuizzes, TheLightRingCountsTowardTheGoalAndATimeOverShowsTheFailureBanner) {
  // The 5 is the goal. Seven lights, 0 to 6, burn from the start as a base, before anyone has
  // answered.
  const auto phase = started<CollaboTwoChoicePhase>(CollaboQuizDef::TYPE_TWO_CHOICE, 2, {5}, addMeter);
  const LightEffects& lights = *phase->getLights();
  EXPECT_THAT(litLights(lights), ElementsAre(0, 1, 2, 3, 4, 5, 6));
  // The integers are the player, the option, the number of correct answers so far and whether this
  // answer was correct.
  deliver(*phase, packet(P::QUEST_S_COLLABO_ANSWERED, {1, 0, 0, 0}));
  EXPECT_EQ(litLights(lights).size(), 7u) << "an incorrect answer never puts out the base";
  // Right, wrong, right, with the count staying at 1, must leave exactly one light beyond the
  // base, which is light 7.
  for (const bool correct : {true, false, true})
    deliver(*phase, packet(P::QUEST_S_COLLABO_ANSWERED, {1, 0, 1, correct ? 1 : 0}));
  EXPECT_THAT(litLights(lights), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
  // The text shows what is still missing: 5 - 2 = 3. Although the correct flag is set, the
  // negative option keeps the ring at eight lights.
  deliver(*phase, packet(P::QUEST_S_COLLABO_ANSWERED, {2, -1, 2, 1}));
  const auto countText = DisplayTreeUtil::get<ColorTextField>(*phase->getDisplaySprite(), "Count");
  EXPECT_EQ(countText->text(), "3") << "a negative option only updates the count";
  EXPECT_EQ(litLights(lights).size(), 8u);
  // 5 - (-2147483648) = 2147483653 does not fit in 32 bits, so the subtraction has to be done in a
  // wider type. In 32 bits it would wrap round to a negative number.
  deliver(*phase, packet(P::QUEST_S_COLLABO_ANSWERED, {2, -1, std::numeric_limits<std::int32_t>::min(), 0}));
  EXPECT_EQ(countText->text(), "2147483653") << "a count far below zero leaves more missing, never fewer";
  // Brings the count back to an ordinary value before the lock is tested.
  deliver(*phase, packet(P::QUEST_S_COLLABO_ANSWERED, {2, -1, 2, 0}));

  // The own answer locks until the next question, which unlocks a second later.
  tap(*phase->getOptions()[1]->getDisplaySprite());
  EXPECT_EQ(control->locks, 1);
  deliver(*phase, packet(P::QUEST_S_COLLABO_QUIZ_NEXT, {}, Value(quiz(2))));
  advance(1.1);
  EXPECT_EQ(control->locks, 0);

  deliver(*phase, packet(P::QUEST_S_COLLABO_TIMEOVER, {}));
  // The result and the banner differ on purpose here: the phase reports a time over while the
  // player sees a failure.
  EXPECT_EQ(phase->getResult(), CollaboQuizPhase::RESULT_TIMEOVER);
  advance(1.1);
  EXPECT_TRUE(banner("CollaboFailure"));
  EXPECT_FALSE(banner("TimeupGroup"));
}

TEST_F(CollaboQuizzes, ASuccessLightsEveryLightWhateverTheCount) {
  const auto phase = started<CollaboTwoChoicePhase>(CollaboQuizDef::TYPE_TWO_CHOICE, 2, {5}, addMeter);
  // No answer was delivered before this, so the ring still stands at its base of seven. The
  // success has to light the rest by itself, up to all twelve.
  deliver(*phase, packet(P::QUEST_S_COLLABO_RESULT, {0, 0, 1}));
  EXPECT_EQ(litLights(*phase->getLights()).size(), 12u);
  EXPECT_TRUE(control->collaboResult);
}

void addSurvivalParts(Sprite& root) {
  for (const char* name : {"current", "target"}) {
    auto text = make<ColorTextField>(60, 40, "");
    text->setName(name);
    root.addChild(text);
  }
  auto filter = make<Sprite>();
  filter->setName("blindSprite");
  root.addChild(filter);
}

// The series has three questions. Dropping out at question 2 leaves one to watch, so the cover
// rises; dropping out at question 3 leaves none, so it stays down.
TEST_F(CollaboQuizzes, ASurvivorWhoMissesDropsOutAndTheCoverRisesUnlessItWasTheLastQuestion) {
  struct Case {
    int dropAt;
    bool cover;
  };
  for (const Case& c : {Case{2, true}, Case{3, false}}) {
    const auto phase = started<CollaboSurvivalQuizPhase>(CollaboQuizDef::TYPE_SURVIVAL, 4, {3}, addSurvivalParts);
    // Passes the questions before the one to miss, with all four players right. The phase counts
    // from 1, so a drop at 2 takes one round and a drop at 3 takes two.
    for (int question = 1; question < c.dropAt; ++question) {
      deliver(*phase, packet(P::QUEST_S_COLLABO_QUIZ_FINISH, {question, 1, 0, 0}, Value(IntList{1, 1, 1, 1})));
      advance(0.6);
      deliver(*phase, packet(P::QUEST_S_COLLABO_QUIZ_NEXT, {}, Value(quiz())));
    }
    EXPECT_EQ(phase->getCurrentQuestionIndex(), c.dropAt);
    tap(*phase->getOptions()[3]->getDisplaySprite());
    // The own mark appears with the tap, before any packet confirms it.
    EXPECT_TRUE(markShown(*phase->getOptions()[3], 0));
    // A player who does not answer drops out like a wrong one.
    deliver(*phase, packet(P::QUEST_S_COLLABO_QUIZ_FINISH, {c.dropAt, 2, 0, 0}, Value(IntList{2, 1, 0, 1})));
    // The packet that ends the question also carries the last pick, player 2 on option 0, so that
    // mark must be drawn from it. Its list {2, 1, 0, 1} then drops the own player for a wrong
    // answer and player 2 for none, while players 1 and 3 stay in.
    EXPECT_TRUE(markShown(*phase->getOptions()[0], 2));
    advance(0.6);
    EXPECT_TRUE(phase->isDropOut());
    EXPECT_TRUE(phase->isPlayerDropOut(2));
    EXPECT_FALSE(phase->isPlayerDropOut(1));
    EXPECT_EQ(phase->isFilterShown(), c.cover) << c.dropAt;
    EXPECT_EQ(phase->getResult(), CollaboQuizPhase::RESULT_UNSET) << "a question's end is not the series' end";

    // Both cases run on the same control and its sent messages add up, so the check compares with
    // the number before the tap and not with a fixed one.
    const auto answers = control->sentOf(P::QUEST_C_COLLABO_ANSWER).size();
    tap(*phase->getOptions()[1]->getDisplaySprite());
    EXPECT_EQ(control->sentOf(P::QUEST_C_COLLABO_ANSWER).size(), answers) << "a dropped-out player sends nothing";
    // The next case builds a new phase on the same control, so this one is ended and disposed of
    // first.
    phase->finish();
    phase->dispose();
  }
}

TEST_F(CollaboQuizzes, ASurvivalSeriesEndsInSuccessWithZeroAndShowsTheLastAnswersFirst) {
  const auto phase = started<CollaboSurvivalQuizPhase>(CollaboQuizDef::TYPE_SURVIVAL, 4, {1}, addSurvivalParts);
  // The leading 0 means success. The packet also brings the last pick, player 3 on option 2, and a
  // list in which player 1 was wrong: one player dropping out does not spoil the series for the
  // rest.
  deliver(*phase, packet(P::QUEST_S_COLLABO_RESULT, {0, 2, 3, 2}, Value(IntList{1, 2, 1, 1})));
  EXPECT_TRUE(markShown(*phase->getOptions()[2], 3));
  EXPECT_TRUE(control->collaboResult);
  // The recorded result is there at once, but the phase keeps its own result back for half a
  // second while the last answers are on view. Code that reads the phase's result straight after
  // the packet gets RESULT_UNSET.
  EXPECT_EQ(phase->getResult(), CollaboQuizPhase::RESULT_UNSET);
  advance(0.55);
  EXPECT_EQ(phase->getResult(), CollaboQuizPhase::RESULT_SUCCESS);
  EXPECT_TRUE(phase->isPlayerDropOut(1));
  advance(1.05);
  EXPECT_TRUE(banner("CollaboSuccess"));
}

// A start message whose data is missing or of another shape is the server's mismatch: the error dialog, never a
// quiz that does not show while the party waits for its end.
TEST_F(CollaboQuizzes, AStartWithoutItsDataIsAMismatch) {
  const auto startWithout = [this](auto phase, std::int32_t type, int options, std::any data) {
    // The layout holds the parts of both the two-choice and the survival quiz, so one helper
    // serves all five kinds and a missing child cannot be what makes the start fail.
    phase->onBuilt(quizLayout(options, [](Sprite& root) {
      addMeter(root);
      addSurvivalParts(root);
    }));
    control->current = phase.get();
    EXPECT_THROW(phase->start(args(def(type, {5}), std::move(data))), ResponseMismatchError) << type;
  };
  // Three ways to lack the data: nothing at all, a value of another type, and the right type
  // holding a null reference. The last one passes a type check alone, so the start has to test the
  // reference too. The helper takes its data by value, which leaves the loop's copy intact for the
  // next kind.
  for (std::any data : {std::any{}, std::any(Value(IntList{1, 2})), std::any(Ref<QuizData>())}) {
    startWithout(make<CollaboCommonQuestionPhase>(*control), CollaboQuizDef::TYPE_COMMON_QUESTION, 4, data);
    startWithout(make<CollaboSpeedAnswerPhase>(*control), CollaboQuizDef::TYPE_SPEED_ANSWER, 4, data);
    startWithout(make<CollaboEliminationQuizPhase>(*control), CollaboQuizDef::TYPE_ELIMINATION, 5, data);
    startWithout(make<CollaboTwoChoicePhase>(*control), CollaboQuizDef::TYPE_TWO_CHOICE, 2, data);
    startWithout(make<CollaboSurvivalQuizPhase>(*control), CollaboQuizDef::TYPE_SURVIVAL, 4, data);
  }
}

TEST_F(CollaboQuizzes, MarksStandNewestAtTheRightAndClearWithANewText) {
  const auto phase = started<CollaboSurvivalQuizPhase>(CollaboQuizDef::TYPE_SURVIVAL, 4, {3}, addSurvivalParts);
  CollaboQuizOptionUI& option = *phase->getOptions()[1];
  for (const int player : {2, 0, 3, 3}) option.showChoiceMark(player);
  EXPECT_EQ(option.getChosenMarkCount(), 3u) << "a mark already shown is not shown twice";
  // No time passes in this test, so the shifts begun by the earlier shows are complete only
  // because this call finishes them. Its own shift has not moved anything yet: player 2 stands two
  // shifts to the left, where three shows put it, and not three.
  option.showChoiceMark(1);
  const auto x = [&](int player) {
    return DisplayTreeUtil::get<DisplayObject>(*option.getDisplaySprite(), "ChoiceMark" + std::to_string(player))->x();
  };
  // Finished early by the fourth show: the earlier three stand where their shifts lead.
  EXPECT_DOUBLE_EQ(x(2), CollaboQuizOptionUI::MARK_X - 2 * CollaboQuizOptionUI::MARK_SHIFT);
  EXPECT_DOUBLE_EQ(x(0), CollaboQuizOptionUI::MARK_X - CollaboQuizOptionUI::MARK_SHIFT);
  EXPECT_DOUBLE_EQ(x(3), CollaboQuizOptionUI::MARK_X);
  // The marks are hidden and not removed, since they are still found by name afterwards.
  option.setText("Venus");
  option.showCharAll();
  EXPECT_EQ(option.getChosenMarkCount(), 0u);
  for (int player = 0; player < 4; ++player) EXPECT_FALSE(markShown(option, player));
}

// Writes one element of a layout as JSON. The extra parameters are spliced in right after the
// name, so they must begin with a comma; children and tweens are the inside of an array, with
// commas between the items but none at the ends. For example, element("Sprite", "mat") gives
// {"cls": "Sprite", "params": {"name": "mat"}}.
std::string element(const std::string& cls, const std::string& name, const std::string& params = "",
                    const std::string& children = "", const std::string& tweens = "") {
  std::string json = R"({"cls": ")" + cls + R"(", "params": {"name": ")" + name + "\"" + params + "}";
  // Text fields are constructed with a width and a height, so they get 200 by 40 here.
  if (cls.starts_with("sorv.text")) json += R"(, "constructorParams": [{"value": 200}, {"value": 40}])";
  if (!children.empty()) json += R"(, "children": [)" + children + "]";
  if (!tweens.empty()) json += R"(, "tweenData": [)" + tweens + "]";
  return json + "}";
}

/// The fill-letters layout as the phase needs it: blanks 80 wide in a row 600 wide, tiles 100 by 90.
Ref<BuiltLayout> fillLayout() {
  // This group has a "mat" of its own besides the one at the root. The time-over test relies on
  // the pair to show that only the root's one fades.
  const std::string question =
      element("Sprite", "QuestionGroup", "",
              element("sorv.text.TypingTextField", "questionText") + "," +
                  element("sorv.text.MaskedTextField", "questionMaskedText") + "," +
                  element("sorv.text.ColorTextField", "timer") + "," + element("Sprite", "mat"));
  const std::string drag =
      element("sorv.dnd.DragSourceComponent", "drag", R"(, "width": 100, "height": 90)",
              element("sorv.text.ColorTextField", "text") + "," +
                  R"({"cls": "Image", "constructorParams": [{"value": "no texture"}], "params": {"name": "image"}})");
  // One blank and one tile are enough in the layout: the phase provides as many of each as the
  // quiz asks for.
  const std::string place = element("sorv.dnd.DragSourceComponent", "place", R"(, "width": 80, "height": 90, "y": 5)",
                                    element("Sprite", "image"));
  return LayoutFixture::build(
      R"({"cls": "Sprite", "children": [)" + question + "," +
      element("sorv.dnd.DropTargetComponent", "dropPlaceGroup", R"(, "y": 600, "width": 600, "height": 100)", place) +
      "," +
      element("sorv.dnd.DropTargetComponent", "dragLetterGroup", R"(, "y": 900, "width": 500, "height": 200)", drag) +
      "," + element("Sprite", "mat", "", "", R"({"twname": "answer", "time": 0.5, "properties": {"alpha": 0}})") + "," +
      element("Sprite", "answer") + "]}");
}

class FillLetters : public CollaboQuizzes {
protected:
  // Starts a quiz in which the own player, first in the list, holds the given letters. The other
  // three hold "E", "Y" and nothing, so a player without letters is covered by each test that
  // starts this way.
  Ref<CollaboFillLettersPhase> startWith(TextList mine, std::int32_t blanks) {
    auto phase = make<CollaboFillLettersPhase>(*control);
    phase->onBuilt(fillLayout());
    control->current = phase.get();
    auto data = make<FillLettersData>();
    data->question = "What do bees make?";
    data->optionLetterNum = blanks;
    data->lettersList = WireList<TextList>{std::move(mine), {"E"}, {"Y"}, {}};
    phase->start(args(def(CollaboQuizDef::TYPE_FILL_LETTERS), data));
    return phase;
  }
  // Tiles and blanks belong to different groups, at heights 900 and 600, so their own coordinates
  // cannot be compared. Global ones can.
  static Point globalOf(const DisplayObject& object) { return DisplayTreeUtil::getCoordGlobal(object); }
};

TEST_F(FillLetters, AStartWithoutItsLettersIsAMismatch) {
  auto phase = make<CollaboFillLettersPhase>(*control);
  phase->onBuilt(fillLayout());
  control->current = phase.get();
  EXPECT_THROW(phase->start(args(def(CollaboQuizDef::TYPE_FILL_LETTERS), Value(IntList{3}))), ResponseMismatchError);
}

TEST_F(FillLetters, BlanksAreCentredAndTilesFillRowsOfFive) {
  const auto phase = startWith({"H", "O", "N", "A", "B", "C", "D"}, 4);
  // Four blanks take 320 of the 600, which leaves 140 on either side: they stand at 140, 220, 300
  // and 380.
  for (std::int32_t i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(phase->blankView(i)->x(), 0.5 * (600 - 4 * 80) + i * 80) << i;
  EXPECT_EQ(phase->getTileCount(), 7);
  // The group is 500 wide and a tile 100, so tile 4 ends the first row and tile 5 opens the
  // second, one tile height down.
  EXPECT_EQ(phase->tileView(4)->position(), Point(400, 0));
  EXPECT_EQ(phase->tileView(5)->position(), Point(0, 90));
  EXPECT_EQ(phase->tileView(6)->position(), Point(100, 90));

  // A second quiz with fewer letters hides the surplus; reused tiles are draggable again in their slots.
  phase->dropTile(0, 0);
  phase->finish();
  phase->start(args(def(CollaboQuizDef::TYPE_FILL_LETTERS), [] {
    auto data = make<FillLettersData>();
    data->optionLetterNum = 2;
    data->lettersList = WireList<TextList>{{"A", "B"}};
    return data;
  }()));
  // The count covers the tiles in use. Tiles 2 to 6 and blanks 2 and 3 are kept for a later quiz,
  // merely hidden.
  EXPECT_EQ(phase->getTileCount(), 2);
  EXPECT_TRUE(phase->isTileDraggable(0));
  EXPECT_EQ(phase->tileView(0)->position(), Point(0, 0));
  EXPECT_FALSE(phase->tileView(6)->visible());
  EXPECT_FALSE(phase->blankView(3)->visible());
}

TEST_F(FillLetters, AWrongDropFliesHomeHalfASecondLaterAndIsDraggableOnArrival) {
  const auto phase = startWith({"H", "O"}, 5);
  // Home has to be read before the drop, which moves the tile onto the blank.
  const Point home = globalOf(*phase->tileView(1));
  phase->dropTile(2, 1);
  EXPECT_THAT(control->sentOf(P::QUEST_C_COLLECT_LETTER), ElementsAre(ElementsAre(2, 1)));
  EXPECT_EQ(globalOf(*phase->tileView(1)), globalOf(*phase->blankView(2)));
  phase->dropTile(2, 0);
  EXPECT_EQ(control->sentOf(P::QUEST_C_COLLECT_LETTER).size(), 1u) << "an occupied blank takes no other tile";

  // A packet without a letter means that the drop was wrong; a right one brings the letter.
  deliver(*phase, packet(P::QUEST_S_COLLECT_LETTER, {2, 0}));
  // The wrong letter's effect plays over the middle of its blank.
  const Ref<Sprite>& effects = layer->getEffectContainer();
  ASSERT_EQ(effects->numChildren(), 1);
  const auto effect = effects->children()[0].as<EffectPlayer>();
  ASSERT_TRUE(effect);
  EXPECT_EQ(effect->effectName, "efx-fillLeters_incorrect");
  const DisplayObject& blank = *phase->blankView(2);
  // The effect lives in the layer's container, so the middle of the blank, (40, 45) in its own
  // coordinates, goes through global ones to be compared.
  EXPECT_EQ(effect->position(), effects->globalToLocal(blank.localToGlobal({blank.width() / 2, blank.height() / 2})));
  advance(0.45);
  EXPECT_EQ(phase->tileOnBlank(2), 1);
  // At 0.55 seconds the blank is free again, so it can take another tile while this one is still
  // on its way home.
  advance(0.1);
  EXPECT_EQ(phase->tileOnBlank(2), -1);
  EXPECT_FALSE(phase->isTileDraggable(1)) << "still flying";
  advance(0.35);
  EXPECT_TRUE(phase->isTileDraggable(1));
  EXPECT_EQ(globalOf(*phase->tileView(1)), home);
}

TEST_F(FillLetters, AnotherPlayerFillingTheBlankWhereMyTileWaitsSendsMineHome) {
  const auto phase = startWith({"H", "O"}, 5);
  const Point home = globalOf(*phase->tileView(0));
  phase->dropTile(1, 0);
  deliver(*phase, packet(P::QUEST_S_COLLECT_LETTER, {1, 0}));  // my drop was wrong
  // The letter comes from player 2 while the own tile still waits on that blank for its delayed
  // return.
  deliver(*phase, packet(P::QUEST_S_COLLECT_LETTER, {1, 2}, Value("O")));
  EXPECT_TRUE(phase->isBlankCorrect(1));
  const std::int32_t shown = phase->tileOnBlank(1);
  EXPECT_EQ(phase->tileLetter(shown), "O");
  EXPECT_EQ(shown, 2) << "another player's letter takes a new tile";
  EXPECT_EQ(globalOf(*phase->tileView(shown)), globalOf(*phase->blankView(1))) << "at once";
  // At 0.4 seconds the tile is home already, before the half second of the wrong drop is over: the
  // other player's letter sent it off at once.
  advance(0.4);
  EXPECT_EQ(globalOf(*phase->tileView(0)), home);
  // This passes the half-second mark. A delayed return that cleared the blank without checking
  // whose tile is on it would take away player 2's letter here.
  advance(0.5);
  EXPECT_EQ(phase->tileOnBlank(1), shown) << "the delayed send-home of my wrong drop leaves the blank alone";

  // My own right drop moves nothing further; the last letter comes in the result.
  phase->dropTile(0, 0);
  deliver(*phase, packet(P::QUEST_S_COLLECT_LETTER, {0, 0}, Value("H")));
  EXPECT_EQ(phase->tileOnBlank(0), 0);
  EXPECT_EQ(phase->getTileCount(), 3);
  // Blanks 2 and 3 are still empty, yet the result counts as a success: the phase goes by the
  // packet and not by its own tally of filled blanks.
  deliver(*phase, packet(P::QUEST_S_COLLABO_RESULT, {4, 3}, Value("Y")));
  EXPECT_TRUE(phase->isBlankCorrect(4));
  EXPECT_EQ(phase->getResult(), CollaboQuizPhase::RESULT_SUCCESS);
  EXPECT_TRUE(control->collaboResult);
  deliver(*phase, packet(P::QUEST_S_COLLECT_LETTER, {9, 1}, Value("Z")));  // outside the row: ignored
}

TEST_F(FillLetters, InGalleryModeTheWatchedPlayersLettersFlyFromTilesNotYetPlaced) {
  // The mode is set before the start, because the tiles must come up undraggable. Nobody drops
  // anything here, so the phase has to choose a tile for each of player 0's letters by itself.
  control->gallery = true;
  const auto phase = startWith({"O", "O", "N"}, 5);
  EXPECT_FALSE(phase->isDraggable(*phase->tileView(0)));
  deliver(*phase, packet(P::QUEST_S_COLLECT_LETTER, {3, 0}, Value("O")));
  EXPECT_EQ(phase->tileOnBlank(3), 0);
  // The first "O" sits on a blank already: the second one flies.
  deliver(*phase, packet(P::QUEST_S_COLLECT_LETTER, {1, 0}, Value("O")));
  EXPECT_EQ(phase->tileOnBlank(1), 1);
  advance(0.35);
  EXPECT_EQ(globalOf(*phase->tileView(1)), globalOf(*phase->blankView(1)));
  // No such tile left: a new one.
  deliver(*phase, packet(P::QUEST_S_COLLECT_LETTER, {2, 0}, Value("O")));
  // Tile 2 is free but holds "N". The search goes by letter, so a fourth tile is made.
  EXPECT_EQ(phase->tileOnBlank(2), 3);
  EXPECT_EQ(phase->getTileCount(), 4);
}

TEST_F(FillLetters, ATimeOverShowsTheConfirmedTilesThenTheRestOfTheAnswer) {
  const auto phase = startWith({"H", "O"}, 4);
  deliver(*phase, packet(P::QUEST_S_COLLECT_LETTER, {0, 1}, Value("S")));
  deliver(*phase, packet(P::QUEST_S_COLLECT_LETTER, {2, 1}, Value("L")));
  deliver(*phase, packet(P::QUEST_S_COLLABO_TIMEOVER, {}, Value("SILK")));
  // The own "H" and "O" were never placed and have gone by now. The visible tiles are the two that
  // came with the packets, numbered 2 and 3, hence "S" before "L".
  advance(1.55);
  std::vector<std::string> visible;
  for (std::int32_t i = 0; i < phase->getTileCount(); ++i)
    if (phase->tileView(i)->visible()) visible.push_back(phase->tileLetter(i));
  EXPECT_THAT(visible, ElementsAre("S", "L"));
  // Blanks 1 and 3 were empty and are filled from the answer "SILK" by position.
  advance(0.5);
  EXPECT_EQ(phase->tileLetter(phase->tileOnBlank(1)), "I");
  EXPECT_EQ(phase->tileLetter(phase->tileOnBlank(3)), "K");
  EXPECT_TRUE(banner("TimeupGroup"));
  // The answer mat of the layout has made way; the question card's own plate of that name is left alone.
  const Ref<Sprite>& root = phase->getDisplaySprite();
  EXPECT_EQ(root->getChildByName("mat")->alpha(), 0);
  EXPECT_EQ(DisplayTreeUtil::get<DisplayObject>(*root->getChildByName("QuestionGroup").as<Sprite>(), "mat")->alpha(),
            1);
}

}  // namespace
}  // namespace vyx
