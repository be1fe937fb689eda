#include "data/player/UserDataWrapper.h"
#include "platform/display/Display.h"
#include "protocol/records/QuestRecords.h"
#include "scene/quest/Phase.h"
#include "scene/quest/QuestScene.h"
#include "support/app/Game.h"
#include "support/base/AllocationCount.h"
#include "ui/Navigator.h"

namespace vyx {
namespace {

// Four players against three enemies with a question open: its timer, the gauges, the portraits and the start's
// log lines go on, and the stand-in is held still.
TEST(BattleFrame, ASteadyFrameOfABattleAllocatesNothing) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  game.waitFor("TitleScene");
  game.tap("TitleScene/quad");
  game.waitFor("HomeScene");
  const Ref<QuestMatchingResult> result = game.server->battles.open(UserDataWrapper::data()->uid, 3);
  game.server->battles.find(result->sessionId)->restartChain(result->questData);
  Navigator::get().toQuest(result, false);
  game.waitFor("QuestScene");
  const Ref<QuestScene> scene = game.find("QuestScene").as<QuestScene>();
  game.waitUntil("the first turn", [&] { return scene->isInQuizChoicePhase(); });
  game.tap("choice0/choice");
  game.waitUntil("the question", [&] { return scene->getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER; });
  game.server.paused = true;
  game.step(60);
  ASSERT_EQ(scene->getEnemyModels().size(), 3u);

  std::size_t before = allocationCount();
  game.step(240);
  EXPECT_EQ(allocationCount() - before, 0u) << "in the client's own work";
  Display::setPaintsFrames(true);
  game.step(60);
  before = allocationCount();
  game.step(120);
  const std::size_t painted = allocationCount() - before;
  Display::setPaintsFrames(false);
  EXPECT_EQ(painted, 0u) << "in frames drawn";
  EXPECT_EQ(scene->getCurrentPhaseIndex(), Phase::PHASE_QUIZ_ANSWER);
  game.server.paused = false;
}

}  // namespace
}  // namespace vyx
