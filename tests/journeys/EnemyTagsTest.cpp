#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/master/GameSetting.h"
#include "effects/movie/MoviePlayer.h"
#include "journeys/SoloBattle.h"
#include "platform/display/Display.h"
#include "protocol/records/BattleRecords.h"
#include "protocol/records/QuestRecords.h"
#include "protocol/records/SkillRecords.h"
#include "scene/quest/Phase.h"
#include "scene/quest/QuestScene.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/ui/EnemyUI.h"
#include "scene/quest/ui/PopupBattleLogManager.h"
#include "scene/quest/ui/SkillButtonGroupUI.h"
#include "scene/quest/ui/StatusBarUI.h"
#include "server/battle/Battle.h"
#include "support/app/Game.h"

namespace vyx {
namespace {

constexpr std::int32_t CHAPTER_THREE = 13;
/// The longest name of the enemies that the world's waves of three bring to the left.
constexpr std::int32_t CRYSTAL_KNIGHT = 9023;
constexpr std::int32_t LOG_PLAYER_HITS_ENEMY = 1;
/// A text's line box may touch a band by a fraction of a point without a letter on it.
constexpr double GRAZE = 1;

struct Screen {
  int width;
  int height;
};

struct ShownText {
  std::string text;
  Rect area;
  /// What it stands on, its parent's area: for a log line, the line's band.
  Rect ground;
};

Rect stageRect(const DisplayObject& object, const Rect& local) {
  const Point a = object.localToGlobal({local.x, local.y});
  const Point b = object.localToGlobal({local.right(), local.bottom()});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

/// Every text on show under `object`, with the area its letters take on the stage.
void collectTexts(const DisplayObject& object, std::vector<ShownText>& out) {
  if (!object.visible() || object.alpha() <= 0) return;
  if (const auto* text = dynamic_cast<const TextField*>(&object); text && !text->text().empty()) {
    const Rect area = stageRect(object, text->textBounds());
    const DisplayObject* band = object.parent();
    out.push_back({text->text(), area, band ? band->getBounds(&Display::stage()) : area});
  }
  if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
    for (int i = 0; i < sprite->numChildren(); ++i) collectTexts(*sprite->getChildAt(i), out);
  }
}

/// No two texts share a point.
void expectNoTextsShare(QuestUILayer& layer, const std::string& moment) {
  std::vector<ShownText> texts;
  collectTexts(layer, texts);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const Rect both = texts[i].area.intersection(texts[j].area);
      EXPECT_TRUE(both.isEmpty()) << moment << ": '" << texts[i].text << "' and '" << texts[j].text << "' share "
                                  << both.x << "," << both.y << " " << both.width << "x" << both.height;
    }
  }
}

/// No text stands on a log line's band, which is read as a whole; false when no line is on show.
bool expectNoTextOnALogBand(QuestUILayer& layer, const std::string& moment) {
  std::vector<ShownText> lines;
  collectTexts(*layer.getPopupBattleLog(), lines);
  std::vector<ShownText> texts;
  collectTexts(layer, texts);
  const auto isLine = [&](const ShownText& text) {
    return std::ranges::any_of(lines, [&](const ShownText& line) { return line.text == text.text; });
  };
  for (const ShownText& line : lines) {
    for (const ShownText& other : texts) {
      if (isLine(other)) continue;
      const Rect both = line.ground.intersection(other.area);
      EXPECT_FALSE(both.width > GRAZE && both.height > GRAZE)
          << moment << ": '" << other.text << "' stands on the band of '" << line.text << "' at " << both.x << ","
          << both.y << " " << both.width << "x" << both.height;
    }
  }
  return !lines.empty();
}

class EnemyTags : public testing::TestWithParam<Screen> {};

/// A solo battle of the chapter's two enemies, with a third of a long name at the left; the client has not seen it.
Ref<server::Battle> openWithThreeEnemies(Game& game, Ref<QuestMatchingResult>& opened) {
  opened = openBattleFromHome(game, CHAPTER_THREE);
  const Ref<server::Battle> battle = game.server->battles.find(opened->sessionId);
  RecordList<BattleEnemyInfo>& enemies = battle->setup()->enemies;
  EXPECT_EQ(enemies.size(), 2u);
  const auto third = make<BattleEnemyInfo>(*enemies[0]);
  third->bookId = CRYSTAL_KNIGHT;
  enemies.push_back(third);
  return battle;
}

// Found in play: with three enemies, the side enemies' strength tags of the battle's opening stood over the log's
// line once a card's question had sent the enemies up. A player who opens a question at once still reads the log's
// line, the question and every enemy's name: no two texts of the battle screen share a point.
TEST_P(EnemyTags, LeaveTheLogLineAndTheQuestionInSightWithThreeEnemies) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX), Device{.width = GetParam().width, .height = GetParam().height}};
  Ref<QuestMatchingResult> opened;
  openWithThreeEnemies(game, opened);
  const Ref<QuestScene> scene = enterBattle(game, opened);
  QuestUILayer& layer = scene->getUILayer();
  // The opening shows every enemy's name and strength; the player does not wait for them to go.
  ASSERT_TRUE(layer.getEnemyUI(1)->isStatusInfoShown());
  ASSERT_TRUE(layer.getEnemyUI(2)->isStatusInfoShown());
  game.tap("choice0/choice");
  game.waitUntil("the question", [&] { return scene->getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER; });
  // The opening's lines tell of the party's abilities; one more, should they have gone.
  layer.pushBattleLog(LOG_PLAYER_HITS_ENEMY, {"Robin", "Crystal Knight", "12"});
  // The enemies have gone up, a line has come in, and the opening's tags would still stand.
  game.wait(0.6);
  game.saveShot("enemy-tags-" + std::to_string(GetParam().width));

  EXPECT_TRUE(expectNoTextOnALogBand(layer, "question")) << "no log line on show";
  expectNoTextsShare(layer, "question");
}

// While an enemy's party quiz comes (its countdown, its title with the rule, the band of its skill, the quiz) the
// log's lines, that of the enemy's skill among them, stand clear of every text.
TEST_P(EnemyTags, LeaveEveryTextOfAnEnemysPartyQuizInSight) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX), Device{.width = GetParam().width, .height = GetParam().height}};
  Ref<QuestMatchingResult> opened;
  const Ref<server::Battle> battle = openWithThreeEnemies(game, opened);
  RecordList<BattleEnemyInfo>& enemies = battle->setup()->enemies;
  const Ref<SkillDef> quiz = enemyQuizSkill();
  ASSERT_TRUE(quiz);
  for (const auto& enemy : enemies) {
    enemy->hp = enemy->status->maxHp = 1000000;
    enemy->skillId = quiz->id;
    enemy->skillInterval = enemy->skillRestTime = 600000;
  }
  const Ref<QuestScene> scene = enterBattle(game, opened);
  QuestUILayer& layer = scene->getUILayer();
  battle->useSkillIn(0, 0);
  bool quizzed = false, lined = false;
  constexpr int FRAMES = 60 * 14, EVERY = 6;
  for (int frame = 0; frame < FRAMES; ++frame) {
    game.step();
    quizzed = quizzed || scene->getCurrentPhaseIndex() >= Phase::PHASE_COLLABO_OFFSET;
    // Over the cards, the title and the quiz, panels cover one another by design; a log line's band is covered by none.
    if (frame % EVERY == 0) lined = expectNoTextOnALogBand(layer, "frame " + std::to_string(frame)) || lined;
    if (frame % (EVERY * 20) == 0)
      game.saveShot("enemy-quiz-" + std::to_string(GetParam().width) + "-" + std::to_string(frame));
  }
  EXPECT_TRUE(quizzed) << "the enemy's quiz never came";
  EXPECT_TRUE(lined) << "no log line came";
}

bool showsABand(QuestUILayer& layer) {
  const auto& front = *layer.getFrontestContainer();
  for (int i = 0; i < front.numChildren(); ++i) {
    if (dynamic_cast<MoviePlayer*>(front.getChildAt(i).get())) return true;
  }
  return false;
}

// The same while the player's own skill crosses the screen on its band and strikes, with a line of the log.
TEST_P(EnemyTags, LeaveTheOwnSkillsBandInSight) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX), Device{.width = GetParam().width, .height = GetParam().height}};
  Ref<QuestMatchingResult> opened;
  const Ref<server::Battle> battle = openWithThreeEnemies(game, opened);
  RecordList<BattleEnemyInfo>& enemies = battle->setup()->enemies;
  for (const auto& enemy : enemies) enemy->hp = enemy->status->maxHp = 1000000;
  const Ref<SkillDef> howl = skillNamed("Moon Howl");
  ASSERT_TRUE(howl && howl->skipCollaboQuiz);
  BattlePlayerInfo& me = *battle->setup()->players[battle->humanIndex()];
  me.skillBookIds[0] = howl->id;
  me.skillPoint = howl->skillPoint;
  const Ref<QuestScene> scene = enterBattle(game, opened);
  QuestUILayer& layer = scene->getUILayer();
  layer.getStatusBarUI()->showSkillButton();
  game.wait(0.6);
  game.tap("skillButton/button");
  game.wait(0.6);
  layer.getSkillButtonUI()->onSkillTriggered(0);
  game.waitUntil("the aim", [&] { return scene->getCurrentPhaseIndex() == Phase::PHASE_SKILL_TARGET_CHOICE; });
  game.wait(1);
  game.tap("challenge");
  layer.pushBattleLog(LOG_PLAYER_HITS_ENEMY, {"Robin", "Crystal Knight", "12"});
  bool performed = false, lined = false;
  constexpr int FRAMES = 60 * 8, EVERY = 6;
  for (int frame = 0; frame < FRAMES; ++frame) {
    game.step();
    performed = performed || showsABand(layer);
    if (frame % EVERY == 0) lined = expectNoTextOnALogBand(layer, "frame " + std::to_string(frame)) || lined;
    if (frame % (EVERY * 10) == 0) {
      game.saveShot("own-skill-" + std::to_string(GetParam().width) + "-" + std::to_string(frame));
    }
  }
  EXPECT_TRUE(performed) << "the skill's band never came";
  EXPECT_TRUE(lined) << "no log line came";
}

INSTANTIATE_TEST_SUITE_P(, EnemyTags, testing::Values(Screen{640, 1136}, Screen{720, 1280}, Screen{1280, 1400}),
                         [](const testing::TestParamInfo<Screen>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace vyx
