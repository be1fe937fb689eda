#include "engine/Engine.h"
#include "journeys/SoloBattle.h"
#include "protocol/records/QuestRecords.h"
#include "scene/quest/QuestScene.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/ui/TimeAttackUI.h"
#include "server/battle/Battle.h"
#include "support/app/Game.h"

namespace vyx {
namespace {

struct Zone {
  const char* name;
  std::int32_t id;
  bool timed;
};

// Found by a player: a battle killed and resumed in a zone without a time attack showed a counter at the top left,
// counting up from the battle's start.
class ResumedClock : public testing::TestWithParam<Zone> {};

TEST_P(ResumedClock, ShowsTheCounterOnlyWhereTheZoneIsTimed) {
  const Zone zone = GetParam();
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  const Ref<QuestMatchingResult> result = openBattleFromHome(game, zone.id);
  const Ref<server::Battle> battle = game.server->battles.find(result->sessionId);
  for (const auto& enemy : battle->setup()->enemies) enemy->hp = enemy->status->maxHp = 1000000;
  for (const auto& player : battle->setup()->players) player->hp = player->status->maxHp = 1000000;
  Ref<QuestScene> scene = enterBattle(game, result);
  game.wait(3);

  // Gone without a word, as a killed client is, and back through the title.
  backThroughTheTitle(game, scene);
  game.waitUntil("the turns", [&] { return scene->isInQuizChoicePhase(); });
  // Long enough for the time attack's state to come and the counter to slide in.
  game.wait(2);
  TimeAttackUI& counter = *scene->getUILayer().getTimeAttackUI();
  EXPECT_EQ(counter.getDisplaySprite()->visible(), zone.timed);
  if (zone.timed) {
    EXPECT_GE(counter.getElapsedTime(), 3000);
  } else {
    EXPECT_EQ(counter.getElapsedTime(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Zones, ResumedClock, testing::Values(Zone{"Untimed", 1, false}, Zone{"Timed", 4, true}),
                         [](const testing::TestParamInfo<Zone>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vyx
