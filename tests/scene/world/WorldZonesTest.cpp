/*
 * Checks which zones of each group the world screen offers, greys or hides, given a test for
 * playable zones and a flag for shifted ids.
 */
#include <gtest/gtest.h>

#include <set>

#include "scene/world/WorldScene.h"
#include "support/data/TestData.h"
#include "support/platform/host/HostTest.h"

namespace vyx {
namespace {

using WorldZones = HostTest;

constexpr int OPEN = WorldScene::ZONE_STATE_PLAYABLE;
constexpr int NEXT = WorldScene::ZONE_STATE_NEXT;
constexpr int HIDDEN = WorldScene::ZONE_STATE_INVISIBLE;

std::function<bool(std::int32_t)> playable(std::set<std::int32_t> zones) {
  return [zones = std::move(zones)](std::int32_t zone) { return zones.contains(zone); };
}

TEST_F(WorldZones, EachGroupOffersItsPlayableZonesAndGreysOnlyItsFirstOtherUnlessTheIdsAreShifted) {
  useMasterData(R"({"zoneGroupMap": {"1": {"id": 1, "zones": [1, 2, 3, 4]}, "2": {"id": 2, "zones": [5, 6]}}})");
  using States = std::map<std::int32_t, int>;
  // In group 1, zones 1 and 3 are playable, so zone 2 is the first other and is greyed, and zone 4
  // is hidden. Group 2 is playable throughout and has nothing to grey.
  EXPECT_EQ(WorldScene::zoneStates(playable({1, 3, 5, 6}), false),
            (States{{1, OPEN}, {2, NEXT}, {3, OPEN}, {4, HIDDEN}, {5, OPEN}, {6, OPEN}}));
  // Played under ids shifted by 1000: zone 3 is offered for 1003, its own id counts for nothing, and nothing greys.
  EXPECT_EQ(WorldScene::zoneStates(playable({1, 1003, 6}), true),
            (States{{1, HIDDEN}, {2, HIDDEN}, {3, OPEN}, {4, HIDDEN}, {5, HIDDEN}, {6, HIDDEN}}));
}

}  // namespace
}  // namespace vyx
