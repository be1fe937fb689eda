#include "journeys/AtHome.h"
#include "protocol/VyxServletConstants.h"
#include "server/Server.h"
#include "support/app/Game.h"

namespace vyx {
namespace {

using Requests = VyxServletConstants;
using Progress = NoticeFlagData;

class ShopBalloon : public testing::TestWithParam<const char*> {};

// Found by a player: the festival's balloon, raised clear of the lower bar for one line, reached over Shop and Guild
// again with a text of two lines; raised above them, two lines then reached over the home hub's event banner and the
// labels of the world map's buttons.
TEST_P(ShopBalloon, StaysClearOfBothBarsWhateverItsText) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const std::string text = GetParam();
  game.server.rewrite(Requests::GENERAL_ENTER_HOME,
                      [&text](server::Answer& answer) { answer.extras.emplace_back("m_balloon:shop:" + text); });
  logInAtHome(game);
  game.waitFor("ResidentMenuUI/btn_home");
  game.wait(0.5);
  EXPECT_TRUE(game.sees(text.substr(0, text.find('\n'))));
  const Rect balloon = game.find("ResidentMenuUI/_LowerMenu/sprite/bg")->getBounds(nullptr);
  EXPECT_GE(balloon.x, Engine::sceneX - 1);
  EXPECT_LE(balloon.right(), Engine::sceneX + Engine::sceneWidth + 1);
  for (const char* under :
       {"ResidentMenuUI/btn_home", "ResidentMenuUI/btn_world", "ResidentMenuUI/btn_shop", "ResidentMenuUI/btn_guild",
        "ResidentMenuUI/btn_friend", "ResidentMenuUI/_UpperMenu", "HomeScene/sprite/banner"}) {
    EXPECT_FALSE(overlaps(game, "ResidentMenuUI/_LowerMenu/sprite/bg", under)) << under;
  }
  game.shot("shop-balloon-" + std::to_string(std::ranges::count(text, '\n') + 1));
  // The world map shows the same menu over its own row of buttons, whose labels two lines covered too.
  goToTheWorld(game);
  for (const char* under :
       {"WorldScene/btn_story", "WorldScene/btn_enterNum", "WorldScene/rankingButton", "WorldScene/btn_smalltalk"}) {
    EXPECT_FALSE(overlaps(game, "ResidentMenuUI/_LowerMenu/sprite/bg", under)) << under;
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, ShopBalloon,
                         testing::Values("Book festival!", "Book festival!\nTwo days only",
                                         "A festival of books so long that no one line over the shop holds it all"),
                         [](const auto& info) { return std::to_string(info.index); });

// Found by a player: the festival's balloon stood over the lower bar on every screen for the whole game, over the
// bottom members of the friend and guild boards, long after the player had been to the shop that it points to.
TEST(ShopBalloon, IsToldUntilTheShopIsOpenedAndThenStaysAwayAlsoAfterARestart) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const std::string festival = "Lantern festival!";
  logInAtHome(game);
  EXPECT_TRUE(game.sees(festival));
  comeHomeAgain(game);
  EXPECT_TRUE(game.sees(festival));

  game.tap("ResidentMenuUI/btn_shop");
  game.waitFor("GachaScene/btn_gacha0/button");
  settle(game);
  EXPECT_FALSE(game.sees(festival));
  // Leaving the shop shows the balloon again wherever it has a text to show.
  goToTheWorld(game);
  EXPECT_FALSE(game.sees(festival));
  game.tap("ResidentMenuUI/btn_home");
  game.waitFor("HomeScene");
  settle(game);
  EXPECT_FALSE(game.sees(festival));

  game.server.stop();
  game.server.start();
  game.expectWarning("error response");
  game.tap("ResidentMenuUI/btn_friend");
  game.waitFor("TitleScene");
  logInAtHome(game);
  EXPECT_FALSE(game.sees(festival));
}

// Found by a player: on the tutorial's way to the shop, the pointer at the shop button lay over the festival's balloon
// above the same button (on the way to the world map, over its neighbour: the deck journeys). Once the tutorial lets
// the bar go, the balloon is there again (the test above).
TEST(ShopBalloon, NeverLiesUnderTheTutorialsPointerAtTheBar) {
  Game game{savedAt(Progress::PROGRESS_FIRST_GACHA_PLAY)};
  // The balloon's news comes with the way home, which the tutorial's world map step has taken before.
  for (const std::int32_t state : {Requests::GENERAL_ENTER_HOME, Requests::GENERAL_ENTER_QUEST}) {
    game.server.rewrite(state,
                        [](server::Answer& answer) { answer.extras.emplace_back("m_balloon:shop:Lantern festival!"); });
  }
  game.tap("TitleScene/quad");
  game.waitFor("GuideCalloutUI/sprite");
  game.wait(1);
  if (game.find("ResidentMenuUI/_LowerMenu/sprite/bg")) {
    EXPECT_FALSE(overlaps(game, "ResidentMenuUI/_LowerMenu/sprite/bg", "GuideCalloutUI/sprite"));
  }
}

}  // namespace
}  // namespace vyx
