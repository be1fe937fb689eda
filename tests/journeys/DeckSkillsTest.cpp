#include "engine/Engine.h"
#include "journeys/AtHome.h"
#include "protocol/VyxServletConstants.h"
#include "scene/formation/AbilitySkillConfirmDialog.h"
#include "server/Players.h"
#include "support/app/Game.h"
#include "support/engine/Shown.h"

namespace vyx {
namespace {

using Dialog = AbilitySkillConfirmDialog;

// The knight's deck with the healer's first book in its first sub slot, below the deck's level: its skill row shows
// both marks of a weakened skill, the main books' rows none. The deck's abilities come on the second page, and a tap on
// one explains where it comes from.
TEST(DeckSkills, ShowsTheDecksSkillsAndItsAbilitiesOnTwoPages) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  const auto player = server::loadPlayer(*game.server, game.server->accounts.all().at(0));
  player->jobDecks[0]->bookKeys = IntList({1, 2, 3, 4, -1, -1, -1});
  for (const std::int32_t key : {1, 2, 3}) player->bookMap.get(key)->level = 5;
  game.server->accounts.save(player->uid, player);
  logInAtHome(game);
  game.tap("HomeScene/btn0");
  game.tap("FormationScene/btn_check");
  game.waitFor("AbilitySkillConfirmDialog/title_text");
  const auto dialog = Engine::getSceneFromStack<Dialog>();
  EXPECT_EQ(game.server.count(VyxServletConstants::GENERAL_GET_SUM_ABILITY), 1);
  EXPECT_EQ(dialog->numSkillRows(), 4);
  ASSERT_EQ(shown::at("AbilitySkillConfirmDialog/page0/mismatch/0").size(), 1U);
  ASSERT_EQ(shown::at("AbilitySkillConfirmDialog/page0/mismatch/1").size(), 1U);
  game.shot("deck-skills");

  // A swipe to the right stays; one to the left turns to the abilities.
  game.drag("AbilitySkillConfirmDialog/list", Point(300, 0));
  EXPECT_EQ(dialog->currentState(), Dialog::STATE_SKILL);
  game.drag("AbilitySkillConfirmDialog/list", Point(-300, 0));
  EXPECT_EQ(dialog->currentState(), Dialog::STATE_ABILITY);
  ASSERT_GT(dialog->numAbilityRows(), 0);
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

}  // namespace
}  // namespace vyx
