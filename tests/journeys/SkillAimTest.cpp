#include "base/Utf.h"
#include "data/master/GameSetting.h"
#include "journeys/SoloBattle.h"
#include "platform/display/Display.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/records/BattleRecords.h"
#include "protocol/records/QuestRecords.h"
#include "protocol/records/SkillRecords.h"
#include "scene/quest/Phase.h"
#include "scene/quest/QuestScene.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/ui/SkillButtonGroupUI.h"
#include "scene/quest/ui/StatusBarUI.h"
#include "scene/quest/ui/TutorialUI.h"
#include "server/battle/Battle.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/text/ColorTextField.h"
#include "support/app/Game.h"

namespace vyx {
namespace {

using P = VyxPacketConstants;

/// The last book of the master data whose skill matches, or 0.
std::int32_t lastBookWhose(const std::function<bool(const SkillDef&)>& wanted) {
  constexpr std::int32_t ENEMY_BOOKS = 9001;
  std::int32_t found = 0;
  for (const auto& [id, book] : GameSetting::def()->bookMap) {
    const Ref<SkillDef> skill = GameSetting::getSkill(book->skill);
    // Charged by points alone.
    if (skill && id < ENEMY_BOOKS && skill->conditionCorrectCount == 0 &&
        skill->conditionConsecutiveCorrectCount == 0 && wanted(*skill)) {
      found = id;
    }
  }
  return found;
}

bool goesOffAtOnceOnTheEnemies(const SkillDef& skill) {
  return skill.skipCollaboQuiz && !skill.chanceQuizSkill && (skill.target & SkillDef::TARGETMASK_OPPONENT) != 0;
}

bool playsASharedQuestion(const SkillDef& skill) {
  const Ref<CollaboQuizDef> quiz = GameSetting::getCollaboQuiz(skill.collaboQuiz);
  return quiz && quiz->type == CollaboQuizDef::TYPE_COMMON_QUESTION && !skill.skipCollaboQuiz && !skill.chanceQuizSkill;
}

/// A battle in which the player holds a charged skill with a party quiz and the cast a skill that goes off without
/// one, charged only once `chargeTheCast` runs; the enemies outlast it all and play no party quiz.
struct Aim {
  Game game;
  Ref<QuestScene> scene;
  Ref<server::Battle> battle;
  std::int32_t ownBook = 0;
  std::int32_t castBook = 0;

  explicit Aim(std::int32_t zone = 1, const std::function<bool(const SkillDef&)>& ownSkill = playsASharedQuestion,
               const Device& device = {})
      : game(savedAt(NoticeFlagData::PROGRESS_MAX), device) {
    const Ref<QuestMatchingResult> result = openBattleFromHome(game, zone);
    battle = game.server->battles.find(result->sessionId);
    // No enemy's party quiz holds the cast's turns.
    battle->setEnemyQuizzes(false);
    ownBook = lastBookWhose(ownSkill);
    castBook = lastBookWhose(goesOffAtOnceOnTheEnemies);
    for (const auto& enemy : battle->setup()->enemies) enemy->hp = enemy->status->maxHp = 1000000;
    for (const auto& player : battle->setup()->players) {
      player->hp = player->status->maxHp = 1000000;
      player->skillPoint = 0;
      if (player->skillBookIds.empty()) continue;
      player->skillBookIds[0] = player->pseudoPlayer ? castBook : ownBook;
      if (!player->pseudoPlayer) player->skillPoint = 500;
    }
    scene = enterBattle(game, result);
  }

  void chargeTheCast() const {
    for (const auto& player : battle->setup()->players) {
      if (player->pseudoPlayer) player->skillPoint = 500;
    }
  }
  bool castUsedASkill() const {
    for (const auto& player : battle->setup()->players) {
      if (player->pseudoPlayer && player->usedSkillBooks.getOr(0) != 0) return true;
    }
    return false;
  }
  bool aiming() const { return scene->getCurrentPhaseIndex() == Phase::PHASE_SKILL_TARGET_CHOICE; }

  /// Opens the list by its button and takes the first skill to its aim.
  void takeUpTheSkill() {
    QuestUILayer& layer = scene->getUILayer();
    layer.getStatusBarUI()->showSkillButton();
    game.wait(0.6);
    game.tap("skillButton/button");
    game.wait(0.6);
    layer.getSkillButtonUI()->onSkillTriggered(0);
    game.waitUntil("the aim", [&] { return aiming(); });
    game.wait(1);
  }
};

bool takesAWrongAnswerOff(const SkillDef& skill) {
  return skill.skipCollaboQuiz && std::ranges::any_of(skill.statusEffects, [](const auto& effect) {
           return effect && effect->type == StatusEffectParam::TYPE_REDUCE_OPTION;
         });
}

// The skill that takes a wrong answer off the player's questions gives its status at once, and every question that
// the player opens while it lasts comes with one wrong answer struck out, on the client as on the server.
TEST(SkillAim, ASkillThatStrikesAWrongAnswerStrikesOneOffEachQuestionWhileItLasts) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  const Ref<QuestMatchingResult> result = openBattleFromHome(game);
  const Ref<server::Battle> battle = game.server->battles.find(result->sessionId);
  battle->setEnemyQuizzes(false);
  const std::int32_t book = lastBookWhose(takesAWrongAnswerOff);
  ASSERT_NE(book, 0);
  for (const auto& enemy : battle->setup()->enemies) enemy->hp = enemy->status->maxHp = 1000000;
  for (const auto& player : battle->setup()->players) {
    player->hp = player->status->maxHp = 1000000;
    player->skillPoint = 0;
    if (!player->pseudoPlayer && !player->skillBookIds.empty()) {
      player->skillBookIds[0] = book;
      player->skillPoint = 500;
    }
  }
  const Ref<QuestScene> scene = enterBattle(game, result);
  QuestUILayer& layer = scene->getUILayer();
  layer.getStatusBarUI()->showSkillButton();
  game.wait(0.6);
  game.tap("skillButton/button");
  game.wait(0.6);
  layer.getSkillButtonUI()->onSkillTriggered(0);
  ASSERT_TRUE(waitToTap(game, "challenge", [&] { return battle->isOver(); }));
  game.tap("challenge");
  const BattlePlayerInfo& own = *battle->setup()->players[battle->humanIndex()];
  game.waitUntil("the skill's status",
                 [&] { return own.statusEffectTypes.contains(StatusEffectParam::TYPE_REDUCE_OPTION); });
  for (int question = 0; question < 2; ++question) {
    game.waitUntil("the cards", [&] { return scene->isInQuizChoicePhase(); });
    ASSERT_TRUE(waitToTap(game, "choice0/choice", [&] { return !scene->isInQuizChoicePhase(); }));
    game.tap("choice0/choice");
    game.waitUntil("the question", [&] { return scene->getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER; });
    game.wait(1);
    const std::int32_t correct = battle->humanCorrectOption();
    ASSERT_GE(correct, 0);
    std::vector<int> struck;
    for (int option = 0; option < 4; ++option) {
      const auto button = game.find("option" + std::to_string(option) + "/option").as<ContainerButton>();
      if (!button->enabled()) struck.push_back(option);
    }
    ASSERT_EQ(struck.size(), 1U) << "question " << question;
    EXPECT_NE(struck.front(), correct);
    if (question == 0) game.shot("skill-struck-a-wrong-answer");
    game.tap("option" + std::to_string(correct) + "/option");
  }
}

TEST(SkillAim, TheCastsSkillWithoutItsPartyQuizWaitsWhileThePlayerAims) {
  Aim run;
  ASSERT_NE(run.ownBook, 0);
  ASSERT_NE(run.castBook, 0);
  run.takeUpTheSkill();
  run.chargeTheCast();
  // The cast's seats choose many times meanwhile, and would use a ready skill at almost every choice.
  run.game.wait(20);
  EXPECT_FALSE(run.castUsedASkill());
  EXPECT_TRUE(run.aiming());
  run.game.tap("cancel");
  run.game.waitUntil("the cast's skill", [&] { return run.castUsedASkill(); });
}

TEST(SkillAim, AnotherPlayersSkillToldDuringTheAimLeavesTheAimToThePlayer) {
  Aim run;
  ASSERT_NE(run.castBook, 0);
  run.takeUpTheSkill();
  // A host that does not hold it back: a party member's skill goes off on the front enemy, without its quiz.
  const std::int32_t seat = (run.battle->humanIndex() + 1) % 4;
  run.battle->sendToPlayer(PacketUtil::createWithInt(P::QUEST_S_COLLABO_COUNTDOWN, {0, seat, 0, 0}));
  auto blow = make<SkillAttackResult>();
  blow->elementLength = static_cast<std::int32_t>(run.battle->setup()->enemies.size());
  blow->damage = blow->heavyDamage = IntList::makeEmpty();
  for (std::int32_t enemy = 0; enemy < blow->elementLength; ++enemy) {
    blow->damage.push_back(enemy == run.battle->setup()->frontEnemyIndex ? 100 : 0);
    blow->heavyDamage.push_back(0);
  }
  RecordList<SkillAttackResult> results;
  results.push_back(blow);
  const auto performed = PacketUtil::createWithInt(P::QUEST_S_SKILL_PERFORMED, {seat, 0});
  performed->payloadObj0 = Value(results);
  run.battle->sendToPlayer(performed);
  // Its movie and its blow play over the aim, which stays the player's.
  run.game.wait(4);
  EXPECT_TRUE(run.aiming());
  EXPECT_FALSE(run.scene->isInSkillPerformancePhase());
  run.game.tap("challenge");
  run.game.waitUntil("the own skill's countdown", [&] { return run.scene->isInCollaboQuizCountdown(); });
}

/// Whether a number of the battle, in view, crosses the element.
bool aNumberCrosses(QuestUILayer& layer, const DisplayObject& element) {
  const Rect area = element.getBounds(&Display::stage());
  const Sprite& numbers = *layer.getDamagePopupContainer();
  for (int i = 0; i < numbers.numChildren(); ++i) {
    const Ref<DisplayObject> number = numbers.getChildAt(i);
    const auto* digits = dynamic_cast<const Sprite*>(number.get());
    if (!digits || !number->visible() || number->alpha() < 0.05 || digits->numChildren() == 0) continue;
    if (!digits->getChildAt(0)->visible()) continue;
    if (!number->getBounds(&Display::stage()).intersection(area).isEmpty()) return true;
  }
  return false;
}

// Found by a player: a blow's number rose over "Use it" while the player read a skill's check.
TEST(SkillAim, TheEnemysBlowsDuringTheAimKeepTheirNumbersOffItsButtons) {
  Aim run;
  run.takeUpTheSkill();
  QuestUILayer& layer = run.scene->getUILayer();
  const Ref<DisplayObject> buttons[] = {run.game.find("challenge"), run.game.find("cancel")};
  ASSERT_TRUE(buttons[0] && buttons[1]);
  int numbersSeen = 0;
  int crossings = 0;
  run.scene->addEventListener(Event::ENTER_FRAME, run.scene->bind([&] {
    if (!run.aiming()) return;
    if (layer.getDamagePopupContainer()->numChildren() > 0) ++numbersSeen;
    for (const Ref<DisplayObject>& button : buttons) crossings += aNumberCrosses(layer, *button) ? 1 : 0;
  }));
  // Every enemy strikes a few times meanwhile, at every panel.
  run.game.wait(40);
  ASSERT_TRUE(run.aiming());
  run.game.shot("skill-aim-blows");
  EXPECT_GT(numbersSeen, 0);
  EXPECT_EQ(crossings, 0);
}

class AskingLine : public testing::TestWithParam<Point> {};

// Found by a player: the line over the buttons stood bare on the battle's background, between the candles' flames.
TEST_P(AskingLine, TheLongestStandsOnItsBandClearOfTheButtons) {
  // The texts can be read once the game has started, as the battle is set up.
  const auto chanceIsLonger = [] {
    return utf::length16(GameSetting::getUIText("skill.charenge.chance")) >=
           utf::length16(GameSetting::getUIText("skill.charenge.normal"));
  };
  const Device device{.width = static_cast<int>(GetParam().x), .height = static_cast<int>(GetParam().y)};
  Aim run(
      1, [&](const SkillDef& skill) { return (skill.type == SkillDef::TYPE_CHANCE_QUIZ) == chanceIsLonger(); }, device);
  ASSERT_NE(run.ownBook, 0);
  run.takeUpTheSkill();
  const Ref<ColorTextField> line = run.game.find("skillChallenge/coopInfo").as<ColorTextField>();
  ASSERT_TRUE(line);
  EXPECT_EQ(line->text(), GameSetting::getUIText(chanceIsLonger() ? "skill.charenge.chance" : "skill.charenge.normal"));
  // The band is drawn just under the line.
  DisplayObjectContainer& group = *line->parent();
  const int below = group.getChildIndex(line) - 1;
  ASSERT_GE(below, 0) << "nothing is drawn under the line";
  const Ref<DisplayObject> band = group.getChildAt(below);
  ASSERT_TRUE(band->visible() && band->alpha() > 0.9);
  const Rect plate = band->getBounds(nullptr);
  const Rect text = line->getTransformationMatrix(nullptr).apply(line->textBounds());
  EXPECT_FALSE(text.isEmpty());
  EXPECT_EQ(plate.united(text), plate);
  for (const char* button : {"skillChallenge/challenge", "skillChallenge/cancel"}) {
    EXPECT_TRUE(run.game.find(button)->getBounds(nullptr).intersection(plate).isEmpty()) << button;
  }
  run.game.shot("skill-aim-asking-line-" + std::to_string(device.width));
}

INSTANTIATE_TEST_SUITE_P(SkillAim, AskingLine, testing::Values(Point{640, 1136}, Point{1280, 1400}),
                         [](const testing::TestParamInfo<Point>& info) {
                           return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                  std::to_string(static_cast<int>(info.param.y));
                         });

TEST(SkillAim, TheCastKeepsItsSkillsWhileTheGuideHasThePlayersStillToTeach) {
  constexpr std::int32_t SECOND_STORY_QUEST = 12;
  Aim run{SECOND_STORY_QUEST};
  run.chargeTheCast();
  // The player listens to the guide and lets the battle run.
  const TutorialUI& guide = *run.scene->getUILayer().getTutorialUI();
  for (int second = 0; second < 20; ++second) {
    if (guide.isPlaying()) run.game.tap(*run.game.find("QuestScene/quad"));
    run.game.wait(1);
  }
  EXPECT_FALSE(run.castUsedASkill());
}

}  // namespace
}  // namespace vyx
