#include "journeys/SoloBattle.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/ui/BattleItemConfirm.h"
#include "scene/quest/ui/BattleItemDialog.h"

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

}  // namespace
}  // namespace vyx
