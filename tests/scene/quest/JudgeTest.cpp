/*
 * Builds a small layout with the names that the judge display looks for, and checks which group it
 * shows, with which words and for how long. The helpers write the layout as JSON, the fixture
 * builds it into a display tree, and JudgeUI works on that tree's root. Tests call a show method,
 * let time pass with play(), and read the parts back by name. The last test goes through a party
 * quiz instead, which works out from the clock and its outcome's delay how long the banner may
 * stay.
 */
#include "data/master/GameSetting.h"
#include "effects/LayoutClasses.h"
#include "protocol/records/QuizRecords.h"
#include "protocol/records/SkillRecords.h"
#include "runtime/EngineCore.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/phase/CollaboQuizPhase.h"
#include "scene/quest/ui/JudgeUI.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"
#include "support/data/TestData.h"
#include "support/scene/quest/QuestWidgetFixture.h"

namespace vyx {
namespace {

std::string text(const std::string& name) {
  return R"({"cls": "sorv.text.ColorTextField", "constructorParams": [{"value": 200}, {"value": 40}],
    "params": {"name": ")" +
         name + R"("}})";
}
// The extra text is put in after the params and before the closing brace, so it must bring its own
// leading comma.
std::string quad(const std::string& name, const std::string& extra = "") {
  return R"({"cls": "Quad", "constructorParams": [{"value": 9}, {"value": 9}], "params": {"name": ")" + name + "\"}" +
         extra + "}";
}
/// A group that fades in on "start" and out on its end tween.
std::string group(const std::string& name, const std::string& endTween, const std::string& children = "") {
  // The end tween's name is a parameter because the groups differ in it: the correct group leaves
  // on "hide", the others on "finish". A group without children gets one small quad, so that it
  // has something to show.
  return R"({"cls": "Sprite", "params": {"name": ")" + name + R"("}, "tweenData": [
    {"twname": "start", "time": 0.2, "from": {"alpha": 0}, "properties": {"alpha": 1}},
    {"twname": ")" +
         endTween + R"(", "time": 0.2, "properties": {"alpha": 0}}], "children": [)" +
         (children.empty() ? quad(name + "Mark") : children) + "]}";
}

class Judge : public QuestWidgetFixture {
protected:
  Judge() {
    // The layout names its classes as strings, so they have to be registered before build() can
    // make them.
    registerLayoutClasses();
    // A quiz falls into the first difficulty whose border its percentage reaches: 30 misses 80 and
    // 50 but reaches 20, so it is the third, and its 150 % is shown as x1.5.
    useMasterData(R"({"rule": {"difficultyBorders": [80, 50, 20, 0], "difficultyAttackPercents": [100, 120, 150, 200],
      "normalQuizJudgeTime": 1500}, "dict": {"uitext": {"quiz.result.damage": "Damage", "quiz.result.cross": "x",
      "quiz.result.revival": "Revival", "quiz.result.point.one": "+1", "quiz.result.point.two": "+2",
      "quiz.result.bonus": "Bonus", "quiz.result.remove": "Removes"}}})");
    // One player with hp left; a test sets the hp to zero to get the dead player's case.
    auto info = make<BattlePlayerInfo>();
    info->status = make<StatusParam>();
    info->hp = 100;
    control->players.push_back(make<PlayerModel>(info));
    // Every name in here is one that a test reads or that belongs to the effect's row. The failure
    // sprite further down has no tweens at all, on purpose.
    const std::string effect =
        std::string(R"({"cls": "Sprite", "params": {"name": "effectSprite"}, "children": [)") +
        R"({"cls": "Image", "constructorParams": [{"value": "no texture"}], "params": {"name": "status"}})" + "," +
        text("label") + "," + text("point") + "," + quad("damageup") + "," + quad("heal") + "]}";
    const auto built = build(
        R"({"cls": "Sprite", "children": [)" + quad("chain") + "," +
        group("CorrectGroup", "hide", text("chainnum") + "," + effect) + "," + group("IncorrectGroup", "finish") + "," +
        group("TimeupGroup", "finish") + "," +
        group("CollaboSuccess", "finish",
              R"({"cls": "Sprite", "params": {"name": "playernumSprite"}, "children": [)" + text("playernum") + "]}") +
        "," + R"({"cls": "Sprite", "params": {"name": "CollaboFailure"}})" + "]}");
    // The fixture keeps the root because the tests search it by name, beside the judge that
    // changes it.
    root = built->root();
    judge = make<JudgeUI>(root, control.get());
  }

  Ref<DisplayObject> part(std::string_view name) const { return DisplayTreeUtil::get<DisplayObject>(*root, name); }
  std::string textOf(std::string_view name) const { return DisplayTreeUtil::get<ColorTextField>(*root, name)->text(); }

  Ref<Sprite> root;
  Ref<JudgeUI> judge;
};

TEST_F(Judge, ACorrectAnswerShowsItsChainFromTheSecondAndTheRateOfItsDifficulty) {
  auto quiz = make<QuizData>();
  quiz->correctPercent = 30;  // the third difficulty: 150 %
  judge->showCorrect(-1, 1, *quiz, true);
  EXPECT_FALSE(part("chain")->visible());
  EXPECT_EQ(textOf("label"), "Damage");
  EXPECT_EQ(textOf("point"), "x1.5");
  EXPECT_TRUE(part("CorrectGroup")->visible());
  // The time of -1 asks for the rule's 1500 ms, so at 1.4 s the group is still up; at 1.8 s both
  // that time and the 0.2 s fade are over.
  play(1.4);
  EXPECT_TRUE(part("CorrectGroup")->visible());
  play(0.4);
  EXPECT_FALSE(part("CorrectGroup")->visible());

  // With the last argument false the group does not leave by itself: after 2 s it outlasts the 0.5
  // s given here and waits for hideCorrect().
  judge->showCorrect(0.5, 2, *quiz, false);
  EXPECT_TRUE(part("chain")->visible());
  EXPECT_EQ(textOf("chainnum"), "2");
  play(2);
  EXPECT_TRUE(part("CorrectGroup")->visible());
  judge->hideCorrect();
  // Longer than the 0.2 s of the "hide" tween, at whose end the group becomes invisible.
  play(0.3);
  EXPECT_FALSE(part("CorrectGroup")->visible());
}

TEST_F(Judge, AChanceQuizShowsItsBonusUnlessThePlayerIsDead) {
  auto quiz = make<QuizData>();
  quiz->chanceQuizParam = make<ChanceQuizParam>();
  auto appendix = make<AppendixParam>();
  // This status together with type 30 selects the "Removes" label, which has no points to show
  // beside it.
  appendix->triggerStatusType = 4;
  quiz->chanceQuizParam->type = 30;
  quiz->chanceQuizParam->appendixes.push_back(appendix);
  judge->showCorrect(-1, 1, *quiz);
  EXPECT_EQ(textOf("label"), "Removes");
  EXPECT_FALSE(part("point")->visible());

  // The appendix stays in the list, so the changed label comes from the type alone.
  quiz->chanceQuizParam->type = 1;
  judge->showCorrect(-1, 1, *quiz);
  EXPECT_EQ(textOf("label"), "Bonus");
  EXPECT_TRUE(part("damageup")->visible());
  EXPECT_FALSE(part("heal")->visible());

  // A dead player's revival goes before the bonus: the quiz is the same as in the step above, and
  // only the hp differs.
  control->players[0]->getPlayerInfo()->hp = 0;
  judge->showCorrect(-1, 1, *quiz);
  EXPECT_EQ(textOf("label"), "Revival");
  EXPECT_EQ(textOf("point"), "+2");
  EXPECT_FALSE(part("damageup")->visible());
}

TEST_F(Judge, AGroupWithoutAnEndTweenStaysUntilEveryJudgeIsHidden) {
  // Both are shown for 0.2 s. The time-up group has a "finish" tween and is gone after a second,
  // while the failure sprite has none and so nothing takes it away.
  judge->showCollaboFailure(0.2);
  judge->showTimeup(0.2);
  play(1);
  EXPECT_TRUE(part("CollaboFailure")->visible());
  EXPECT_FALSE(part("TimeupGroup")->visible());
  // No time passes between showing this for 5 s and hideJudge(), so the groups must vanish at once
  // and not through their tweens.
  judge->showCollaboSuccess(5, 3);
  EXPECT_EQ(textOf("playernum"), "3");
  judge->hideJudge();
  EXPECT_FALSE(part("CollaboFailure")->visible());
  EXPECT_FALSE(part("CollaboSuccess")->visible());
}

// Adds nothing of its own; it only opens the base class's outcome steps to the test, which calls
// them directly without a server.
class PartyQuiz : public CollaboQuizPhase {
public:
  using CollaboQuizPhase::CollaboQuizPhase;
  using CollaboQuizPhase::prepareResult;
  using CollaboQuizPhase::showJudge;
  using CollaboQuizPhase::showTimeover;
};

TEST_F(Judge, APartyQuizsBannerStaysForWhatRemainsOfItsOutcomesDelay) {
  // The quiz shows its banners through the layer, so the layer is given the judge whose parts the
  // test can read.
  layer->setJudgeUI(judge);
  // The delay counts from prepareResult. For the first case 3 s less 1 s already spent less 0.4 s
  // leaves 1.6 s, and for the second 1.5 - 0.2 - 0.3 = 1.0 s. In the third 1 - 1 - 0.4 is below
  // zero, so the rule's 1.5 s applies.
  struct Case {
    std::int32_t result, delay;
    double judgedAfter, shown;
    const char* group;
  };
  // The success banner leaves 0.4 s before the delay ends and the time-up banner 0.3 s; too late, the rule's time.
  for (const Case& each : {Case{CollaboQuizPhase::RESULT_SUCCESS, 3000, 1, 1.6, "CollaboSuccess"},
                           Case{CollaboQuizPhase::RESULT_TIMEOVER, 1500, 0.2, 1.0, "TimeupGroup"},
                           Case{CollaboQuizPhase::RESULT_SUCCESS, 1000, 1, 1.5, "CollaboSuccess"}}) {
    auto def = make<CollaboQuizDef>();
    // Both delays get the same value, so the case need not say which one its result will read.
    def->successDelayTime = def->timeoverDelayTime = each.delay;
    const Ref<PartyQuiz> quiz = make<PartyQuiz>(*control);
    quiz->start({true, def, make<SkillDef>(), std::int32_t{0}, std::any{}});
    // Set before prepareResult, so that the outcome's moment is a known one.
    EngineCore::now = 10000;
    quiz->prepareResult(each.result);
    if (each.result == CollaboQuizPhase::RESULT_TIMEOVER) {
      quiz->showTimeover(each.judgedAfter);
    } else {
      quiz->showJudge(true, each.judgedAfter);
    }
    // The clock and the phase's juggler move by the same amount: the banner was asked for after
    // this delay, and its own time starts only when that has run out.
    EngineCore::now += static_cast<std::uint32_t>(each.judgedAfter * 1000);
    control->phaseJuggler->advanceTime(each.judgedAfter);
    // Looks 0.05 s before the end, where the banner must still be fully opaque, then 0.3 s after
    // it, when the 0.2 s fade is over.
    play(each.shown - 0.05);
    EXPECT_EQ(part(each.group)->alpha(), 1) << each.group << " " << each.delay;
    play(0.35);
    EXPECT_FALSE(part(each.group)->visible()) << each.group << " " << each.delay;
    quiz->dispose();
  }
  // The clock is static, so it is put back for the tests that follow.
  EngineCore::now = 0;
}

}  // namespace
}  // namespace vyx
