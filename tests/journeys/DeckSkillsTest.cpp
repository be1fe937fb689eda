#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "journeys/AtHome.h"
#include "platform/display/Image.h"
#include "protocol/VyxServletConstants.h"
#include "scene/formation/AbilityRow.h"
#include "scene/formation/AbilitySkillConfirmDialog.h"
#include "scene/formation/SkillItem.h"
#include "server/Players.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"
#include "support/app/Game.h"
#include "support/engine/Shown.h"
#include "ui/book/AbilityCalculatdInfoCallout.h"

namespace vyx {
namespace {

using Dialog = AbilitySkillConfirmDialog;

/// The knight's deck, its main books raised to level 5, with the healer's first book in its first sub slot, below the
/// deck's level; the player logs in and is at home.
void deckWithAWeakSub(Game& game) {
  const auto player = server::loadPlayer(*game.server, game.server->accounts.all().at(0));
  player->jobDecks[0]->bookKeys = IntList({1, 2, 3, 4, -1, -1, -1});
  for (const std::int32_t key : {1, 2, 3}) player->bookMap.get(key)->level = 5;
  game.server->accounts.save(player->uid, player);
  logInAtHome(game);
}

/// Opens the callout of an ability that comes from two books or more: in every row, the name, the value and the weight
/// stand apart, inside the balloon.
void expectSourceRowsApart(Game& game, const Dialog& dialog) {
  const AbilityCalculatdInfoCallout& callout = *dialog.abilityCallout();
  for (const auto& each : dialog.abilityRows()) {
    if (callout.numRows() >= 2) break;
    if (const auto at = shown::reach(*each)) game.tap(*at);
    game.step(2);
  }
  ASSERT_GE(callout.numRows(), 2) << "a second source, which shows its weight";
  const Sprite& content = *callout.getDisplaySprite();
  const double room = DisplayTreeUtil::get(content, "bg")->width() - DisplayTreeUtil::get(content, "list")->x();
  for (int place = 0; place < callout.numRows(); ++place) {
    const Sprite& row = callout.rowTree(place);
    std::vector<Rect> texts;
    for (const char* name : {"name", "power", "ratio"}) {
      const auto field = DisplayTreeUtil::get<ColorTextField>(row, name);
      if (!field->visible() || field->text().empty()) continue;
      field->composeIfRequired();
      const Rect glyphs = field->textBounds();
      texts.emplace_back(field->x() + glyphs.x, glyphs.y, glyphs.width, glyphs.height);
      EXPECT_LE(texts.back().right(), room) << name << " of row " << place << " reaches out of the balloon";
    }
    for (std::size_t i = 1; i < texts.size(); ++i)
      EXPECT_GE(texts[i].x - texts[i - 1].right(), 4) << "row " << place << " runs two texts together";
  }
}

// The knight's deck with the healer's first book in its first sub slot, below the deck's level: its skill row shows
// both marks of a weakened skill, the main books' rows none. The deck's abilities come on the second page, and a tap on
// one explains where it comes from.
TEST(DeckSkills, ShowsTheDecksSkillsAndItsAbilitiesOnTwoPages) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  deckWithAWeakSub(game);
  game.tap("HomeScene/btn0");
  game.tap("FormationScene/btn_check");
  game.waitFor("AbilitySkillConfirmDialog/title_text");
  const auto dialog = Engine::getSceneFromStack<Dialog>();
  EXPECT_EQ(game.server.count(VyxServletConstants::GENERAL_GET_SUM_ABILITY), 1);
  ASSERT_EQ(dialog->numSkillRows(), 4);
  for (const auto& row : dialog->skillRows()) {
    const bool sub = row == dialog->skillRows().back();
    EXPECT_EQ(row->showsLevelShortage(), sub);
    EXPECT_EQ(row->showsJobMismatch(), sub);
    EXPECT_TRUE(row->picture()->texture() && row->picture()->stage()) << "a row is shown by its picture";
  }
  game.shot("deck-skills");

  // A swipe to the right stays; one to the left turns to the abilities.
  game.drag("AbilitySkillConfirmDialog/list", Point(300, 0));
  EXPECT_EQ(dialog->currentState(), Dialog::STATE_SKILL);
  game.drag("AbilitySkillConfirmDialog/list", Point(-300, 0));
  EXPECT_EQ(dialog->currentState(), Dialog::STATE_ABILITY);
  ASSERT_GT(dialog->numAbilityRows(), 0);
  for (const auto& row : dialog->abilityRows()) EXPECT_TRUE(row->isDrawn());
  game.tap("AbilitySkillConfirmDialog/page1/button");
  game.waitFor("Callout/name");
  game.shot("deck-abilities");

  // Reopened, it shows the page that it was closed on, with the deck's totals asked anew.
  game.tap("AbilitySkillConfirmDialog/btn_back");
  game.waitUntilGone("AbilitySkillConfirmDialog");
  game.tap("FormationScene/btn_check");
  game.waitFor("AbilitySkillConfirmDialog/title_text");
  EXPECT_EQ(dialog->currentState(), Dialog::STATE_ABILITY);
  EXPECT_EQ(game.server.count(VyxServletConstants::GENERAL_GET_SUM_ABILITY), 2);
  game.tap("AbilitySkillConfirmDialog/btn_back");
  game.waitUntilGone("AbilitySkillConfirmDialog");
}

// The mage's first books share an ability: the callout names both, each with its value, the second with its weight.
TEST(DeckSkills, TheSourcesOfAnAbilityShowTheirValuesAndWeightsApart) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  const auto player = server::loadPlayer(*game.server, game.server->accounts.all().at(0));
  player->jobDecks[0]->bookKeys = IntList({7, 8, 9, -1, -1, -1, -1});
  game.server->accounts.save(player->uid, player);
  logInAtHome(game);
  game.tap("HomeScene/btn0");
  game.tap("FormationScene/btn_check");
  game.waitFor("AbilitySkillConfirmDialog/title_text");
  game.drag("AbilitySkillConfirmDialog/list", Point(-300, 0));
  game.waitFor("AbilitySkillConfirmDialog/page1/button");
  expectSourceRowsApart(game, *Engine::getSceneFromStack<Dialog>());
}

// The rows are pictures, with no text on the stage to search: a text that the game lacks is caught where it is looked
// up. Without the skills' quiz kinds and the abilities' names, both pages warn of each key.
TEST(DeckSkills, ATextMissingFromARowDrawnAsAPictureIsCaught) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  logInAtHome(game);
  TextMap<std::string>& texts = GameSetting::def()->dict->uitext;
  std::vector<std::string> names;
  for (const auto& [key, text] : texts) {
    if (key.starts_with("ability.name.") || key.starts_with("skilloption.quiz.category.")) names.push_back(key);
  }
  for (const std::string& key : names) texts.erase(key);
  game.expectWarning("No text for the key skilloption.quiz.category.");
  game.expectWarning("No text for the key ability.name.");
  game.tap("HomeScene/btn0");
  game.waitFor("FormationScene/btn_check");
  ASSERT_FALSE(game.log.has("No text for the key")) << "the deck's own screen looks none of them up";
  game.tap("FormationScene/btn_check");
  game.waitFor("AbilitySkillConfirmDialog/title_text");
  const auto dialog = Engine::getSceneFromStack<Dialog>();
  game.drag("AbilitySkillConfirmDialog/list", Point(-300, 0));
  ASSERT_GT(dialog->numAbilityRows(), 0);
  game.waitUntil("the drawn abilities", [&] {
    return std::ranges::all_of(dialog->abilityRows(), [](const auto& row) { return row->isDrawn(); });
  });
  EXPECT_FALSE(game.sees("?ability.name.")) << "the stage holds no text of the rows";
  game.tap("AbilitySkillConfirmDialog/btn_back");
  game.waitUntilGone("AbilitySkillConfirmDialog");
}

/// Held, so that a picture given up keeps its address.
std::vector<Ref<Texture>> picturesOf(const Dialog& dialog) {
  std::vector<Ref<Texture>> pictures;
  for (const auto& row : dialog.skillRows()) pictures.push_back(row->picture()->texture());
  return pictures;
}

// A skill row keeps its picture while its book and its marks stay, whatever else the deck does.
TEST(DeckSkills, ARowIsDrawnAgainOnlyWhenItsBookOrAMarkChanges) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  deckWithAWeakSub(game);
  const std::int32_t subJob = GameSetting::getBook(UserDataWrapper::wrapper().getBook(4)->bookId)->job;
  game.tap("HomeScene/btn0");
  game.tap("FormationScene/btn_check");
  game.waitFor("AbilitySkillConfirmDialog/title_text");
  const auto dialog = Engine::getSceneFromStack<Dialog>();
  const auto reopen = [&](IntList keys, std::int32_t level, std::int32_t job) {
    game.tap("AbilitySkillConfirmDialog/btn_back");
    game.waitUntilGone("AbilitySkillConfirmDialog");
    EXPECT_EQ(Dialog::show(std::move(keys), level, job, dialog), dialog);
    game.waitFor("AbilitySkillConfirmDialog/title_text");
  };
  const auto first = picturesOf(*dialog);

  reopen(IntList({1, 2, 3, 4, -1, -1, -1}), 5, 0);
  EXPECT_EQ(picturesOf(*dialog), first) << "the same deck";

  // The sub book's job is the deck's now: its job mark goes, its level mark stays.
  reopen(IntList({1, 2, 3, 4, -1, -1, -1}), 5, subJob);
  auto now = picturesOf(*dialog);
  EXPECT_EQ(std::vector(now.begin(), now.begin() + 3), std::vector(first.begin(), first.begin() + 3));
  EXPECT_NE(now[3], first[3]);
  EXPECT_TRUE(dialog->skillRows()[3]->showsLevelShortage());
  EXPECT_FALSE(dialog->skillRows()[3]->showsJobMismatch());

  // Another book in the second place, and the deck one row shorter.
  const auto before = now;
  reopen(IntList({1, 3, -1, 4, -1, -1, -1}), 5, subJob);
  now = picturesOf(*dialog);
  ASSERT_EQ(now.size(), 3U);
  EXPECT_EQ(now[0], before[0]);
  EXPECT_NE(now[1], before[1]);
  EXPECT_NE(now[2], before[2]) << "the sub book's row takes the place of a row of another book";
  game.tap("AbilitySkillConfirmDialog/btn_back");
  game.waitUntilGone("AbilitySkillConfirmDialog");
}

}  // namespace
}  // namespace vyx
