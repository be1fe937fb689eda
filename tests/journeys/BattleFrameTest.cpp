/*
 * Steps an open battle past its first frames, then expects no allocation over 240 frames, nor over
 * 120 more with painting switched on.
 */
#include "platform/display/Display.h"
#include "scene/quest/Phase.h"
#include "scene/quest/QuestScene.h"
#include "support/app/Game.h"
#include "support/app/SteadyBattle.h"
#include "support/base/AllocationCount.h"

namespace vyx {
namespace {

// Four players against three enemies with a question open.
TEST(BattleFrame, ASteadyFrameOfABattleAllocatesNothing) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  const Ref<QuestScene> scene = openSteadyBattle(game);
  game.step(60);
  ASSERT_EQ(scene->getEnemyModels().size(), 3u);

  std::size_t before = allocationCount();
  game.step(240);
  EXPECT_EQ(allocationCount() - before, 0u) << "in the client's own work";
  Display::setPaintsFrames(true);
  // Whatever the first painted frames allocate falls before the new count.
  game.step(60);
  before = allocationCount();
  game.step(120);
  // Taken before painting is switched off, so that call cannot add to the count.
  const std::size_t painted = allocationCount() - before;
  Display::setPaintsFrames(false);
  EXPECT_EQ(painted, 0u) << "in frames drawn";
  // After 480 frames in all, the question must still be open.
  EXPECT_EQ(scene->getCurrentPhaseIndex(), Phase::PHASE_QUIZ_ANSWER);
  game.server.paused = false;
}

}  // namespace
}  // namespace vyx
