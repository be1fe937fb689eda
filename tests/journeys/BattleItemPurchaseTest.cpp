#include "data/master/GameSetting.h"
#include "journeys/SoloBattle.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/VyxServletConstants.h"
#include "protocol/records/ItemRecords.h"
#include "protocol/records/SkillRecords.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/ui/BattleItemConfirm.h"
#include "scene/quest/ui/BattleItemDialog.h"
#include "server/Players.h"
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
  // A heal for a hurt player, which the server sells.
  constexpr std::int32_t id = 2;
  const std::vector<std::int32_t> ids = dialog->getItemIds();
  ASSERT_NE(std::ranges::find(ids, id), ids.end());
  battle->setup()->players[battle->humanIndex()]->hp = 1;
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

/// A bought item, the state of the player who buys it (one hit point left, fallen, or under a status), and the status
/// that it leaves on the player (-1 for none) or whether it was refused.
struct Bought {
  const char* name;
  std::int32_t id;
  std::int32_t price;
  bool fallen;
  std::int32_t statusBefore;
  std::int32_t statusAfter;
  bool refused;
};

// The stand-in took a bought item's price and left the battle as it stood: a heal, and (played) a revival bought by a
// fallen player; then, played in a real window, the boost and both cures, and a cure for nothing, all charged.
class BoughtItem : public testing::TestWithParam<Bought> {};

TEST_P(BoughtItem, DoesWhatItsDescriptionSays) {
  const Bought bought = GetParam();
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  const Ref<QuestMatchingResult> result = openBattleFromHome(game);
  const Ref<UserData> account = game.account();
  account->freeMetal = UserDataWrapper::data()->freeMetal = bought.price;
  game.server->accounts.save(account->uid, account);
  const Ref<QuestScene> scene = enterBattle(game, result);
  const Ref<server::Battle> battle = game.server->battles.find(result->sessionId);
  BattlePlayerInfo& me = *battle->setup()->players[battle->humanIndex()];
  const Ref<PlayerModel> model = scene->getMyPlayerModel();
  me.hp = 1;
  if (bought.fallen) {
    // As the stand-in fells a player.
    me.hp = 0;
    battle->sendToPlayer(PacketUtil::createWithInt(VyxPacketConstants::QUEST_S_PLAYER_DEAD, {battle->humanIndex(), 3}));
    game.wait(0.5);
  }
  if (bought.statusBefore >= 0) {
    // As an enemy's skill puts it on.
    me.statusEffectTypes.push_back(bought.statusBefore);
    const auto packet =
        PacketUtil::createWithInt(VyxPacketConstants::QUEST_S_PLAYER_ADD_STATUS_EFFECT, {battle->humanIndex(), 0});
    packet->payloadObj0 = IntList{bought.statusBefore};
    battle->sendToPlayer(packet);
    game.waitUntil("the status", [&] { return model->hasStatusEffect(bought.statusBefore); });
  }
  bool answered = false;
  scene->purchaseAndUseBattleItem(bought.id, bindStatic([&answered] { answered = true; }));
  game.waitUntil("the purchase's answer", [&] { return answered; });
  game.wait(0.5);
  EXPECT_EQ(UserDataWrapper::wrapper().getMetal(), bought.refused ? bought.price : 0);
  EXPECT_EQ(server::loadPlayer(*game.server, account->uid)->freeMetal, bought.refused ? bought.price : 0);
  if (bought.fallen) {
    game.waitUntil("the player back", [&] { return me.hp > 0; });
    game.wait(0.5);
    EXPECT_EQ(model->getPlayerInfo()->hp, me.hp);
  } else if (bought.id == 2) {
    EXPECT_EQ(me.hp, 1 + me.status->maxHp / 2);
  }
  // What the client shows is what the server holds.
  for (const std::int32_t type : {bought.statusBefore, bought.statusAfter}) {
    if (type < 0) continue;
    const bool held = type == bought.statusAfter;
    EXPECT_EQ(me.statusEffectTypes.contains(type), held) << type;
    EXPECT_EQ(model->hasStatusEffect(type), held) << type;
  }
}

constexpr std::int32_t POISON = StatusEffectParam::TYPE_DAMAGE_OVER_TIME;
constexpr std::int32_t PARALYSIS = StatusEffectParam::TYPE_PARALYSIS;
constexpr std::int32_t BOOST = StatusEffectParam::TYPE_ATTACK_BOOST_MIDDLE;

INSTANTIATE_TEST_SUITE_P(BattleItems, BoughtItem,
                         testing::Values(Bought{"Heal", 2, 2, false, -1, -1, false},
                                         Bought{"Revival", 0, 5, true, -1, -1, false},
                                         Bought{"Boost", 1, 2, false, -1, BOOST, false},
                                         Bought{"CurePoison", 3, 1, false, POISON, -1, false},
                                         Bought{"CureParalysis", 4, 1, false, PARALYSIS, -1, false},
                                         Bought{"CureOfNothing", 3, 1, false, PARALYSIS, PARALYSIS, true},
                                         Bought{"RevivalWhileStanding", 0, 5, false, -1, -1, true}),
                         [](const testing::TestParamInfo<Bought>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vyx
