/*
 * Plays a battle up to its first turn and checks how its log lines are shown: no more than one is
 * drawn in any checked frame, and a queue of lines plays out without allocating. The start's own
 * lines are watched first. Then the log is emptied, a known set of lines is pushed through the
 * layer, and the queue is stepped until it drains. The order matters, since the allocation
 * baseline must come after the pushes and before the first counted step.
 */
#include "data/master/VyxUtil.h"
#include "data/player/UserDataWrapper.h"
#include "journeys/SoloBattle.h"
#include "protocol/records/QuestRecords.h"
#include "scene/quest/QuestScene.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/EnemyModel.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/ui/PopupBattleLogManager.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"
#include "support/app/Game.h"
#include "support/base/AllocationCount.h"
#include "ui/Navigator.h"

namespace vyx {
namespace {

/// The popups whose line is drawn.
int linesDrawn(const PopupBattleLogManager& popups) {
  int drawn = 0;
  for (int i = 0; i < popups.numChildren(); ++i) {
    const Ref<Sprite> popup = popups.getChildAt(i).as<Sprite>();
    const Ref<Sprite> group = DisplayTreeUtil::get<Sprite>(*popup, "battleLogGroup");
    // Both tests are needed: a popup can be visible while its group has faded to zero alpha, and
    // that one does not count as drawn.
    if (popup->visible() && group->alpha() > 0) ++drawn;
  }
  return drawn;
}

// A battle of four, whose players' abilities and names (one of them not in ASCII) its lines tell.
TEST(PopupBattleLog, LinesComeInOneAtATimeAndAllocateNothingInPlay) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  const Ref<QuestMatchingResult> result = openBattleFromHome(game, 3);
  const Ref<QuestScene> scene = startBattle(game, result);
  QuestUILayer& layer = scene->getUILayer();
  const Ref<PopupBattleLogManager>& popups = layer.getPopupBattleLog();
  // The start's lines, one for each ability of each player, play one after another.
  game.waitUntil("the second line",
                 [&] { return popups->getBattleLogList().size() > 4 && popups->getQueuedCount() < 11; });
  for (int frame = 0; frame < 60 * 3; ++frame) {
    game.step();
    ASSERT_LE(linesDrawn(*popups), 1) << "two lines are drawn over each other at the start's frame " << frame;
  }

  game.waitUntil("the first turn", [&] { return scene->isInQuizChoicePhase(); });
  game.server.paused = true;
  popups->setInvisiblePopupBattleLog(true);
  popups->setInvisiblePopupBattleLog(false);
  game.waitUntil("a quiet log", [&] { return linesDrawn(*popups) == 0; });
  const Ref<PlayerModel> player = scene->getPlayerModels().back();
  ASSERT_FALSE(ColorTextField::isAsciiText(player->getPlayerName()));
  ASSERT_FALSE(player->getPassiveAbilities().empty());
  // Queues one line for each passive ability; the damage line below makes one more, so at least
  // two lines compete to be drawn.
  for (const IntList& ability : player->getPassiveAbilities()) {
    layer.pushBattleLog(PopupBattleLogManager::TYPE_ABILITY_PLAYER,
                        {player->getPlayerName(), VyxUtil::getAbilityNameText(ability[0])});
  }
  layer.pushBattleLog(PopupBattleLogManager::TYPE_DAMAGE_TO_PLAYER,
                      {scene->getEnemyModels().front()->getBookDef()->name, player->getPlayerName(), "1234"});
  // Taken after the pushes, so what they allocate is not counted. The loop's own checks are
  // counted, so linesDrawn must not allocate either.
  const std::size_t before = allocationCount();
  // Ends early once nothing is queued or drawn, and otherwise gives up after 360 frames, where the
  // queue check below tells a stuck queue.
  for (int frame = 0; frame < 60 * 6 && (popups->getQueuedCount() > 0 || linesDrawn(*popups) > 0); ++frame) {
    game.step();
    ASSERT_LE(linesDrawn(*popups), 1) << "two lines are drawn over each other at frame " << frame;
  }
  EXPECT_EQ(allocationCount() - before, 0u);
  EXPECT_EQ(popups->getQueuedCount(), 0u);
  EXPECT_EQ(popups->getPoolSize(), PopupBattleLogManager::READY_POPUPS);
  game.server.paused = false;
}

}  // namespace
}  // namespace vyx
