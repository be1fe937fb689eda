/*
 * Starts the game from two saved points of the tutorial and checks where each leads. One test
 * sends the end of a deck edit as a bare request and compares the server's account with the
 * client's copy; the other taps its way from the shop back home and out to the world.
 */
#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "journeys/AtHome.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxServletConstants.h"
#include "scene/gacha/GachaDialogs.h"
#include "support/app/Game.h"
#include "ui/menu/GuideCalloutUI.h"
#include "ui/menu/LowerPart.h"
#include "ui/menu/ResidentMenuUI.h"

namespace vyx {
namespace {

using P = NoticeFlagData;

void finishEditingTheDeck(Game& game) {
  game.ask(PacketUtil::createWithInt(VyxServletConstants::GENERAL_FINISH_EDIT_DECK, {0}));
}

TEST(FirstRunSteps, TheFirstDeckEditLeadsOnToTheSecondChapterOnce) {
  Game game{savedAt(P::PROGRESS_FIRST_DECK_EDIT)};
  game.tap("TitleScene/quad");
  game.waitFor("HomeScene");
  finishEditingTheDeck(game);
  EXPECT_EQ(game.account()->noticeFlagData->tutorialProgress, P::PROGRESS_SECOND_STORY);
  EXPECT_EQ(UserDataWrapper::data()->noticeFlagData->tutorialProgress, P::PROGRESS_SECOND_STORY);
  // A repeated request must leave the progress at PROGRESS_SECOND_STORY, neither moving it on nor
  // setting it back.
  finishEditingTheDeck(game);
  EXPECT_EQ(game.account()->noticeFlagData->tutorialProgress, P::PROGRESS_SECOND_STORY);
}

// With this progress saved the title opens the world, not home, so the walk starts there.
TEST(FirstRunSteps, AfterTheFirstGachaTheWayLeadsHomeAndOnToTheThirdChapter) {
  Game game{savedAt(P::PROGRESS_FIRST_GACHA_PLAY)};
  game.tap("TitleScene/quad");
  game.waitFor("WorldScene");
  game.tap("ResidentMenuUI/btn_shop");
  playTheFirstDraw(game);
  game.wait(2);
  game.shot("first-gacha-closed");
  // Home is the one way on, and the pointer shows it.
  const auto callout = ResidentMenuUI::instance().guideCallout();
  game.waitUntil("the callout", [&] { return callout->isShowing(); });
  EXPECT_EQ(callout->control(), ResidentMenuUI::instance().lowerPart()->getButton(Hub::BTN_HOME));
  // The callout must stand among the engine's scenes exactly once; a second entry would fail here
  // even if it looked the same on screen.
  EXPECT_EQ(std::ranges::count(Engine::getScenes(), Ref<BaseScene>(callout)), 1);
  game.tap("ResidentMenuUI/btn_home");
  game.waitFor("HomeScene");
  game.wait(2);
  game.tap("ResidentMenuUI/btn_world");
  game.waitFor("WorldScene");
}

}  // namespace
}  // namespace vyx
