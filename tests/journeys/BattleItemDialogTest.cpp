#include "base/StringUtil.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "journeys/SoloBattle.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/ui/BattleItemConfirm.h"
#include "scene/quest/ui/BattleItemDialog.h"
#include "scene/quest/ui/BattleItemUI.h"
#include "sorv/text/ColorTextField.h"

namespace vyx {
namespace {

// Played: a party quiz closed the dialog while it asked about one item; at the next opening it still asked about that
// item, over the row that the player tapped.
TEST(BattleItemDialog, OpensOnItsRowsAfterTheBattleClosedItOverAQuestion) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  const Ref<QuestMatchingResult> result = openBattleFromHome(game);
  const Ref<QuestScene> scene = enterBattle(game, result);
  QuestUILayer& layer = scene->getUILayer();
  layer.showBattleItem();
  game.waitFor("BattleItemDialog");
  const Ref<BattleItemDialog> dialog = layer.getBattleItemDialog();
  const std::vector<std::int32_t> ids = dialog->getItemIds();
  ASSERT_GE(ids.size(), 2u);
  dialog->pressedBattleItemUI(ids.front());
  game.wait(0.5);
  ASSERT_TRUE(dialog->getConfirm()->isOpen());
  // What a party quiz's countdown or the battle's end does.
  layer.hideBattleItem();
  game.waitUntilGone("BattleItemDialog");

  layer.showBattleItem();
  game.waitFor("BattleItemDialog");
  game.wait(0.5);
  EXPECT_FALSE(dialog->getConfirm()->isOpen());
  // The rows take taps again: the next one asks about its own item.
  dialog->pressedBattleItemUI(ids[1]);
  game.wait(0.5);
  EXPECT_TRUE(dialog->getConfirm()->isOpen());
  game.tap("BattleItemDialog/cancel");
  game.wait(0.5);
  EXPECT_FALSE(dialog->getConfirm()->isOpen());
}

TEST(BattleItemDialog, APurchaseWritesTheCurrencyBeforeAndAfterWithSeparators) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  const Ref<QuestMatchingResult> result = openBattleFromHome(game);
  const Ref<UserData> account = game.account();
  account->freeMetal = UserDataWrapper::data()->freeMetal = 12000;
  game.server->accounts.save(account->uid, account);
  const Ref<QuestScene> scene = enterBattle(game, result);
  scene->getUILayer().showBattleItem();
  game.waitFor("BattleItemDialog");
  const Ref<BattleItemDialog> dialog = scene->getUILayer().getBattleItemDialog();
  const std::int32_t id = dialog->getItemIds().front();
  dialog->pressedBattleItemUI(id);
  game.wait(0.5);
  ASSERT_TRUE(dialog->getConfirm()->isPurchase());
  const std::int32_t have = UserDataWrapper::wrapper().hasItemNum(*GameSetting::getBattleItem(id)->price);
  ASSERT_GE(have, 1000);
  const std::int32_t price = BattleItemUI::priceAmount(*GameSetting::getBattleItem(id)->price);
  const auto text = [&](std::string_view name) {
    return game.find("BattleItemDialog/purchaseSprite/" + std::string(name)).as<ColorTextField>()->text();
  };
  EXPECT_EQ(text("before"), StringUtil::getNumStringCommas(have));
  EXPECT_EQ(text("after"), StringUtil::getNumStringCommas(have - price));
  EXPECT_NE(text("before").find(','), std::string::npos);
  game.tap("BattleItemDialog/purchaseSprite/cancel");
  game.wait(0.5);
}

// Played: a tap on an item closed the dialog without its question. The question's buttons come over the lower rows,
// so the second tap of a double tap on such a row answered a question still fading in, and bought the item.
TEST(BattleItemDialog, ADoubleTapOnARowAsksAboutTheItemAndBuysNothing) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  const Ref<QuestMatchingResult> result = openBattleFromHome(game);
  const Ref<UserData> account = game.account();
  account->freeMetal = UserDataWrapper::data()->freeMetal = 10;
  game.server->accounts.save(account->uid, account);
  const Ref<QuestScene> scene = enterBattle(game, result);
  QuestUILayer& layer = scene->getUILayer();
  layer.showBattleItem();
  game.waitFor("BattleItemDialog");
  const Ref<BattleItemDialog> dialog = layer.getBattleItemDialog();
  const Ref<BattleItemConfirm> confirm = dialog->getConfirm();
  // Where the buy button of the question stands.
  dialog->pressedBattleItemUI(dialog->getItemIds().front());
  game.wait(0.5);
  ASSERT_TRUE(confirm->isPurchase());
  const Point spot = game.find("BattleItemDialog/buy")->getBounds(nullptr).center();
  game.tap("BattleItemDialog/purchaseSprite/cancel");
  game.wait(0.5);
  ASSERT_FALSE(confirm->isOpen());

  // Taps a frame apart and a little further apart, each pair on a row that lies under the buy button.
  for (const double between : {0.0, 0.05, 0.1}) {
    game.tap(spot);
    ASSERT_TRUE(confirm->isOpen()) << "the row under the buy button";
    game.wait(between);
    game.tap(spot);
    game.wait(0.5);
    EXPECT_TRUE(dialog->isShow()) << between;
    EXPECT_TRUE(confirm->isOpen()) << between;
    game.tap("BattleItemDialog/purchaseSprite/cancel");
    game.wait(0.5);
  }
  // Once it has shown, the buy button buys.
  game.tap(spot);
  game.wait(0.5);
  game.tap("BattleItemDialog/buy");
  game.waitUntilGone("BattleItemDialog");
}

}  // namespace
}  // namespace vyx
