/*
 * Drives the present box through its buttons, with presents put in on the server before the player
 * logs in. The tests follow one present and then the rest from tile to balance, check where a lone
 * tile stands and when an item's balloon closes, and see a present over the money limit refused.
 * Results are read from the screen, the client's player data and the server. Tiles are not assumed
 * to come in a set order, so checks allow for any present being first.
 */
#include "data/player/UserDataWrapper.h"
#include "journeys/AtHome.h"
#include "journeys/ListRows.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxServletConstants.h"
#include "server/Players.h"
#include "server/Request.h"
#include "server/features/Features.h"
#include "support/app/Game.h"
#include "ui/present/PresentBoxDialog.h"
#include "ui/present/ReceivedConfirmationDialog.h"

namespace vyx {
namespace {

using Requests = VyxServletConstants;

// Sends each item to the server's first account through a request built around an empty packet.
// Every test calls it before logInAtHome, so the presents are already waiting when the home screen
// opens.
void give(Game& game, const std::vector<ItemParam>& items) {
  const Packet packet;
  server::Request request{*game.server, game.server->accounts.all().at(0), packet};
  for (const auto& item : items) server::sendPresent(request, item, "A gift from\nthe librarians");
}

TEST(PresentBox, ReceivesOneAndThenTheRestAfterTheirSum) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  // Five presents of three kinds: the coins come to 100 + 250 + 40 = 390, the sum that the later
  // checks rest on.
  give(game, {ItemParam(ItemParam::KIND_MONEY, 100), ItemParam(ItemParam::KIND_MONEY, 250),
              ItemParam(ItemParam::KIND_FREE_METAL, 30), ItemParam(ItemParam::KIND_MATERIAL, 1, 2),
              ItemParam(ItemParam::KIND_MONEY, 40)});
  logInAtHome(game);
  EXPECT_TRUE(game.find("ResidentMenuUI/btn_present/num_container"));
  game.tap("ResidentMenuUI/btn_present");
  game.waitForText("Presents waiting: 5");
  // The message was sent with a line break after "from"; the text is matched here with the break
  // left out, hence the joined words.
  game.waitForText("A gift fromthe librarians");
  // Found by a player: the scroll bar lay on the tiles' right edge.
  EXPECT_EQ(rowsUnderTheBar(game, "PresentBoxDialog/present_list").size(), 0);
  game.shot("present-box");

  // One tile's button, whichever the tap finds first.
  const auto& player = UserDataWrapper::wrapper();
  const std::int32_t money = player.getMoney();
  game.tap("btn_receive");
  game.waitForText("Presents waiting: 4");
  EXPECT_EQ(player.getNumPresents(), 4);
  const std::int32_t first = player.getMoney() - money;
  // Exactly one kind may have risen. If the 250 coins came first, the sum is 1 + 0 + 0; it relies
  // on the account starting with no free metal and none of material 1.
  EXPECT_EQ((first > 0) + (player.getFreeMetal() > 0) + (player.getMaterial(1) > 0), 1);

  game.tap("btn_all");
  game.waitFor("ReceivedConfirmationDialog");
  // Only what is left is summed: 140 after the 250 coins, or the full 390 if the first present
  // held no coins. The Starstones line is awaited only if they were not that first present.
  game.waitForText("Coins x" + std::to_string(390 - first));
  if (player.getFreeMetal() == 0) game.waitForText("Starstones x30");
  game.shot("present-confirmation");
  game.tap("ReceivedConfirmationDialog/btn0");
  game.waitForText("Presents waiting: 0");
  EXPECT_TRUE(game.find("message")->visible());
  EXPECT_EQ(player.getNumPresents(), 0);
  game.tap("PresentBoxDialog/btn_back");
  game.waitUntilGone("PresentBoxDialog");
  settle(game);
  EXPECT_FALSE(game.find("ResidentMenuUI/btn_present/num_container"));
  EXPECT_EQ(UserDataWrapper::wrapper().getMoney(), money + 390);
  EXPECT_EQ(UserDataWrapper::wrapper().getFreeMetal(), 30);
  // The server's account must agree with the client's figure, and a fresh list request must come
  // back empty, so the presents are gone on both sides.
  EXPECT_EQ(game.account()->money, money + 390);
  EXPECT_EQ(game.ask(PacketUtil::create(Requests::PACKET_PRESENT_LIST)).size(), 0);
}

// Found by a player: a present alone in the box stood in the middle of the list, as if the list centred its rows.
TEST(PresentBox, ALonePresentStandsAtTheTopOfTheList) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  give(game, {ItemParam(ItemParam::KIND_MONEY, 100)});
  logInAtHome(game);
  game.tap("ResidentMenuUI/btn_present");
  game.waitForText("Presents waiting: 1");
  game.waitFor("PresentBoxDialog/present_list/btn_receive");
  game.wait(0.5);
  const Rect list = game.find("PresentBoxDialog/present_list")->getBounds(nullptr);
  const Rect tile = game.find("PresentBoxDialog/present_list/btn_item")->getBounds(nullptr);
  // The tile's top must lie less than one tile height below the list's top, which a tile centred
  // in a much taller list would fail.
  EXPECT_LT(tile.y - list.y, tile.height) << "the list is " << list.height << " high";
  game.shot("present-box-one");
}

// Found by a player: the balloon of a tile's item stayed through the tap on that tile's receive button, and then named
// the next present's item. A button that keeps its touch from its tile still closes a balloon.
TEST(PresentBox, AnItemsBalloonClosesAtTheTapThatReceivesIt) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  give(game, {ItemParam(ItemParam::KIND_MONEY, 100), ItemParam(ItemParam::KIND_FREE_METAL, 30)});
  logInAtHome(game);
  game.tap("ResidentMenuUI/btn_present");
  game.waitForText("Presents waiting: 2");
  game.waitFor("PresentBoxDialog/present_list/btn_receive");
  game.tap("PresentBoxDialog/present_list/btn_item");
  game.wait(1);
  // Exactly one name may be seen, whichever present is first: two different booleans mean one
  // balloon, not none or both.
  EXPECT_NE(game.sees("Coins"), game.sees("Starstones"));
  game.tap("PresentBoxDialog/present_list/btn_receive");
  game.waitForText("Presents waiting: 1");
  game.wait(1);
  // Both names are checked, because the balloon could show either the received item or the one
  // that moved up.
  EXPECT_FALSE(game.sees("Coins"));
  EXPECT_FALSE(game.sees("Starstones"));
}

TEST(PresentBox, APresentPastItsHoldingLimitIsRefusedAloneOrAmongAll) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  const auto player = server::loadPlayer(*game.server, game.server->accounts.all().at(0));
  // With room for only 50 more coins, the present of 100 goes over the limit. The balance is saved
  // before login so that the client starts with it.
  player->money = UserData::MONEY_MAX - 50;
  server::savePlayer(*game.server, player);
  give(game, {ItemParam(ItemParam::KIND_MONEY, 100)});
  logInAtHome(game);
  game.tap("ResidentMenuUI/btn_present");
  game.waitForText("Presents waiting: 1");
  // One present serves both buttons, since a refusal leaves it in the box.
  for (const char* button : {"btn_receive", "btn_all"}) {
    game.tap(button);
    game.waitForText("You cannot hold any more of this.");
    EXPECT_FALSE(game.find("ReceivedConfirmationDialog")) << button;
    game.tap("MessageDialog/btn0");
    game.waitUntilGone("MessageDialog/btn0");
  }
  // No receive request was counted, so the refusal came before the client asked the server for the
  // present.
  EXPECT_EQ(game.server.count(Requests::PACKET_GET_PRESENT), 0);
  EXPECT_EQ(UserDataWrapper::wrapper().getNumPresents(), 1);
}

}  // namespace
}  // namespace vyx
