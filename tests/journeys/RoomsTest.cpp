#include <gmock/gmock.h>

#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "journeys/AtHome.h"
#include "platform/controls/scroll/ScrollContainer.h"
#include "protocol/VyxConstants.h"
#include "protocol/VyxServletConstants.h"
#include "scene/matching/MatchingScene.h"
#include "scene/matching/RoomPanel.h"
#include "scene/matching/ZonePanel.h"
#include "scene/quest/QuestScene.h"
#include "server/Players.h"
#include "support/app/Game.h"

namespace vyx {
namespace {

using Requests = VyxServletConstants;
using Progress = NoticeFlagData;
using testing::ElementsAre;

void openZone(Game& game, std::int32_t zone) {
  const auto player = game.account();
  Bytes& flags = player->playableZones.edit();
  if (flags.size() <= static_cast<std::size_t>(zone)) flags.resize(static_cast<std::size_t>(zone) + 1);
  flags[static_cast<std::size_t>(zone)] |= UserData::ZONE_PLAYABLE_MASK;
  game.server->accounts.save(player->uid, player);
}

/// From the title through the world map into the rooms of zone 1.
Ref<MatchingScene> enterZoneRooms(Game& game) {
  game.waitFor("TitleScene");
  openZone(game, 1);
  logInAtHome(game);
  game.tap("ResidentMenuUI/btn_world");
  game.waitFor("WorldScene/btn_story");
  settle(game);
  game.find("WorldScene/scrollContainer").as<ScrollContainer>()->setHorizontalScrollPosition(0);
  game.wait(1);
  game.tap("WorldScene/area1");
  game.waitFor("MatchingScene/btn_makeParty");
  settle(game);
  return Engine::getSceneFromStack<MatchingScene>();
}

int seated(const RoomPanel& room) {
  int count = 0;
  for (const auto& seat : room.seats()) count += seat && seat->profile ? 1 : 0;
  return count;
}

TEST(Rooms, ThePlayersRoomGathersAPartyOfFourThatStartsTheQuest) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto scene = enterZoneRooms(game);
  // The cast keeps rooms of its own open in the zone.
  game.waitUntil("the cast's rooms", [&] { return !scene->panel<ZonePanel>()->rooms().empty(); });
  game.shot("rooms-list");

  game.tap("MatchingScene/btn_makeParty");
  game.waitFor("MatchingScene/btn_make");
  settle(game);
  game.shot("rooms-create");
  game.tap("MatchingScene/btn_make");
  game.waitFor("MatchingScene/btn_ready");
  RoomPanel& room = *scene->panel<RoomPanel>();
  EXPECT_THAT(game.server.requests(Requests::GENERAL_CREATE_MATCHING_ROOM).back().packet->payloadInt,
              ElementsAre(VyxConstants::TYPE_ROOM_PUBLIC, 0));
  ASSERT_TRUE(room.currentInfo());
  EXPECT_EQ(room.seats()[0]->encodedUid(), UserDataWrapper::data()->encodedUid);

  // Three of the cast come in, one after the other, and ready up.
  game.waitUntil("a party of four", [&] { return seated(room) == RoomPanel::SEATS; });
  game.wait(6);
  game.shot("rooms-party");
  EXPECT_FALSE(game.find("QuestScene"));

  // The request that enters the quest shares its id with the scene state of the world map.
  const int entries = game.server.count(Requests::GENERAL_ENTER_QUEST);
  game.tap("MatchingScene/btn_ready");
  game.waitFor("QuestScene");
  EXPECT_EQ(game.server.count(Requests::GENERAL_ENTER_QUEST), entries + 1);
  EXPECT_GE(game.server.count(Requests::GENERAL_PREPARE_START_QUEST), 1);
}

}  // namespace
}  // namespace vyx
