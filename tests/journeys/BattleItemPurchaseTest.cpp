#include "data/master/GameSetting.h"
#include "journeys/SoloBattle.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/VyxServletConstants.h"
#include "protocol/records/ItemRecords.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/ui/BattleItemConfirm.h"
#include "scene/quest/ui/BattleItemDialog.h"
#include "server/Request.h"

namespace vyx {
namespace {

using Requests = VyxServletConstants;

/// An answer to the purchase of a battle item that the battle must outlive, and the words of its dialog.
struct Outcome {
  const char* name;
  bool refused;
  const char* words;
  const char* warning;
};

// Found by an independent server: a purchase that the server refused, or whose price the client's purse did not
// hold, led from the battle to the title.
class BattleItemPurchase : public testing::TestWithParam<Outcome> {};

TEST_P(BattleItemPurchase, ShowsItsDialogAndTheBattleGoesOn) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  const Ref<QuestMatchingResult> result = openBattleFromHome(game);
  // Enough starstones on both sides for any item.
  constexpr std::int32_t PURSE = 10;
  const Ref<UserData> account = game.account();
  account->freeMetal = UserDataWrapper::data()->freeMetal = PURSE;
  game.server->accounts.save(account->uid, account);
  if (GetParam().refused) {
    game.server->on(Requests::QUEST_PURCHASE_AND_USE_BATTLE_ITEM,
                    []() -> Value { throw server::Refusal(Requests::RESPONSE_CONGESTION); });
  }
  const Ref<QuestScene> scene = enterBattle(game, result);
  const Ref<server::Battle> battle = game.server->battles.find(result->sessionId);
  QuestUILayer& layer = scene->getUILayer();
  layer.showBattleItem();
  game.waitFor("BattleItemDialog");
  const Ref<BattleItemDialog> dialog = layer.getBattleItemDialog();
  const std::int32_t id = dialog->getItemIds().front();
  UserDataWrapper::wrapper().setBattleItem(ByteList());
  const ItemParam& price = *GameSetting::getBattleItem(id)->price;
  ASSERT_TRUE(UserDataWrapper::wrapper().hasItem(price));
  dialog->pressedBattleItemUI(id);
  game.wait(0.5);
  ASSERT_TRUE(dialog->getConfirm()->isPurchase());

  game.expectWarning(GetParam().warning);
  const std::int32_t metal = UserDataWrapper::wrapper().getMetal();
  game.tap("BattleItemDialog/buy");
  // The client counts less than the server, which takes the price all the same.
  if (!GetParam().refused) UserDataWrapper::data()->freeMetal = UserDataWrapper::data()->chargeMetal = 0;
  game.waitForText(GetParam().words);
  game.tap("MessageDialog/btn0");
  game.waitUntilGone("MessageDialog");
  game.wait(2);
  EXPECT_FALSE(game.find("TitleScene"));
  EXPECT_EQ(game.find("QuestScene"), scene);
  // A refusal takes nothing; the purse that the client counts short is left empty.
  EXPECT_EQ(UserDataWrapper::wrapper().getMetal(), GetParam().refused ? metal : 0);
  game.waitUntil("the turns", [&] { return scene->isInQuizChoicePhase() || battle->isOver(); });
}

INSTANTIATE_TEST_SUITE_P(BattleItems, BattleItemPurchase,
                         testing::Values(Outcome{"Refused", true, "very crowded", "error response"},
                                         Outcome{"PaidMoreThanThePurseHolds", false, "could not be read",
                                                 "handleComplete failed"}),
                         [](const testing::TestParamInfo<Outcome>& info) { return std::string(info.param.name); });

/// A bought item and what it does to a player with one hit point left, or to one who has fallen.
struct Bought {
  const char* name;
  std::int32_t id;
  std::int32_t price;
  bool fallen;
};

// The stand-in took a bought item's price and left the battle as it stood: a heal, and (played) a revival bought by a
// fallen player.
class BoughtItem : public testing::TestWithParam<Bought> {};

TEST_P(BoughtItem, DoesWhatAnOwnedOneDoes) {
  const Bought bought = GetParam();
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  const Ref<QuestMatchingResult> result = openBattleFromHome(game);
  const Ref<UserData> account = game.account();
  account->freeMetal = UserDataWrapper::data()->freeMetal = bought.price;
  game.server->accounts.save(account->uid, account);
  const Ref<QuestScene> scene = enterBattle(game, result);
  const Ref<server::Battle> battle = game.server->battles.find(result->sessionId);
  BattlePlayerInfo& me = *battle->setup()->players[battle->humanIndex()];
  me.hp = 1;
  if (bought.fallen) {
    // As the stand-in fells a player.
    me.hp = 0;
    battle->sendToPlayer(PacketUtil::createWithInt(VyxPacketConstants::QUEST_S_PLAYER_DEAD, {battle->humanIndex(), 3}));
    game.wait(0.5);
  }
  bool answered = false;
  scene->purchaseAndUseBattleItem(bought.id, bindStatic([&answered] { answered = true; }));
  game.waitUntil("the purchase's answer", [&] { return answered; });
  EXPECT_EQ(UserDataWrapper::wrapper().getMetal(), 0);
  if (bought.fallen) {
    game.waitUntil("the player back", [&] { return me.hp > 0; });
    game.wait(0.5);
    EXPECT_EQ(scene->getMyPlayerModel()->getPlayerInfo()->hp, me.hp);
  } else {
    EXPECT_GT(me.hp, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(BattleItems, BoughtItem,
                         testing::Values(Bought{"Heal", 2, 2, false}, Bought{"Revival", 0, 5, true}),
                         [](const testing::TestParamInfo<Bought>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vyx
