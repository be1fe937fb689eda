#include "data/master/GameSetting.h"
#include "effects/LayoutClasses.h"
#include "protocol/records/QuizRecords.h"
#include "scene/quest/model/PlayerModel.h"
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
std::string quad(const std::string& name, const std::string& extra = "") {
  return R"({"cls": "Quad", "constructorParams": [{"value": 9}, {"value": 9}], "params": {"name": ")" + name + "\"}" +
         extra + "}";
}
/// A group that fades in on "start" and out on its end tween.
std::string group(const std::string& name, const std::string& endTween, const std::string& children = "") {
  return R"({"cls": "Sprite", "params": {"name": ")" + name + R"("}, "tweenData": [
    {"twname": "start", "time": 0.2, "from": {"alpha": 0}, "properties": {"alpha": 1}},
    {"twname": ")" +
         endTween + R"(", "time": 0.2, "properties": {"alpha": 0}}], "children": [)" +
         (children.empty() ? quad(name + "Mark") : children) + "]}";
}

class Judge : public QuestWidgetFixture {
protected:
  Judge() {
    registerLayoutClasses();
    useMasterData(R"({"rule": {"difficultyBorders": [80, 50, 20, 0], "difficultyAttackPercents": [100, 120, 150, 200],
      "normalQuizJudgeTime": 1500}, "dict": {"uitext": {"quiz.result.damage": "Damage", "quiz.result.cross": "x",
      "quiz.result.revival": "Revival", "quiz.result.point.one": "+1", "quiz.result.point.two": "+2",
      "quiz.result.bonus": "Bonus", "quiz.result.remove": "Removes"}}})");
    auto info = make<BattlePlayerInfo>();
    info->status = make<StatusParam>();
    info->hp = 100;
    control->players.push_back(make<PlayerModel>(info));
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
  play(1.4);
  EXPECT_TRUE(part("CorrectGroup")->visible());
  play(0.4);
  EXPECT_FALSE(part("CorrectGroup")->visible());

  judge->showCorrect(0.5, 2, *quiz, false);
  EXPECT_TRUE(part("chain")->visible());
  EXPECT_EQ(textOf("chainnum"), "2");
  play(2);
  EXPECT_TRUE(part("CorrectGroup")->visible());
  judge->hideCorrect();
  play(0.3);
  EXPECT_FALSE(part("CorrectGroup")->visible());
}

TEST_F(Judge, AChanceQuizShowsItsBonusUnlessThePlayerIsDead) {
  auto quiz = make<QuizData>();
  quiz->chanceQuizParam = make<ChanceQuizParam>();
  auto appendix = make<AppendixParam>();
  appendix->triggerStatusType = 4;
  quiz->chanceQuizParam->type = 30;
  quiz->chanceQuizParam->appendixes.push_back(appendix);
  judge->showCorrect(-1, 1, *quiz);
  EXPECT_EQ(textOf("label"), "Removes");
  EXPECT_FALSE(part("point")->visible());

  quiz->chanceQuizParam->type = 1;
  judge->showCorrect(-1, 1, *quiz);
  EXPECT_EQ(textOf("label"), "Bonus");
  EXPECT_TRUE(part("damageup")->visible());
  EXPECT_FALSE(part("heal")->visible());

  control->players[0]->getPlayerInfo()->hp = 0;
  judge->showCorrect(-1, 1, *quiz);
  EXPECT_EQ(textOf("label"), "Revival");
  EXPECT_EQ(textOf("point"), "+2");
  EXPECT_FALSE(part("damageup")->visible());
}

TEST_F(Judge, AGroupWithoutAnEndTweenStaysUntilEveryJudgeIsHidden) {
  judge->showCollaboFailure(0.2);
  judge->showTimeup(0.2);
  play(1);
  EXPECT_TRUE(part("CollaboFailure")->visible());
  EXPECT_FALSE(part("TimeupGroup")->visible());
  judge->showCollaboSuccess(5, 3);
  EXPECT_EQ(textOf("playernum"), "3");
  judge->hideJudge();
  EXPECT_FALSE(part("CollaboFailure")->visible());
  EXPECT_FALSE(part("CollaboSuccess")->visible());
}

}  // namespace
}  // namespace vyx
