#include <gmock/gmock.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "base/TimeZoneUtil.h"
#include "data/master/GameSetting.h"
#include "data/master/VyxUtil.h"
#include "data/player/UserDataWrapper.h"
#include "data/storage/DataStorage.h"
#include "engine/Engine.h"
#include "journeys/AtHome.h"
#include "journeys/ResultWalk.h"
#include "journeys/SoloBattle.h"
#include "layout/BookImageCreator.h"
#include "net/HttpConnector.h"
#include "platform/controls/scroll/ScrollContainer.h"
#include "platform/controls/text/TextInput.h"
#include "platform/display/Display.h"
#include "protocol/CompatibleDataIO.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxConstants.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/VyxServletConstants.h"
#include "scene/matching/MatchingMemberDeckDialog.h"
#include "scene/matching/MatchingScene.h"
#include "scene/matching/PlayerSprite.h"
#include "scene/matching/RoomPanel.h"
#include "scene/matching/StoryListPanel.h"
#include "scene/matching/StoryPanel.h"
#include "scene/matching/ZonePanel.h"
#include "scene/quest/QuestScene.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/result/ResultPlayerUI.h"
#include "scene/quest/result/ResultRoomWatch.h"
#include "scene/quest/ui/PlayerUI.h"
#include "server/Players.h"
#include "server/PushChannels.h"
#include "server/Request.h"
#include "server/Server.h"
#include "server/battle/Battle.h"
#include "server/features/Features.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/display/ImageButton.h"
#include "sorv/text/ColorTextField.h"
#include "support/app/Game.h"
#include "support/base/TempDir.h"
#include "support/platform/display/DisplayTest.h"
#include "ui/battle/EmotionManager.h"
#include "ui/chat/ChatAddressDataManager.h"
#include "ui/chat/ChatManager.h"
#include "ui/room/EnterRoomConfirmDialog.h"
#include "ui/room/EnterRoomNumberDialog.h"
#include "ui/room/RoomDetail.h"

namespace vyx {
namespace {

using Requests = VyxServletConstants;
using P = VyxPacketConstants;
using Progress = NoticeFlagData;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

void openZone(Game& game, std::int32_t zone) {
  const auto player = game.account();
  Bytes& flags = player->playableZones.edit();
  if (flags.size() <= static_cast<std::size_t>(zone)) flags.resize(static_cast<std::size_t>(zone) + 1);
  flags[static_cast<std::size_t>(zone)] |= UserData::ZONE_PLAYABLE_MASK;
  game.server->accounts.save(player->uid, player);
}

/// From the title through the world map into the rooms of zone 1; `beforeRooms` runs once the player is logged in.
Ref<MatchingScene> enterZoneRooms(Game& game, const std::function<void()>& beforeRooms = {}) {
  game.waitFor("TitleScene");
  openZone(game, 1);
  logInAtHome(game);
  if (beforeRooms) beforeRooms();
  goToTheFirstZonesRooms(game);
  return Engine::getSceneFromStack<MatchingScene>();
}

/// Whether two things on show share a point of the screen.
bool overlap(const Game& game, std::string_view one, std::string_view other) {
  const auto a = game.find(one), b = game.find(other);
  if (!a || !b) throw Error(std::string(a ? other : one) + " is not on show");
  return !a->getBounds(nullptr).intersection(b->getBounds(nullptr)).isEmpty();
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
  // The own seat tells the deck's level that the menu above tells: the mean of the main books, not their sum.
  const std::int32_t deckLevel =
      UserDataWrapper::jobPart().getAverageDeckLevel(UserDataWrapper::wrapper().getCurrentDeckIndex());
  EXPECT_EQ(room.seats()[0]->profile->deckLevel, deckLevel);

  // Three of the cast come in, one after the other, and ready up.
  game.waitUntil("a party of four", [&] { return seated(room) == RoomPanel::SEATS; });
  game.wait(6);
  game.shot("rooms-party");
  EXPECT_FALSE(game.find("QuestScene"));

  // Another member's deck, as the room tells it.
  game.tap("MatchingScene/btn_check");
  game.waitUntil("the deck's cover", [] {
    const auto dialog = Engine::getSceneFromStack<MatchingMemberDeckDialog>();
    return dialog && dialog->isAdded();
  });
  // The deck comes up a moment after its cover.
  EXPECT_FALSE(Engine::getSceneFromStack<MatchingMemberDeckDialog>()->isDeckShown());
  game.wait(MatchingMemberDeckDialog::APPEAR_DELAY + 0.05);
  EXPECT_TRUE(Engine::getSceneFromStack<MatchingMemberDeckDialog>()->isDeckShown());
  game.waitFor("MatchingMemberDeckDialog/btn_close");
  settle(game);
  game.shot("rooms-member-deck");
  game.tap("MatchingMemberDeckDialog/btn_close");
  game.waitUntilGone("MatchingMemberDeckDialog");
  // And the member's profile, from the book of the seat.
  const auto seat = room.playerSprites()[1];
  game.tap("MatchingScene/player1/book");
  game.waitFor("UserProfileDialog2/btn_close");
  game.waitForText(seat->profile()->playerName);
  const Weak<BaseScene> profile = game.find("UserProfileDialog2").as<BaseScene>();
  ASSERT_TRUE(profile);
  game.tap("UserProfileDialog2/btn_close");
  game.waitUntilGone("UserProfileDialog2");
  // Closed, it goes with its pictures, though the room that opened it stays.
  game.step();
  EXPECT_FALSE(profile);

  // The request that enters the quest shares its id with the scene state of the world map.
  const int entries = game.server.count(Requests::GENERAL_ENTER_QUEST);
  std::set<std::string> members;
  for (const auto& sprite : room.playerSprites()) {
    if (sprite->profile()) members.insert(sprite->profile()->playerName);
  }
  game.tap("MatchingScene/btn_ready");
  game.waitFor("QuestScene");
  EXPECT_EQ(game.server.count(Requests::GENERAL_ENTER_QUEST), entries + 1);
  EXPECT_GE(game.server.count(Requests::GENERAL_PREPARE_START_QUEST), 1);

  // The party of the room is the party of the battle.
  const auto quest = game.find("QuestScene").as<QuestScene>();
  game.waitUntil("the battle's party", [&] { return quest->getPlayerModels().size() == RoomPanel::SEATS; });
  std::set<std::string> fighters;
  for (const Ref<PlayerModel>& player : quest->getPlayerModels()) fighters.insert(player->getPlayerName());
  EXPECT_EQ(fighters, members);
}

/// The party room of the matching scene on the stack, once it shows a room.
const RoomPanel& waitForRoom(Game& game, std::string_view what) {
  game.waitUntil(what, [] {
    const auto scene = Engine::getSceneFromStack<MatchingScene>();
    const RoomPanel* room = scene ? scene->panel<RoomPanel>() : nullptr;
    return room && room->currentInfo() && !Engine::isSceneTransitioning();
  });
  settle(game);
  return *Engine::getSceneFromStack<MatchingScene>()->panel<RoomPanel>();
}

/// The player makes a room of its own among the zone's rooms, tapping the making dialog's `option` first (none for a
/// listed room).
const RoomPanel& makeOwnRoom(Game& game, std::string_view option, std::string_view what) {
  game.tap("MatchingScene/btn_makeParty");
  game.waitFor("MatchingScene/btn_make");
  settle(game);
  if (!option.empty()) game.tap("MatchingScene/" + std::string(option));
  game.tap("MatchingScene/btn_make");
  return waitForRoom(game, what);
}

/// A room of the player's that the cast fills; its party readies and goes into the quest. The room as it last was.
Ref<MatchingRoomInfo> startPartyQuest(Game& game, MatchingScene& scene) {
  game.tap("MatchingScene/btn_makeParty");
  game.waitFor("MatchingScene/btn_make");
  settle(game);
  game.tap("MatchingScene/btn_make");
  game.waitFor("MatchingScene/btn_ready");
  const RoomPanel& room = *scene.panel<RoomPanel>();
  game.waitUntil("a party of four", [&] { return seated(room) == RoomPanel::SEATS; });
  game.wait(2);
  const Ref<MatchingRoomInfo> info = room.currentInfo();
  game.tap("MatchingScene/btn_ready");
  game.waitFor("QuestScene");
  return info;
}

// Found in play: the chat's players met and the number dialog's parties of players met named members of the cast never
// seen, and none of those the player had fought beside.
TEST(Rooms, ThosePlayersMetAreTheOnesThePlayerFoughtBesideInTheChatAndTheNumberDialog) {
  World world;
  // The earlier run plays in a process of its own: it leaves the names it fought beside, a line each.
  TempDir notes;
  playEarlier(world, [&](Game& game) {
    game.seed(savedAt(Progress::PROGRESS_MAX));
    const auto scene = enterZoneRooms(game);
    startPartyQuest(game, *scene);
    const auto quest = game.find("QuestScene").as<QuestScene>();
    game.waitUntil("the battle's party", [&] { return quest->getPlayerModels().size() == RoomPanel::SEATS; });
    std::string names;
    for (const Ref<PlayerModel>& player : quest->getPlayerModels()) {
      if (player->getPlayerName() != UserDataWrapper::data()->playerName) names += player->getPlayerName() + "\n";
    }
    notes.write("fought", names);
  });
  std::set<std::string> fought;
  std::istringstream lines(std::string(asText(notes.read("fought"))));
  for (std::string name; std::getline(lines, name);) fought.insert(name);
  ASSERT_EQ(fought.size(), 3U);

  // The chat fills its players met at the login.
  Game game{world};
  logInAtHome(game);
  game.tap("ResidentMenuUI/btn_chat");
  game.waitFor("ChatAddressListDialog/btn_close");
  settle(game);
  game.tap("ChatAddressListDialog/btn_recentMet");
  settle(game);
  game.shot("chat-met");
  ListCollection& met = ChatManager::instance().book().getRecentMetCollection();
  std::set<std::string> listed;
  for (int i = 0; i < met.length(); ++i) listed.insert(met.getItemAt(i).get<AddressData>()->getName());
  EXPECT_EQ(listed, fought);
  game.tap("ChatAddressListDialog/btn_close");
  game.waitUntilGone("ChatAddressListDialog");

  // The parties of players met are led by those fought beside, whom the cast may or may not have seated again.
  goToTheFirstZonesRooms(game);
  game.tap("MatchingScene/btn_enterNum");
  game.waitFor("EnterRoomNumberDialog/number");
  settle(game);
  game.shot("rooms-number-met");
  const auto list = game.find("EnterRoomNumberDialog/list").as<ScrollContainer>();
  for (int row = 0; row < list->viewPort().numChildren(); ++row) {
    const auto mat = DisplayTreeUtil::get(*list->viewPort().getChildAt(row), "mat");
    const auto name = DisplayTreeUtil::get<ColorTextField>(*mat, "name");
    EXPECT_TRUE(fought.contains(name->text())) << name->text();
  }
}

TEST(Rooms, APartyThatStaysTogetherAfterItsQuestComesBackToItsRoom) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto scene = enterZoneRooms(game);
  const Ref<MatchingRoomInfo> before = startPartyQuest(game, *scene);
  const Ref<QuestScene> quest = game.find("QuestScene").as<QuestScene>();
  std::set<std::int32_t> members;
  for (const auto& profile : before->memberProfiles) members.insert(profile->encodedUid);

  // The cast wins the first zone on its own.
  const Ref<server::Battle> battle = game.server->battles.latestOf(UserDataWrapper::data()->uid);
  for (int second = 0; second < 400 && !battle->isOver(); ++second) game.wait(1);
  ASSERT_TRUE(battle->isOver());
  ResultPhase& phase = waitForResult(game, *quest);
  // A party from a room may fight on; declining is staying together.
  ASSERT_TRUE(phase.resultData->chainBattleEnabled);
  tapThroughPages(game, phase, "rooms-result");
  game.tap("confirmation/btn_no");
  game.waitUntil("everybody's vote", [&] { return phase.chosenAllPlayers; });
  game.wait(1.2);
  game.shot("rooms-result-decided");

  // The party is taken back into its room, as it was, with everybody unready.
  const RoomPanel& room = waitForRoom(game, "the room again");
  EXPECT_EQ(room.currentInfo()->roomId, before->roomId);
  EXPECT_EQ(room.seats()[0]->encodedUid(), UserDataWrapper::data()->encodedUid);
  std::set<std::int32_t> after;
  for (const auto& seat : room.seats()) after.insert(seat ? seat->encodedUid() : 0);
  EXPECT_EQ(after, members);
  EXPECT_FALSE(room.isReady());
  EXPECT_EQ(game.server.count(Requests::QUEST_MOVE_MATCHING_ROOM_REQUEST), 1);
  game.shot("rooms-back-in-room");
}

TEST(Rooms, ARoomsBattleKilledOnItsResultsVoteComesBackToTheSameResultAndThenToItsRoom) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto scene = enterZoneRooms(game);
  const Ref<MatchingRoomInfo> before = startPartyQuest(game, *scene);
  const Ref<QuestScene> quest = game.find("QuestScene").as<QuestScene>();
  const std::int32_t backdrop = quest->getBackground();
  const Ref<server::Battle> battle = game.server->battles.latestOf(UserDataWrapper::data()->uid);
  for (int second = 0; second < 400 && !battle->isOver(); ++second) game.wait(1);
  ASSERT_TRUE(battle->isOver());
  tapThroughPages(game, waitForResult(game, *quest), "rooms-result-killed");
  const std::int32_t money = UserDataWrapper::wrapper().getMoney();
  std::vector<std::string> party;
  for (const Ref<PlayerModel>& player : quest->getPlayerModels()) party.push_back(player->getPlayerName());

  // Killed on the chain vote, and back through the title.
  Engine::recoverScene();
  game.waitFor("TitleScene");
  game.wait(1);
  game.tap("TitleScene/quad");
  Ref<QuestScene> again;
  game.waitUntil("the result again", [&] {
    again = game.find("QuestScene").as<QuestScene>();
    return again && again != quest && again->isInResultPhase();
  });
  EXPECT_EQ(again->getBackground(), backdrop);
  ResultPhase& phase = waitForResult(game, *again);
  ASSERT_TRUE(phase.resultData->chainBattleEnabled);
  game.wait(1);
  for (const std::string& name : party) EXPECT_TRUE(game.sees(name)) << name << " on the party's result panels";
  EXPECT_EQ(UserDataWrapper::wrapper().getMoney(), money);
  tapThroughPages(game, phase, "rooms-result-again");
  game.tap("confirmation/btn_no");
  game.waitUntil("everybody's vote", [&] { return phase.chosenAllPlayers; });
  EXPECT_EQ(waitForRoom(game, "the room after the result").currentInfo()->roomId, before->roomId);
  EXPECT_EQ(UserDataWrapper::wrapper().getMoney(), money);
}

/// Waits out the battle of the party's quest, which the cast wins, up to its result with every page tapped through.
ResultPhase& winTheBattle(Game& game, const Ref<QuestScene>& quest, const std::string& shots) {
  const Ref<server::Battle> battle = game.server->battles.latestOf(UserDataWrapper::data()->uid);
  for (int second = 0; second < 400 && !battle->isOver(); ++second) game.wait(1);
  if (!battle->isOver()) throw Error("the battle never ended");
  ResultPhase& phase = waitForResult(game, *quest);
  tapThroughPages(game, phase, shots);
  return phase;
}

// Found in play: in a listed room of the cast, "Stop here" after a battle of the chain said that the party heads back
// to its room, and then left the player on the world map, the room gone from the list.
/// A stop after a battle of the chain, in a listed room of the cast: at the player's tutorial step, and with or without
/// the player's chosen mission cleared by it.
struct StopInACastRoom {
  std::int32_t progress;
  bool clearsMission;
};

class RoomsStop : public ::testing::TestWithParam<StopInACastRoom> {};

// Found in play: in a listed room of the cast, "Stop here" after a battle of the chain said that the party heads back
// to its room, and then left the player on the world map, the room gone from the list.
TEST_P(RoomsStop, AListedRoomOfTheCastThatStopsAfterAChainBattleGoesOnWithItsMembers) {
  const StopInACastRoom& stop = GetParam();
  Game game{savedAt(stop.progress)};
  const auto scene = enterZoneRooms(game);
  game.waitUntil("the cast's rooms", [&] { return !scene->panel<ZonePanel>()->rooms().empty(); });
  const Ref<MatchingRoomInfo> listed = scene->panel<ZonePanel>()->rooms().begin()->second;
  game.tapText(listed->leaderName);
  game.tap(*game.waitFor("MatchingScene/btn_join"));
  const RoomPanel& room = waitForRoom(game, "the cast's room");
  ASSERT_EQ(room.currentInfo()->roomId, listed->roomId);
  game.waitUntil("a party of four", [&] { return seated(room) == RoomPanel::SEATS; });
  game.wait(2);
  std::set<std::int32_t> members;
  for (const auto& seat : room.seats()) members.insert(seat ? seat->encodedUid() : 0);
  game.tap("MatchingScene/btn_ready");
  game.waitFor("QuestScene");

  // The party fights on once, and stops after the chain's battle.
  const Ref<QuestScene> first = game.find("QuestScene").as<QuestScene>();
  ResultPhase& vote = winTheBattle(game, first, "rooms-cast-result");
  ASSERT_TRUE(vote.resultData->chainBattleEnabled);
  game.tap("confirmation/btn_ok");
  game.waitUntil("the chain's battle", [&] {
    const Ref<QuestScene> scene = game.find("QuestScene").as<QuestScene>();
    return scene && scene != first && scene->isInQuizChoicePhase();
  });
  const Ref<QuestScene> next = game.find("QuestScene").as<QuestScene>();
  ResultPhase& last = winTheBattle(game, next, "rooms-cast-chain-result");
  ASSERT_EQ(last.resultData->chainBattleCount, 1);
  if (stop.clearsMission) {
    const std::int32_t uid = game.account()->uid;
    game.server.rewrite(Requests::GENERAL_PING, [&game, uid](server::Answer& answer) {
      const Packet packet;
      server::Request request{*game.server, uid, packet};
      server::advanceMissions(request, server::MissionGoal::BUILD_DECK);
      for (auto& extra : request.extras) answer.extras.push_back(std::move(extra));
    });
    game.ask(PacketUtil::create(Requests::GENERAL_PING));
    ASSERT_TRUE(UserDataWrapper::missionPart().isClearedPrimalMission());
  }
  game.tap("confirmation/btn_no");
  game.waitUntil("everybody's vote", [&] { return last.chosenAllPlayers; });
  game.wait(1.2);
  game.shot("rooms-cast-chain-decided");
  if (stop.clearsMission) {
    game.waitForText("Mission cleared!");
    game.shot("rooms-cast-mission-cleared");
    for (int touch = 0; touch < 20 && game.find("MissionClearUI"); ++touch) {
      game.wait(1);
      game.tap(Point(320, 1000));
    }
    game.waitUntilGone("MissionClearUI");
  }

  if (stop.progress == Progress::PROGRESS_RANK_UP4) {
    // At the rank-up step of the first run the game goes to the plain world map, and the player is in no room: the
    // zone's list offers its rooms again, and one of them takes the player.
    game.waitFor("WorldScene");
    settle(game);
    EXPECT_FALSE(Engine::getSceneFromStack<MatchingScene>());
    EXPECT_FALSE(game.server->rooms.roomOf(UserDataWrapper::data()->uid));
    openTheFirstZonesRooms(game);
    const auto again = Engine::getSceneFromStack<MatchingScene>();
    ASSERT_TRUE(again);
    game.waitUntil("the cast's rooms again", [&] { return !again->panel<ZonePanel>()->rooms().empty(); });
    game.shot("rooms-cast-listed-again");
    const Ref<MatchingRoomInfo> other = again->panel<ZonePanel>()->rooms().begin()->second;
    game.tapText(other->leaderName);
    game.tap(*game.waitFor("MatchingScene/btn_join"));
    EXPECT_EQ(waitForRoom(game, "a room of the cast").currentInfo()->roomId, other->roomId);
    return;
  }
  const RoomPanel& back = waitForRoom(game, "the cast's room again");
  EXPECT_EQ(back.currentInfo()->roomId, listed->roomId);
  std::set<std::int32_t> after;
  for (const auto& seat : back.seats()) after.insert(seat ? seat->encodedUid() : 0);
  EXPECT_EQ(after, members);
  game.shot("rooms-cast-back-in-room");
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomsStop,
                         ::testing::Values(StopInACastRoom{Progress::PROGRESS_MAX, false},
                                           StopInACastRoom{Progress::PROGRESS_MAX, true},
                                           StopInACastRoom{Progress::PROGRESS_RANK_UP4, false}));

/// A room channel of a player without a client, which takes whatever it is sent.
class OpenPeer final : public server::Peer {
public:
  bool isOpen() const override { return true; }
  void send(ByteView, bool) override {}
  void close() override {}
};

/// The player's own room with another real player, who came in before the cast filled it and was ready at once; their
/// first quest, which the cast wins, up to the player's result with its pages tapped through.
void playAQuestWithAnotherPlayer(Game& game, std::int32_t other, const std::string& shots, std::int32_t& roomId) {
  server::Server& server = *game.server;
  const RoomPanel& room = makeOwnRoom(game, "", "the player's room");
  roomId = room.currentInfo()->roomId;
  ASSERT_TRUE(server.rooms.enter(other, roomId));
  server.rooms.setReady(other, true);
  game.waitUntil("a party of four", [&] { return seated(room) == RoomPanel::SEATS; });
  game.wait(2);
  game.tap("MatchingScene/btn_ready");
  game.waitFor("QuestScene");
  const Ref<QuestScene> quest = game.find("QuestScene").as<QuestScene>();
  const Ref<server::Battle> battle = server.battles.latestOf(UserDataWrapper::data()->uid);
  for (int second = 0; second < 400 && !battle->isOver(); ++second) game.wait(1);
  ASSERT_TRUE(battle->isOver());
  ResultPhase& phase = waitForResult(game, *quest);
  tapThroughPages(game, phase, shots);
}

/// How another player of the party leaves it: from its result, from its battle, or by fighting on in the next battle
/// of the chain (request 0) while the player stops.
struct PartyLeave {
  std::string_view name;
  std::int32_t request;
  std::vector<std::int32_t> payload;
};

class LeavingThePartyOnTheWay : public testing::TestWithParam<PartyLeave> {};

TEST_P(LeavingThePartyOnTheWay, LeavesNoSeatInTheRoomTheOthersComeBackTo) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto scene = enterZoneRooms(game);
  server::Server& server = *game.server;
  const std::int32_t other = server.accounts.findOrCreate("another device");
  std::int32_t roomId = 0;
  ASSERT_NO_FATAL_FAILURE(playAQuestWithAnotherPlayer(game, other, "rooms-result-one-left", roomId));

  // The other leaves the party in its own battle or result, as its client does, while the player stays with the rest.
  const PartyLeave& how = GetParam();
  if (how.request == 0) {
    server.rooms.fightOn(other);
  } else {
    const Packet leave =
        how.payload.empty() ? *PacketUtil::create(how.request) : *PacketUtil::createWithInt(how.request, how.payload);
    server::Request request{server, other, leave, {}};
    server.handlerOf(how.request)(request);
  }
  game.tap("confirmation/btn_no");
  const RoomPanel& again = waitForRoom(game, "the room again");
  EXPECT_EQ(again.currentInfo()->roomId, roomId);
  const std::int32_t gone = server::publicIdOf(other);
  for (const auto& seat : again.seats()) EXPECT_NE(seat ? seat->encodedUid() : 0, gone);
  EXPECT_EQ(server.rooms.roomOf(other), nullptr);
  if (how.request != 0) return;

  // The other's chain ends and it stops: it goes back to a room of its own, and the player's room stays as it is.
  const auto channel = make<OpenPeer>();
  server.channels.accept(std::string(server::PushChannels::MATCH), channel);
  const std::string session = server.sessions.open(other).id;
  channel->onReceived(asBytes(session));
  const Ref<MatchingRoomInfo> theirs = server.rooms.reopenAfterQuest(other, {});
  ASSERT_TRUE(theirs);
  EXPECT_NE(theirs->roomId, roomId);
  for (const auto& profile : theirs->memberProfiles)
    EXPECT_NE(profile->encodedUid, UserDataWrapper::data()->encodedUid);
  const server::Rooms::Room* mine = server.rooms.roomOf(UserDataWrapper::data()->uid);
  ASSERT_TRUE(mine);
  EXPECT_EQ(mine->id, roomId);
  EXPECT_EQ(server.rooms.roomOf(other)->id, theirs->roomId);
}

INSTANTIATE_TEST_SUITE_P(Rooms, LeavingThePartyOnTheWay,
                         testing::Values(PartyLeave{"FromItsResult", Requests::GENERAL_LEAVE_MATCHING_ROOM, {1}},
                                         PartyLeave{"FromItsBattle", Requests::QUEST_LEAVE, {}},
                                         PartyLeave{"ByFightingOn", 0, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

/// What another player of the party chooses: after the player stopped first, while its own battle was still on, or
/// just before the player, its client not yet having asked for the party's room.
struct LaterChoice {
  enum Kind { FIGHTS_ON, STOPS_TOO, STOPPED_JUST_BEFORE };
  std::string_view name;
  Kind kind;
};

class StoppingBeforeAnotherPlayerChose : public testing::TestWithParam<LaterChoice> {};

// Found in play: the player stopped at the vote while another player of the party was still in its battle; the other
// was seated at once in the player's room, left it when its chain began and, at the chain's end, had no room to go
// back to; had it stopped too, its own result would have found no room either, while its seat waited in the player's.
TEST_P(StoppingBeforeAnotherPlayerChose, KeepsItsSeatUntilItChoosesAndTakesItOnlyIfItStops) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto scene = enterZoneRooms(game);
  server::Server& server = *game.server;
  const std::int32_t other = server.accounts.findOrCreate("another device");
  std::int32_t roomId = 0;
  ASSERT_NO_FATAL_FAILURE(playAQuestWithAnotherPlayer(game, other, "rooms-result-first-to-stop", roomId));

  // The other's battle, which has no client here, is still on when the player stops, unless its vote is decided (as
  // its result's end leaves the battle).
  const Ref<server::Battle> others = server.battles.latestOf(other);
  ASSERT_TRUE(others && others->isResumable());
  const auto decide = [&] {
    others->markResultFetched();
    others->keepResultOpen(false);
  };
  const LaterChoice::Kind kind = GetParam().kind;
  if (kind == LaterChoice::STOPPED_JUST_BEFORE) decide();
  game.tap("confirmation/btn_no");
  const RoomPanel& again = waitForRoom(game, "the room again");
  ASSERT_EQ(again.currentInfo()->roomId, roomId);
  const std::int32_t otherId = server::publicIdOf(other);
  const auto otherSeated = [&] {
    return std::ranges::any_of(again.seats(), [&](const auto& seat) { return seat && seat->encodedUid() == otherId; });
  };
  const auto channel = make<OpenPeer>();
  server.channels.accept(std::string(server::PushChannels::MATCH), channel);
  channel->onReceived(asBytes(server.sessions.open(other).id));
  if (kind == LaterChoice::STOPPED_JUST_BEFORE) {
    // Seated with the player at once; its own request for the room, a moment later, finds it there.
    game.waitUntil("the other in the player's room", otherSeated);
    const Ref<MatchingRoomInfo> theirs = server.rooms.reopenAfterQuest(other, {});
    ASSERT_TRUE(theirs);
    EXPECT_EQ(theirs->roomId, roomId);
    return;
  }
  // Nobody takes the other's seat while it may still come: neither it nor one of the cast sits there.
  game.wait(12);
  EXPECT_FALSE(otherSeated());
  EXPECT_EQ(seated(again), RoomPanel::SEATS - 1);
  EXPECT_EQ(server.rooms.roomOf(other), nullptr);
  if (kind == LaterChoice::FIGHTS_ON) {
    // The other fights on, its client leaving the room as the chain begins; the cast takes the seat it leaves.
    server.rooms.fightOn(other);
    const Packet leavePacket = *PacketUtil::createWithInt(Requests::GENERAL_LEAVE_MATCHING_ROOM, {0});
    server::Request leave{server, other, leavePacket, {}};
    server.handlerOf(Requests::GENERAL_LEAVE_MATCHING_ROOM)(leave);
    game.waitUntil("the seat taken by the cast", [&] { return seated(again) == RoomPanel::SEATS; });
    EXPECT_FALSE(otherSeated());
    // At the chain's end the other goes back to a room of its own.
    const Ref<MatchingRoomInfo> theirs = server.rooms.reopenAfterQuest(other, {});
    ASSERT_TRUE(theirs);
    EXPECT_NE(theirs->roomId, roomId);
    ASSERT_TRUE(server.rooms.roomOf(other));
    EXPECT_EQ(server.rooms.roomOf(other)->id, theirs->roomId);
  } else {
    // The other stops too, and its client asks for the party's room, which is the player's.
    decide();
    const Ref<MatchingRoomInfo> theirs = server.rooms.reopenAfterQuest(other, {});
    ASSERT_TRUE(theirs);
    EXPECT_EQ(theirs->roomId, roomId);
    game.waitUntil("the other in the player's room", otherSeated);
    EXPECT_EQ(seated(again), RoomPanel::SEATS);
  }
  const server::Rooms::Room* mine = server.rooms.roomOf(UserDataWrapper::data()->uid);
  ASSERT_TRUE(mine);
  EXPECT_EQ(mine->id, roomId);
}

INSTANTIATE_TEST_SUITE_P(Rooms, StoppingBeforeAnotherPlayerChose,
                         testing::Values(LaterChoice{"ThenItFightsOn", LaterChoice::FIGHTS_ON},
                                         LaterChoice{"ThenItStopsToo", LaterChoice::STOPS_TOO},
                                         LaterChoice{"JustAfterItStopped", LaterChoice::STOPPED_JUST_BEFORE}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Rooms, AnUnlistedRoomWaitsForThoseGivenItsNumberThenFightsAndTalksAsOneParty) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto scene = enterZoneRooms(game);
  server::Server& server = *game.server;
  const RoomPanel& room = makeOwnRoom(game, "btn_no", "the unlisted room");
  ASSERT_EQ(room.currentInfo()->roomType, VyxConstants::TYPE_ROOM_PRIVATE);
  const std::int32_t roomId = room.currentInfo()->roomId;
  // A friend takes a while to type the number in; nobody else may take the seats meanwhile.
  game.wait(30);
  EXPECT_EQ(seated(room), 1);
  EXPECT_EQ(server.rooms.find(roomId)->members.size(), 1);

  const std::int32_t friendUid = server.accounts.findOrCreate("a friend's device");
  ASSERT_TRUE(server.rooms.enter(friendUid, roomId));
  // Found in play: the cast took the two free seats within seconds of the first friend, and a second friend who typed
  // the number in a little later found the room full. The seats wait while the players in the room are not ready.
  game.wait(20);
  EXPECT_EQ(seated(room), 2);
  const std::int32_t lateUid = server.accounts.findOrCreate("another friend's device");
  ASSERT_TRUE(server.rooms.enter(lateUid, roomId));
  game.waitUntil("three players", [&] { return seated(room) == 3; });
  // Found in play: a game killed in the room came back at home, and its seat stayed in the others' room for good.
  const Packet loginPacket = *PacketUtil::create(Requests::GENERAL_INIT_AT_LOGIN);
  server::Request login{server, lateUid, loginPacket, {}};
  server.handlerOf(Requests::GENERAL_INIT_AT_LOGIN)(login);
  game.waitUntil("the seat given up", [&] { return seated(room) == 2; });
  ASSERT_TRUE(server.rooms.enter(lateUid, roomId));
  game.waitUntil("three players again", [&] { return seated(room) == 3; });

  // Once all three are ready the cast takes the last seat, and the room starts.
  server.rooms.setReady(friendUid, true);
  server.rooms.setReady(lateUid, true);
  game.wait(1);
  game.tap("MatchingScene/btn_ready");
  game.waitUntil("a party of four", [&] { return seated(room) == RoomPanel::SEATS; });
  // The battle's party is the room's: the friends stand in it as well as the cast that came.
  std::vector<std::int32_t> members;
  for (const auto& seat : room.seats()) members.push_back(seat->encodedUid());
  game.waitFor("QuestScene");
  const Ref<server::Battle> battle = server.battles.latestOf(UserDataWrapper::data()->uid);
  ASSERT_TRUE(battle);
  std::vector<std::int32_t> players;
  for (const auto& player : battle->setup()->players) players.push_back(player->encodedUid);
  EXPECT_THAT(players, UnorderedElementsAreArray(members));
  std::int32_t friendIndex = -1;
  for (const auto& player : battle->setup()->players) {
    if (player->encodedUid == server::publicIdOf(friendUid)) friendIndex = player->index;
  }
  ASSERT_GE(friendIndex, 0);

  // The friend fights a battle of its own, where the player is seated; a stamp that the friend sends there shows in
  // the player's battle over the friend's panel, and nowhere else.
  const Ref<QuestScene> quest = game.find("QuestScene").as<QuestScene>();
  const Ref<server::Battle> friends = server.battles.latestOf(friendUid);
  ASSERT_TRUE(friends && friends != battle);
  EXPECT_GE(friends->seatOfPartyMember(UserDataWrapper::data()->uid), 0);
  game.waitUntil("the battle's start", [&] { return quest->isBattleStarted(); });
  ASSERT_TRUE(quest->getEmotionTargetSprite(friendIndex));
  ASSERT_FALSE(game.find("stamp3"));
  server::BattleLink friendsLink;
  friends->receive(friendsLink, *PacketUtil::createWithInt(P::QUEST_C_EMOTION, 3));
  game.waitUntil("the friend's stamp", [&] {
    const Ref<DisplayObject> stamp = game.find("stamp3");
    return stamp && stamp->stage() && stamp->alpha() > 0.5;
  });
  game.shot("rooms-battle-friends-stamp");
  // Placed where the friend's panel is: some frame of the stamp stands on the panel's origin, none on the player's.
  const auto standsOn = [&](std::int32_t index) {
    const Point origin = DisplayTreeUtil::getCoordGlobal(*quest->getEmotionTargetSprite(index));
    for (DisplayObject* frame = game.find("stamp3").get(); frame; frame = frame->parent()) {
      const Point at = frame->localToGlobal();
      if (std::abs(at.x - origin.x) < 1 && std::abs(at.y - origin.y) < 1) return true;
    }
    return false;
  };
  EXPECT_TRUE(standsOn(friendIndex));
  EXPECT_FALSE(standsOn(quest->getMyPlayerIndex()));

  // Over the results the party still talks: the friend's line reaches the player's result, over the friend's panel.
  for (int second = 0; second < 400 && !battle->isOver(); ++second) game.wait(1);
  ASSERT_TRUE(battle->isOver());
  ResultPhase& phase = waitForResult(game, *quest);
  game.wait(2);
  const Ref<ResultPlayerUI> panel = phase.getPlayerPanel(friendIndex);
  ASSERT_TRUE(panel);
  server.rooms.chat(friendUid, "well played");
  game.waitUntil("the friend's line", [&] { return panel->isBalloonOpen(); });

  // So does a stamp that the friend sends while the player's result is open: over the friend's panel there. (The
  // friend's own battle, which has no client here, never comes to its result; the stand-in passes a stamp on to the
  // party alike from a battle or from its result.)
  ASSERT_FALSE(game.find("stamp1"));
  friends->receive(friendsLink, *PacketUtil::createWithInt(P::QUEST_C_EMOTION, 1));
  game.waitUntil("the friend's stamp on the result", [&] {
    const Ref<DisplayObject> stamp = game.find("stamp1");
    return stamp && stamp->stage() && stamp->alpha() > 0.5;
  });
  game.shot("rooms-result-friends-stamp");
  const Rect stampShown = game.find("stamp1")->getBounds(nullptr);
  EXPECT_FALSE(quest->getEmotionTargetSprite(friendIndex)->getBounds(nullptr).intersection(stampShown).isEmpty());
  EXPECT_TRUE(
      quest->getEmotionTargetSprite(quest->getMyPlayerIndex())->getBounds(nullptr).intersection(stampShown).isEmpty());
}

// Found in play: a friend of an unlisted room fought on at the vote while the player stopped, and the player, alone
// in the room with the cast, was ready and waited for good: the cast waited for a second player as before the room's
// first quest, whose friends had come long since.
TEST(Rooms, AnUnlistedRoomThatAFriendLeftAfterItsQuestFillsOnceThePlayerIsReady) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto scene = enterZoneRooms(game);
  server::Server& server = *game.server;
  const RoomPanel& room = makeOwnRoom(game, "btn_no", "the unlisted room");
  const std::int32_t roomId = room.currentInfo()->roomId;
  const std::int32_t friendUid = server.accounts.findOrCreate("a friend's device");
  ASSERT_TRUE(server.rooms.enter(friendUid, roomId));
  server.rooms.setReady(friendUid, true);
  game.wait(1);
  game.tap("MatchingScene/btn_ready");
  game.waitFor("QuestScene");
  const Ref<QuestScene> quest = game.find("QuestScene").as<QuestScene>();
  const Ref<server::Battle> battle = server.battles.latestOf(UserDataWrapper::data()->uid);
  for (int second = 0; second < 400 && !battle->isOver(); ++second) game.wait(1);
  ASSERT_TRUE(battle->isOver());
  ResultPhase& phase = waitForResult(game, *quest);
  tapThroughPages(game, phase, "rooms-unlisted-result");
  server.rooms.fightOn(friendUid);
  game.tap("confirmation/btn_no");
  const RoomPanel& again = waitForRoom(game, "the room again");
  ASSERT_EQ(again.currentInfo()->roomId, roomId);
  game.waitUntil("the cast ready", [&] {
    const auto& statuses = again.currentInfo()->memberStatuses;
    int ready = 0;
    for (int i = 1; i < statuses.size(); ++i) ready += statuses[i] == VyxConstants::STATE_MEMBER_READY;
    return ready == seated(again) - 1;
  });
  ASSERT_LT(seated(again), RoomPanel::SEATS);
  game.tap("MatchingScene/btn_ready");
  game.waitUntil("a party of four", [&] { return seated(again) == RoomPanel::SEATS; });
  game.waitFor("QuestScene");
}

// Found in play: a friend given the number of a room that lends its deck found it full a few seconds after the guest
// it was given to with: the cast came in as soon as the first guest had.
TEST(Rooms, ARoomThatLendsItsDeckWaitsForThoseGivenItsNumberUntilItsPlayersAreReady) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto scene = enterZoneRooms(game);
  server::Server& server = *game.server;
  const RoomPanel& room = makeOwnRoom(game, "btn_rental", "the room that lends its deck");
  ASSERT_EQ(room.currentInfo()->roomType, VyxConstants::TYPE_ROOM_RENTAL);
  const std::int32_t roomId = room.currentInfo()->roomId;
  const std::int32_t guest = server.accounts.findOrCreate("a guest's device");
  ASSERT_TRUE(server.rooms.enterAsGuest(guest, roomId, "Guest1"));
  game.wait(20);
  EXPECT_EQ(seated(room), 2);
  const std::int32_t friendUid = server.accounts.findOrCreate("a friend's device");
  ASSERT_TRUE(server.rooms.enter(friendUid, roomId));
  game.waitUntil("three players", [&] { return seated(room) == 3; });
  // Once all are ready the cast takes the last seat.
  server.rooms.setReady(guest, true);
  server.rooms.setReady(friendUid, true);
  game.wait(1);
  game.tap("MatchingScene/btn_ready");
  game.waitUntil("a party of four", [&] { return seated(room) == RoomPanel::SEATS; });
  game.waitFor("QuestScene");

  // The guest and the friend leave the party after the quest; the player, back in the room with the cast, fills it
  // again once ready, though no guest is left in it.
  const Ref<QuestScene> quest = game.find("QuestScene").as<QuestScene>();
  const Ref<server::Battle> battle = server.battles.latestOf(UserDataWrapper::data()->uid);
  for (int second = 0; second < 400 && !battle->isOver(); ++second) game.wait(1);
  ASSERT_TRUE(battle->isOver());
  ResultPhase& phase = waitForResult(game, *quest);
  tapThroughPages(game, phase, "rooms-lent-result");
  server.rooms.leaveParty(guest);
  server.rooms.leaveParty(friendUid);
  game.tap("confirmation/btn_no");
  const RoomPanel& again = waitForRoom(game, "the room again");
  ASSERT_EQ(again.currentInfo()->roomId, roomId);
  ASSERT_LT(seated(again), RoomPanel::SEATS);
  game.wait(10);
  game.tap("MatchingScene/btn_ready");
  game.waitUntil("a party of four again", [&] { return seated(again) == RoomPanel::SEATS; });
}

TEST(Rooms, AGuestComesIntoARentalRoomByItsNumberAndPlaysWithTheDeckItsLeaderLends) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  game.waitFor("TitleScene");
  // One of the cast keeps a room for guests in the first zone.
  server::Rooms& rooms = game.server->rooms;
  const std::int32_t leader = game.server->cast.members().front();
  rooms.setArea(leader, {0, 0, 1});
  const std::int32_t roomId = rooms.create(leader, VyxConstants::TYPE_ROOM_RENTAL, 0).id;
  const Ref<UserProfileData> lender = server::profileOf(*game.server, leader, leader);
  // The guest's own deck of the lent job stands at another rank than the lender's, a point short of the next.
  const std::int32_t guestUid = game.server->accounts.all().at(0);
  {
    const auto own = server::loadPlayer(*game.server, guestUid);
    const Ref<JobData> deck = own->jobDecks[lender->job];
    deck->jobRank = server::loadPlayer(*game.server, leader)->jobDecks[lender->job]->jobRank + 2;
    deck->rankPoint = game.server->staticArea.masterData().record<GameDef>()->playerRank->points[deck->jobRank] - 1;
    game.server->accounts.save(guestUid, own);
  }
  const std::int32_t ownRank = server::loadPlayer(*game.server, guestUid)->jobDecks[lender->job]->jobRank;

  game.tap("TitleScene/btn_trial");
  game.tap("number");
  game.type(std::to_string(roomId));
  game.tap("btn0");
  const RoomPanel& room = waitForRoom(game, "the rental room");
  EXPECT_TRUE(UserDataWrapper::wrapper().isRentalMode());
  EXPECT_EQ(room.currentInfo()->roomId, roomId);
  EXPECT_EQ(room.seats()[0]->encodedUid(), UserDataWrapper::data()->encodedUid);
  EXPECT_EQ(room.seats()[1]->encodedUid(), lender->encodedUid);
  // The lent deck is the leader's: the guest's seat shows it, and offers no deck editing of its own.
  EXPECT_EQ(room.seats()[0]->profile->deckBookIds, lender->deckBookIds);
  EXPECT_EQ(room.seats()[0]->profile->playerName, DataStorage::getLocalData()->playerName);
  EXPECT_FALSE(dynamic_cast<const MyPlayerSprite*>(room.playerSprites()[0].get()));
  game.shot("rooms-rental");
  game.tap("MatchingScene/player0/btn_check");
  game.waitFor("MatchingMemberDeckDialog/btn_close");
  settle(game);
  EXPECT_EQ(Engine::getSceneFromStack<MatchingMemberDeckDialog>()->profile()->deckLevel, lender->deckLevel);
  game.shot("rooms-rental-deck");
  const Ref<RentalData> lent = UserDataWrapper::data()->rentalData;
  ASSERT_TRUE(lent && lent->jobData);
  EXPECT_EQ(lent->jobData->job, lender->job);
  EXPECT_GT(lent->bookList.size(), 0);
  game.tap("MatchingMemberDeckDialog/btn_close");
  game.waitUntilGone("MatchingMemberDeckDialog");

  // Once the guest is ready the cast fills the room, and the guest fights with the lent deck under its own name.
  rooms.setReady(leader, true);
  game.tap("MatchingScene/btn_ready");
  game.waitUntil("a party of four", [&] { return seated(room) == RoomPanel::SEATS; });
  game.waitFor("QuestScene");
  const Ref<server::Battle> battle = game.server->battles.latestOf(UserDataWrapper::data()->uid);
  const Ref<BattlePlayerInfo> seat = battle->setup()->players[battle->humanIndex()];
  std::vector<std::int32_t> lentBooks;
  for (const std::int32_t id : lender->deckBookIds) {
    if (id != 0) lentBooks.push_back(id);
  }
  EXPECT_EQ(seat->skillBookIds, IntList(lentBooks));
  EXPECT_EQ(seat->playerName, DataStorage::getLocalData()->playerName);

  // A guest who leaves the zone quest's result is asked so, tells the server of home and then ends at the title.
  const Ref<QuestScene> quest = game.find("QuestScene").as<QuestScene>();
  for (int second = 0; second < 400 && !battle->isOver(); ++second) game.wait(1);
  ASSERT_TRUE(battle->isOver());
  ResultPhase& phase = waitForResult(game, *quest);
  EXPECT_EQ(tapThroughPages(game, phase, "rooms-rental-result"), 1);
  // The rank the result counted on is the guest's own, as the server keeps it: the points went to the guest's deck of
  // the lent job, and the lent books, the lender's, gained nothing on the guest's side.
  const auto kept = server::loadPlayer(*game.server, guestUid);
  EXPECT_EQ(UserDataWrapper::wrapper().getCurrentDeckIndex(), lender->job);
  EXPECT_EQ(UserDataWrapper::jobPart().getRank(lender->job), kept->jobDecks[lender->job]->jobRank);
  EXPECT_EQ(UserDataWrapper::wrapper().getJobDeck(lender->job)->rankPoint, kept->jobDecks[lender->job]->rankPoint);
  EXPECT_EQ(kept->jobDecks[lender->job]->jobRank, ownRank + 1);
  const int homes = game.server.count(Requests::GENERAL_ENTER_HOME);
  game.tapText("Leave the party");
  game.waitForText(GameSetting::getUIText("%result.info.leavecheck.logout"));
  EXPECT_FALSE(game.sees(GameSetting::getUIText("%result.info.leavecheck.quest")));
  game.tap("MessageDialog/btn0");
  game.waitFor("TitleScene");
  EXPECT_EQ(game.server.count(Requests::GENERAL_ENTER_HOME), homes + 1);

  // Logged in again, the player is itself: a chapter of one fights with its own deck under its own name.
  logInAtHome(game);
  goToTheWorld(game);
  game.tap("WorldScene/btn_story");
  game.waitFor("MatchingScene/btn_makeParty");
  settle(game);
  game.tap("MatchingScene/btn_makeParty");
  game.waitUntil("the chapter", [&game] { return game.find("QuestScene") || game.find("TalkScene/btn_skip"); });
  if (game.find("TalkScene/btn_skip")) {
    game.wait(2);
    game.tap("TalkScene/btn_skip");
    game.tapText("Confirm");
  }
  game.waitFor("QuestScene");
  const Ref<server::Battle> chapter = game.server->battles.latestOf(guestUid);
  ASSERT_NE(chapter, battle);
  const Ref<BattlePlayerInfo> self = chapter->setup()->players[chapter->humanIndex()];
  EXPECT_EQ(self->playerName, server::loadPlayer(*game.server, guestUid)->playerName);
  EXPECT_NE(self->playerName, seat->playerName);
  EXPECT_NE(self->skillBookIds, IntList(lentBooks));
  EXPECT_FALSE(chapter->playsLentDeck());
}

// Found in play: a guest whose game was killed in its battle came back to it through the guest entry, whose login
// ended its visit; at its result it stopped with the party and went to the world map, the party's room gone for it.
TEST(Rooms, AGuestKilledInItsBattleComesBackToItAndThenToItsPartysRoom) {
  Game game;
  game.waitFor("TitleScene");
  server::Rooms& rooms = game.server->rooms;
  const std::int32_t leader = game.server->cast.members().front();
  rooms.setArea(leader, {0, 0, 1});
  const std::int32_t roomId = rooms.create(leader, VyxConstants::TYPE_ROOM_RENTAL, 0).id;
  const auto enterAsGuest = [&] {
    game.tap("TitleScene/btn_trial");
    game.tap("number");
    game.type(std::to_string(roomId));
    game.tap("btn0");
  };
  enterAsGuest();
  const RoomPanel& room = waitForRoom(game, "the rental room");
  rooms.setReady(leader, true);
  game.tap("MatchingScene/btn_ready");
  game.waitUntil("a party of four", [&] { return seated(room) == RoomPanel::SEATS; });
  game.waitFor("QuestScene");
  const std::int32_t guest = UserDataWrapper::data()->uid;
  const Ref<server::Battle> battle = game.server->battles.latestOf(guest);
  Ref<QuestScene> quest = game.find("QuestScene").as<QuestScene>();
  game.waitUntil("the cards", [&] { return quest->isInQuizChoicePhase(); });

  Engine::recoverScene();
  quest = nullptr;
  game.waitFor("TitleScene");
  enterAsGuest();
  game.waitUntil("the resumed battle", [&] {
    quest = game.find("QuestScene").as<QuestScene>();
    return quest && quest->getResumeState() == QuestScene::RESUME_RESUMED;
  });
  ASSERT_EQ(game.server->battles.latestOf(guest), battle);
  for (int second = 0; second < 400 && !battle->isOver(); ++second) game.wait(1);
  ASSERT_TRUE(battle->isOver());
  ResultPhase& phase = waitForResult(game, *quest);
  // Its model is the guest device's own after the login, so the rank shown is of no job of its own: the pages are
  // tapped through without reading them.
  for (int tap = 0; tap < 60 && !phase.isFreeScroll(); ++tap) {
    game.wait(0.5);
    if (game.find("RankupSkit/quad")) {
      game.tap("RankupSkit/quad");
    } else {
      game.tap(Point(320, 600));
    }
  }
  game.tap("confirmation/btn_no");
  const RoomPanel& again = waitForRoom(game, "the party's room");
  EXPECT_EQ(again.currentInfo()->roomId, roomId);
}

TEST(Rooms, AGuestOnADeviceThatNeverPlayedFightsWithTheLentDeckAndSeesItsResult) {
  Game game;
  game.waitFor("TitleScene");
  server::Rooms& rooms = game.server->rooms;
  const std::int32_t leader = game.server->cast.members().front();
  rooms.setArea(leader, {0, 0, 1});
  const std::int32_t roomId = rooms.create(leader, VyxConstants::TYPE_ROOM_RENTAL, 0).id;
  const std::int32_t job = server::profileOf(*game.server, leader, leader)->job;

  game.tap("TitleScene/btn_trial");
  game.tap("number");
  game.type(std::to_string(roomId));
  game.tap("btn0");
  const RoomPanel& room = waitForRoom(game, "the rental room");
  // A device that has not begun the opening yet has no decks of its own; the rank of its job is counted on one.
  ASSERT_TRUE(UserDataWrapper::wrapper().getJobDeck(job));
  rooms.setReady(leader, true);
  game.tap("MatchingScene/btn_ready");
  game.waitUntil("a party of four", [&] { return seated(room) == RoomPanel::SEATS; });
  game.waitFor("QuestScene");
  const std::int32_t guest = UserDataWrapper::data()->uid;
  const Ref<server::Battle> battle = game.server->battles.latestOf(guest);
  const Ref<QuestScene> quest = game.find("QuestScene").as<QuestScene>();
  for (int second = 0; second < 400 && !battle->isOver(); ++second) game.wait(1);
  ASSERT_TRUE(battle->isOver());
  ResultPhase& phase = waitForResult(game, *quest);
  EXPECT_EQ(tapThroughPages(game, phase, "rooms-rental-new-device"), 1);
  EXPECT_EQ(UserDataWrapper::wrapper().getJobDeck(job)->rankPoint,
            server::loadPlayer(*game.server, guest)->jobDecks[job]->rankPoint);
  game.tapText("Leave the party");
  game.tap("MessageDialog/btn0");
  game.waitFor("TitleScene");
}

TEST(Rooms, AGuestIsToldEachTimeTheRentalRoomsLeaderIsGoneUnderTheNameAsTyped) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  game.waitFor("TitleScene");
  server::Rooms& rooms = game.server->rooms;
  const std::int32_t leader = game.server->cast.members().front();
  rooms.setArea(leader, {0, 0, 1});
  const std::int32_t roomId = rooms.create(leader, VyxConstants::TYPE_ROOM_RENTAL, 0).id;
  game.server->scheduler.enabled = false;
  // While `absent`, the room's detail names a leader who is not among its members, with markup in the name.
  bool absent = false;
  game.server.rewrite(Requests::GENERAL_DETAIL_MATCHING_ROOM, [&absent](server::Answer& answer) {
    const auto info = answer.value.getOr(1).as<MatchingRoomInfo>();
    if (!absent || !info) return;
    info->leaderEncodedUid = 987'654'321;
    info->leaderName = "@[ff0000]Ann";
  });
  game.tap("TitleScene/btn_trial");
  game.tap("number");
  game.type(std::to_string(roomId));
  game.tap("btn0");
  waitForRoom(game, "the rental room");
  const auto nextPoll = [&game] {
    const int polls = game.server.count(Requests::GENERAL_DETAIL_MATCHING_ROOM);
    game.waitUntil("a poll", [&] { return game.server.count(Requests::GENERAL_DETAIL_MATCHING_ROOM) > polls; });
    settle(game);
  };
  EXPECT_FALSE(game.sees("is not in the room"));

  const std::string caution = "The leader @ [ff0000]Ann is not in the room.";
  absent = true;
  game.waitForText(caution);
  game.tap("MessageDialog/btn0");
  // Told once: the polls that still find no leader say nothing more.
  nextPoll();
  nextPoll();
  EXPECT_FALSE(game.sees("is not in the room"));
  // The leader comes back and goes again: the guest is told again.
  absent = false;
  nextPoll();
  absent = true;
  game.waitForText(caution);
  game.tap("MessageDialog/btn0");
  game.waitUntilGone("MessageDialog/btn0");

  // The device starts again and logs in: the visit is over, and the room keeps no seat for the guest.
  const std::int32_t guest = UserDataWrapper::data()->uid;
  ASSERT_TRUE(rooms.roomOf(guest));
  const Packet loginPacket = *PacketUtil::create(Requests::GENERAL_INIT_AT_LOGIN);
  server::Request login{*game.server, guest, loginPacket, {}};
  game.server->handlerOf(Requests::GENERAL_INIT_AT_LOGIN)(login);
  EXPECT_FALSE(rooms.roomOf(guest));
  EXPECT_FALSE(rooms.lentDeckOf(guest));
}

/// Makes a listed room, which nobody of the cast comes into while the scheduler is off.
RoomPanel& makeRoom(Game& game, MatchingScene& scene) {
  game.server->scheduler.enabled = false;
  game.tap("MatchingScene/btn_makeParty");
  game.waitFor("MatchingScene/btn_make");
  settle(game);
  game.tap("MatchingScene/btn_make");
  game.waitFor("MatchingScene/btn_ready");
  settle(game);
  return *scene.panel<RoomPanel>();
}

/// Opens the room's chat, ready for a line.
void openRoomChat(Game& game) {
  game.tap("MatchingScene/btn_chat");
  game.waitFor("MatchingScene/btn_remark");
  settle(game);
}

/// Types a line into the room's chat and sends it.
void sayInRoom(Game& game, const std::string& line) {
  game.tap("MatchingScene/message");
  game.type(line);
  game.tap("MatchingScene/btn_remark");
}

TEST(Rooms, ANewPlayersFirstStoryChapterLeadsThroughTheStoryRoomToTheQuest) {
  Game game{savedAt(Progress::PROGRESS_FIRST_STORY)};
  game.waitFor("TitleScene");
  game.tap("TitleScene/quad");
  // The story's room sends no list at this step: its chapter's talk plays at once.
  game.waitFor("TalkScene/btn_skip");
  EXPECT_EQ(game.server.count(Requests::GENERAL_LIST_STORY_MATCHING_ROOM), 0);
  EXPECT_THAT(game.server.requests(Requests::QUEST_SET_CURRENT_ZONE).back().packet->payloadInt, ElementsAre(1, 1, 11));
  game.wait(2);
  game.tap("TalkScene/btn_skip");
  game.tapText("Confirm");
  // A chapter of one player starts alone, without a room.
  game.waitFor("QuestScene");
  EXPECT_EQ(game.server.count(Requests::GENERAL_FORCE_START_SOLO_QUEST), 1);
  EXPECT_EQ(game.server.count(Requests::GENERAL_CREATE_MATCHING_ROOM), 0);
}

TEST(Rooms, TheStoryRoomsOfferTheOpenChapterAndListEveryChapterOnItsOwnPage) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  game.waitFor("TitleScene");
  logInAtHome(game);
  goToTheWorld(game);
  game.tap("WorldScene/btn_story");
  game.waitFor("MatchingScene/btn_storyselect");
  settle(game);
  game.shot("rooms-story");
  const auto scene = Engine::getSceneFromStack<MatchingScene>();
  EXPECT_THAT(game.server.requests(Requests::GENERAL_LIST_STORY_MATCHING_ROOM).back().packet->payloadInt,
              ElementsAre(1));
  // The open chapter is the choice: beginning it is offered, joining is not.
  EXPECT_TRUE(game.find("MatchingScene/btn_makeParty"));
  EXPECT_FALSE(game.find("MatchingScene/btn_join"));

  game.tap("MatchingScene/btn_storyselect");
  game.waitUntil("the chapters", [&] { return scene->displayPanel() == scene->panel<StoryListPanel>(); });
  settle(game);
  game.shot("rooms-story-chapters");
  ASSERT_EQ(static_cast<int>(scene->panel<StoryListPanel>()->banners().size()),
            scene->areaData->getChallengeableStoryNum());
  game.tap("MatchingScene/BG");
  game.waitUntil("the story's rooms", [&] { return scene->displayPanel() == scene->panel<StoryPanel>(); });
  EXPECT_EQ(scene->areaData->getCurrentStoryIndex(), 0);
}

TEST(Rooms, AChapterAboveThePlayersRankIsLockedAndOffersOnlyToJoinAListedRoom) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  game.waitFor("TitleScene");
  game.server->scheduler.enabled = false;
  game.server->on(Requests::QUEST_GET_CHALLENGEABLE_STORY, [] { return Value::array({Value::ofInts({1, 11, 5})}); });
  logInAtHome(game);
  goToTheWorld(game);
  game.tap("WorldScene/btn_story");
  game.waitFor("MatchingScene/btn_storyselect");
  settle(game);
  const auto banner = game.find("MatchingScene/StoryBanner");
  ASSERT_TRUE(banner);
  EXPECT_FALSE(DisplayTreeUtil::get(*banner, "BG")->touchable());
  EXPECT_TRUE(DisplayTreeUtil::get(*banner, "lock")->visible());
  EXPECT_THAT(DisplayTreeUtil::get<ColorTextField>(*banner, "rank")->text(), testing::HasSubstr("5"));
  EXPECT_FALSE(DisplayTreeUtil::get(*banner, "new")->visible());
  EXPECT_FALSE(game.find("MatchingScene/btn_makeParty"));
  const auto join = game.find("MatchingScene/btn_join").as<ContainerButton>();
  ASSERT_TRUE(join);
  EXPECT_FALSE(join->enabled());
}

TEST(Rooms, AListedStoryRoomIsJoinedInItsOwnChapterAndLeavesTheChosenOneAsItWas) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  game.waitFor("TitleScene");
  // One of the cast waits for a party in the first chapter of the first story.
  server::Rooms& rooms = game.server->rooms;
  const std::int32_t leader = game.server->cast.members().front();
  rooms.setArea(leader, {1, 1, 11});
  const std::int32_t roomId = rooms.create(leader, VyxConstants::TYPE_ROOM_PUBLIC, 0).id;
  game.server->scheduler.enabled = false;
  // The player has cleared that chapter, so the next one is the chapter chosen.
  const auto player = game.account();
  Bytes& flags = player->playableZones.edit();
  if (flags.size() <= 11) flags.resize(12);
  flags[11] |= UserData::ZONE_CLEARED_MASK | UserData::ZONE_PLAYED_MASK;
  game.server->accounts.save(player->uid, player);
  logInAtHome(game);
  goToTheWorld(game);
  game.tap("WorldScene/btn_story");
  game.waitFor("MatchingScene/btn_storyselect");
  settle(game);
  const auto scene = Engine::getSceneFromStack<MatchingScene>();
  StoryPanel& page = *scene->panel<StoryPanel>();
  const MatchingAreaData::StoryEntry chosen{2, 12, 0};
  ASSERT_EQ(scene->areaData->currentChallengeableStoryParam(), chosen);
  game.waitUntil("the listed room", [&] { return page.rooms().contains(roomId); });
  game.tapText(server::profileOf(*game.server, leader, leader)->playerName);
  game.waitFor("MatchingScene/btn_join");
  const int zoneRequests = game.server.count(Requests::QUEST_SET_CURRENT_ZONE);
  // A second tap while the first one's request is out joins no second time.
  const auto join = game.waitFor("MatchingScene/btn_join");
  game.server.inject(Requests::QUEST_SET_CURRENT_ZONE, Fault::delay(1000));
  game.tap(*join);
  game.wait(0.5);
  game.tap(*join);
  const RoomPanel& room = waitForRoom(game, "the story room");
  settle(game);
  EXPECT_EQ(room.currentInfo()->roomId, roomId);
  EXPECT_EQ(game.server.count(Requests::QUEST_SET_CURRENT_ZONE), zoneRequests + 1);
  EXPECT_THAT(game.server.requests(Requests::QUEST_SET_CURRENT_ZONE).back().packet->payloadInt, ElementsAre(1, 1, 11));
  EXPECT_EQ(game.server.count(Requests::GENERAL_ENTER_MATCHING_ROOM), 1);
  EXPECT_EQ(scene->areaData->currentChallengeableStoryParam(), chosen);
}

/// Asks by its number for the first room the cast has listed, up to the confirmation that names its leader.
Ref<MatchingRoomInfo> askForTheFirstListedRoomByNumber(Game& game, MatchingScene& scene) {
  game.waitUntil("the cast's rooms", [&] { return !scene.panel<ZonePanel>()->rooms().empty(); });
  const Ref<MatchingRoomInfo> listed = scene.panel<ZonePanel>()->rooms().begin()->second;
  game.tap("MatchingScene/btn_enterNum");
  game.waitFor("EnterRoomNumberDialog/number");
  settle(game);
  game.tap("EnterRoomNumberDialog/number");
  game.type(std::to_string(listed->roomId));
  game.tap("EnterRoomNumberDialog/btn0");
  game.waitForText(listed->leaderName);
  settle(game);
  return listed;
}

TEST(Rooms, ARoomNamedByItsNumberIsConfirmedJoinedAndOpened) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto scene = enterZoneRooms(game);
  const Ref<MatchingRoomInfo> listed = askForTheFirstListedRoomByNumber(game, *scene);
  game.shot("rooms-join-confirm");
  EXPECT_THAT(game.server.requests(Requests::GENERAL_GET_MATCHING_ROOM_GLOBAL).back().packet->payloadInt,
              ElementsAre(0, -listed->roomId));
  game.tap("EnterRoomConfirmDialog/btn0");

  // The new rooms open in that room, with the player in the first seat and the leader among the others.
  game.waitUntil("the room", [&] {
    const auto rooms = Engine::getSceneFromStack<MatchingScene>();
    const RoomPanel* room = rooms && rooms != scene ? rooms->panel<RoomPanel>() : nullptr;
    return room && room->currentInfo();
  });
  settle(game);
  const RoomPanel& room = *Engine::getSceneFromStack<MatchingScene>()->panel<RoomPanel>();
  EXPECT_EQ(room.currentInfo()->roomId, listed->roomId);
  EXPECT_EQ(room.seats()[0]->encodedUid(), UserDataWrapper::data()->encodedUid);
  EXPECT_EQ(room.seats()[1]->encodedUid(), listed->leaderEncodedUid);
  EXPECT_EQ(game.server.count(Requests::GENERAL_ENTER_MATCHING_ROOM), 0);
  game.shot("rooms-joined");
}

TEST(Rooms, TheNumberDialogListsThePartiesOfPlayersMetAndOffersOne) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto scene = enterZoneRooms(game);
  game.waitUntil("the cast's rooms", [&] { return !scene->panel<ZonePanel>()->rooms().empty(); });
  // The player has fought beside the leaders of the cast's rooms.
  std::vector<std::int32_t> leaders;
  for (const auto* room : game.server->rooms.recruiting()) leaders.push_back(room->members.front().uid);
  server::recordParty(*game.server, game.account()->uid, leaders, TimeZoneUtil::epochMillisToOffsetSecs());
  game.tap("MatchingScene/btn_enterNum");
  game.waitFor("EnterRoomNumberDialog/number");
  settle(game);
  game.shot("rooms-number");
  // The first tab shows as many parties as its badge counts, in the list's own view, and a tap on one asks to join.
  const auto list = game.find("EnterRoomNumberDialog/list").as<ScrollContainer>();
  const int rows = list->viewPort().numChildren();
  ASSERT_GT(rows, 0);
  EXPECT_TRUE(game.find("EnterRoomNumberDialog/btn_recent/notice")->visible());
  EXPECT_EQ(game.find("EnterRoomNumberDialog/btn_recent/num").as<ColorTextField>()->text(), std::to_string(rows));
  game.tap(*DisplayTreeUtil::get(*list->viewPort().getChildAt(0), "mat"));
  game.waitFor("EnterRoomConfirmDialog/btn0");
}

TEST(Rooms, TheJoinConfirmationSeatsTheLeaderFirstAndItsCancelSendsNothing) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto scene = enterZoneRooms(game);
  const auto base = server::profileOf(*game.server, UserDataWrapper::data()->uid, UserDataWrapper::data()->uid);
  const auto member = [&base](std::int32_t uid, std::int32_t level) {
    auto profile = make<UserProfileData>(*base);
    profile->encodedUid = uid;
    profile->deckLevel = level;
    return profile;
  };
  // The leader is listed last, after a member and an empty place; then a party whose leader has no profile.
  std::vector<Ref<UserProfileData>> members;
  game.server->on(Requests::GENERAL_GET_MATCHING_ROOM_GLOBAL, [&members] {
    auto info = make<MatchingRoomInfo>();
    info->roomId = 77;
    info->zoneId = 1;
    info->leaderEncodedUid = 900;
    info->leaderName = "Lead";
    info->memberProfiles = RecordList<UserProfileData>(members);
    return Value::array({Value::ofInts({0}), Value(info)});
  });
  game.tap("MatchingScene/btn_enterNum");
  game.waitFor("EnterRoomNumberDialog/number");
  settle(game);
  game.tap("EnterRoomNumberDialog/number");
  game.type("77");
  struct Case {
    std::vector<Ref<UserProfileData>> members;
    std::vector<std::string> levels;
  };
  for (const Case& c : {Case{{member(901, 22), nullptr, member(900, 11)}, {"11", "22"}},
                        Case{{member(901, 22), member(902, 33)}, {"22", "33"}}}) {
    SCOPED_TRACE(c.levels.front());
    members = c.members;
    game.tap("EnterRoomNumberDialog/btn0");
    game.waitFor("EnterRoomConfirmDialog/btn1");
    settle(game);
    const auto card = game.find("EnterRoomConfirmDialog/party");
    ASSERT_TRUE(card);
    for (std::size_t i = 0; i < 4; ++i) {
      const auto slot = DisplayTreeUtil::get(*card, "player" + std::to_string(i));
      EXPECT_EQ(slot->visible(), i < c.levels.size()) << i;
      if (i < c.levels.size()) {
        EXPECT_EQ(DisplayTreeUtil::get<ColorTextField>(*slot, "level")->text(), c.levels[i]);
      }
    }
    game.tap("EnterRoomConfirmDialog/btn1");
    game.waitUntilGone("EnterRoomConfirmDialog");
    EXPECT_TRUE(game.find("EnterRoomNumberDialog/btn1"));
  }
  EXPECT_EQ(game.server.count(Requests::GENERAL_ENTER_MATCHING_ROOM_GLOBAL), 0);
}

TEST(Rooms, TheNumberDialogTellsEachRefusalAndARoomThatNeverTakesThePlayerThenListsAnew) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto scene = enterZoneRooms(game);
  game.waitUntil("the cast's rooms", [&] { return !scene->panel<ZonePanel>()->rooms().empty(); });
  const std::int32_t roomId = scene->panel<ZonePanel>()->rooms().begin()->first;
  game.tap("MatchingScene/btn_enterNum");
  game.waitFor("EnterRoomNumberDialog/number");
  settle(game);
  const Ref<EnterRoomNumberDialog> dialog = Engine::getSceneFromStack<EnterRoomNumberDialog>();
  game.tap("EnterRoomNumberDialog/number");
  game.type(std::to_string(roomId));
  const auto listsAfter = [&game](const std::function<void()>& step) {
    const int lists = game.server.count(Requests::GENERAL_LIST_FRIEND_MATCHING_ROOM);
    step();
    game.waitUntil("the lists anew",
                   [&] { return game.server.count(Requests::GENERAL_LIST_FRIEND_MATCHING_ROOM) == lists + 1; });
    settle(game);
  };

  // The search refused: each code shows its own text, or the general one, and the dialog stays as it was.
  std::int32_t refusal = 0;
  const auto find = game.server->handlerOf(Requests::GENERAL_GET_MATCHING_ROOM_GLOBAL);
  game.server->on(Requests::GENERAL_GET_MATCHING_ROOM_GLOBAL, [&refusal, find](server::Request& request) {
    return refusal < 0 ? Value::array({Value::ofInts({refusal})}) : find(request);
  });
  const std::pair<std::int32_t, std::string_view> refusals[] = {{-1, "That room is no longer there."},
                                                                {-2, "That room is full."},
                                                                {INT32_MIN, "That room could not be entered."}};
  for (const auto& [code, text] : refusals) {
    SCOPED_TRACE(code);
    refusal = code;
    const int lists = game.server.count(Requests::GENERAL_LIST_FRIEND_MATCHING_ROOM);
    game.tap("EnterRoomNumberDialog/btn0");
    game.waitForText(text);
    game.tap("MessageDialog/btn0");
    game.waitUntilGone("MessageDialog/btn0");
    EXPECT_FALSE(Engine::getSceneFromStack<EnterRoomConfirmDialog>());
    EXPECT_EQ(game.server.count(Requests::GENERAL_LIST_FRIEND_MATCHING_ROOM), lists);
  }
  refusal = 0;

  // The join refused: told, and the lists come anew with the first tab chosen.
  const auto join = [&game] {
    game.tap("EnterRoomNumberDialog/btn0");
    game.waitFor("EnterRoomConfirmDialog/btn0");
    settle(game);
    game.tap("EnterRoomConfirmDialog/btn0");
  };
  game.server->on(Requests::GENERAL_ENTER_MATCHING_ROOM_GLOBAL, [] { return Value::ofInt(-2); });
  game.tap("EnterRoomNumberDialog/btn_friend/toggle_btn");
  EXPECT_EQ(dialog->currentTab(), EnterRoomNumberDialog::TAB_FRIEND);
  join();
  game.waitForText("That room is full.");
  listsAfter([&game] { game.tap("MessageDialog/btn0"); });
  EXPECT_EQ(dialog->currentTab(), EnterRoomNumberDialog::TAB_ENCOUNTERED);
  EXPECT_EQ(game.server.count(Requests::GENERAL_DETAIL_MATCHING_ROOM), 0);

  // The join taken, but the room never holds the player: eleven checks a second apart, then the failure.
  game.server->on(Requests::GENERAL_ENTER_MATCHING_ROOM_GLOBAL, [] { return Value::ofInts({0, 0, 1}); });
  game.server->on(Requests::GENERAL_DETAIL_MATCHING_ROOM,
                  [] { return Value::array({Value::ofInts({RoomDetail::STATE_REFUSED})}); });
  join();
  game.waitForText("That room could not be entered.");
  EXPECT_EQ(game.server.count(Requests::GENERAL_DETAIL_MATCHING_ROOM), EnterRoomNumberDialog::LAST_CHECK + 1);
  EXPECT_FALSE(Engine::isLoadingShown());
  listsAfter([&game] { game.tap("MessageDialog/btn0"); });
  EXPECT_EQ(Engine::getSceneFromStack<MatchingScene>(), scene);
  EXPECT_TRUE(game.find("EnterRoomNumberDialog/btn1"));
}

TEST(Rooms, ANumberIsAnsweredForWhatItNamesAGoneRoomNoRoomAFullOneOrAReaderInNone) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  enterZoneRooms(game);
  game.server->scheduler.enabled = false;
  server::Rooms& rooms = game.server->rooms;
  std::vector<std::int32_t> idle;
  for (const std::int32_t uid : game.server->cast.members()) {
    if (!rooms.roomOf(uid)) idle.push_back(uid);
  }
  ASSERT_GE(idle.size(), 6u);
  const auto openRoom = [&rooms](std::int32_t leader, std::int32_t type) {
    rooms.setArea(leader, {0, 0, 1});
    return rooms.create(leader, type, 0).id;
  };
  // An unlisted room of the cast alone closes as its leader leaves; another fills up.
  const std::int32_t gone = openRoom(idle[0], VyxConstants::TYPE_ROOM_PRIVATE);
  rooms.leave(idle[0]);
  ASSERT_FALSE(rooms.find(gone));
  const std::int32_t full = openRoom(idle[1], VyxConstants::TYPE_ROOM_PRIVATE);
  for (int member = 2; member <= 4; ++member) ASSERT_TRUE(rooms.enter(idle[static_cast<std::size_t>(member)], full));
  const std::string nobody = "P" + std::to_string(server::publicIdOf(idle[5]));

  game.tap("MatchingScene/btn_enterNum");
  game.waitFor("EnterRoomNumberDialog/number");
  settle(game);
  const std::pair<std::string, std::string_view> answers[] = {
      {std::to_string(gone), "That room is no longer there."},
      {"7", "No party has that number."},
      {std::to_string(full), "That room is full."},
      {nobody, "That reader is in no party now."},
      {"P999999", "No party has that number."},
  };
  for (const auto& [entry, text] : answers) {
    SCOPED_TRACE(entry);
    game.find("EnterRoomNumberDialog/number").as<TextInput>()->setText("");
    game.tap("EnterRoomNumberDialog/number");
    game.type(entry);
    game.tap("EnterRoomNumberDialog/btn0");
    game.waitForText(text);
    game.tap("MessageDialog/btn0");
    game.waitUntilGone("MessageDialog/btn0");
  }
}

TEST(Rooms, TheSeatsShowTheDetailAsItStandsWithThePlayerFirst) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto scene = enterZoneRooms(game);
  GameSetting::getZone(1)->syncLevel = 30;
  RoomPanel& room = makeRoom(game, *scene);
  const Ref<PlayerSprite> mine = room.playerSprites()[0];
  const std::uint32_t ownOutline = DisplayTreeUtil::get<ColorTextField>(*mine->displaySprite(), "name")->outlineColor();

  // The player is listed last, after a seat without a profile and a member of no known job; one status is told.
  std::int32_t roomType = VyxConstants::TYPE_ROOM_PUBLIC;
  std::int32_t otherBook = 0;
  game.server.rewrite(Requests::GENERAL_DETAIL_MATCHING_ROOM, [&roomType, &otherBook](server::Answer& answer) {
    const auto info = answer.value.getOr(1).as<MatchingRoomInfo>();
    if (!info || info->memberProfiles.size() != 1) return;
    const Ref<UserProfileData> me = info->memberProfiles[0];
    auto other = make<UserProfileData>(*me);
    other->encodedUid = me->encodedUid + 1;
    other->playerName = "Other";
    other->job = 7;
    other->deckLevel = 45;
    if (otherBook != 0) {
      other->encodedUid += 1;
      other->leaderBookId = otherBook;
    }
    info->memberProfiles = RecordList<UserProfileData>(std::vector<Ref<UserProfileData>>{nullptr, other, me});
    info->memberStatuses = ByteList{VyxConstants::STATE_MEMBER_READY};
    info->roomType = roomType;
  });
  const auto nextPoll = [&game] {
    const int polls = game.server.count(Requests::GENERAL_DETAIL_MATCHING_ROOM);
    game.waitUntil("a poll", [&] { return game.server.count(Requests::GENERAL_DETAIL_MATCHING_ROOM) > polls; });
    settle(game);
  };
  nextPoll();
  const auto part = [&room](int seat, std::string_view name) {
    return DisplayTreeUtil::get(*room.playerSprites()[static_cast<std::size_t>(seat)]->displaySprite(), name);
  };
  const auto text = [&part](int seat, std::string_view name) { return part(seat, name).as<ColorTextField>()->text(); };
  EXPECT_EQ(room.seats()[0]->encodedUid(), UserDataWrapper::data()->encodedUid);
  EXPECT_EQ(room.seats()[0]->index, 2);
  // The seat without a profile shows empty; the member after it sits in the next seat, with its level held to the
  // zone's and its own in brackets.
  ASSERT_TRUE(room.seats()[1]);
  EXPECT_FALSE(room.seats()[1]->profile);
  EXPECT_TRUE(part(1, "emptySprite")->visible());
  EXPECT_FALSE(part(1, "playerInfo")->visible());
  ASSERT_TRUE(room.seats()[2] && room.seats()[2]->profile);
  EXPECT_EQ(room.seats()[2]->profile->playerName, "Other");
  EXPECT_TRUE(part(2, "playerInfo")->visible());
  EXPECT_EQ(text(2, "level"), "30");
  EXPECT_TRUE(part(2, "baseLevel")->visible());
  EXPECT_EQ(text(2, "baseLevel"), "(Lv 45)");
  // Beyond the statuses told, members count as not ready; a job of no label leaves the name's outline as it was.
  EXPECT_EQ(room.seats()[2]->state, VyxConstants::STATE_MEMBER_LOST);
  EXPECT_EQ(room.seats()[0]->state, VyxConstants::STATE_MEMBER_LOST);
  EXPECT_EQ(part(2, "ready").as<Image>()->texture()->name(), "matching0@ready0");
  EXPECT_EQ(DisplayTreeUtil::get<ColorTextField>(*part(2, "playerInfo"), "name")->outlineColor(), ownOutline);
  EXPECT_FALSE(room.seats()[3]);
  EXPECT_TRUE(part(3, "emptySprite")->visible());
  EXPECT_EQ(text(0, "level"), std::to_string(std::min(30, room.seats()[0]->profile->deckLevel)));
  EXPECT_EQ(game.find("MatchingScene/roomNumber").as<ColorTextField>()->text(),
            std::to_string(room.currentInfo()->roomId));
  EXPECT_TRUE(game.find("MatchingScene/btn_change").as<ContainerButton>()->enabled());

  // Another member takes the seat, leading with a book that the master data lacks: the seat shows no book, and not
  // the former member's.
  const auto book = part(2, "book").as<ImageButton>();
  ASSERT_NE(book->topImage(), book->background());
  otherBook = 987'654;
  nextPoll();
  EXPECT_EQ(room.seats()[2]->profile->leaderBookId, otherBook);
  EXPECT_EQ(book->topImage(), book->background());

  // A room that is all rental shows no number, and nobody may change it, the leader neither.
  roomType = VyxConstants::TYPE_ROOM_ALL_RENTAL;
  nextPoll();
  EXPECT_EQ(room.currentInfo()->roomType, VyxConstants::TYPE_ROOM_ALL_RENTAL);
  EXPECT_EQ(game.find("MatchingScene/roomNumber").as<ColorTextField>()->text(), "");
  EXPECT_FALSE(game.find("MatchingScene/btn_change").as<ContainerButton>()->enabled());
}

TEST(Rooms, AMembersDeckShowsItsCardsUnderTheMembersJobAndHidesItsEmptySubPlace) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto scene = enterZoneRooms(game);
  RoomPanel& room = makeRoom(game, *scene);
  // Another member, of a job other than the player's, whose deck lacks its second sub book.
  game.server.rewrite(Requests::GENERAL_DETAIL_MATCHING_ROOM, [](server::Answer& answer) {
    const auto info = answer.value.getOr(1).as<MatchingRoomInfo>();
    if (!info || info->memberProfiles.size() != 1) return;
    auto other = make<UserProfileData>(*info->memberProfiles[0]);
    other->encodedUid += 1;
    other->playerName = "@[ff0000]Kit";
    other->job = (other->job + 2) % 4;
    other->deckLevel = 12;
    IntList books = other->deckBookIds;
    books.edit().resize(7);
    books[4] = 0;
    other->deckBookIds = books;
    info->memberProfiles.push_back(other);
  });
  game.waitUntil("the other member", [&] { return room.seats()[1] && room.seats()[1]->profile; });
  settle(game);
  const Ref<UserProfileData> other = room.seats()[1]->profile;
  game.tap(*DisplayTreeUtil::get(*room.playerSprites()[1]->displaySprite(), "btn_check"));
  game.waitFor("MatchingMemberDeckDialog/btn_close");
  settle(game);
  const auto dialog = Engine::getSceneFromStack<MatchingMemberDeckDialog>();
  const auto in = [&dialog](std::string_view name) { return DisplayTreeUtil::get(*dialog, name); };
  EXPECT_EQ(in("Title").as<ColorTextField>()->text(), "Kit's deck");
  EXPECT_EQ(in("deckLevel").as<ColorTextField>()->text(), "12");
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const auto card = DisplayTreeUtil::get<Image>(*in("main" + std::to_string(i)), "card");
    ASSERT_TRUE(card->texture());
    EXPECT_TRUE(card->texture()->name().starts_with("book_card" + std::to_string(other->job) + "_"))
        << card->texture()->name();
  }
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(in("sub" + std::to_string(i))->visible(), i != 1 && other->deckBookIds[3 + i] != 0);
  }
  game.tap("MatchingMemberDeckDialog/btn_close");
  game.waitUntilGone("MatchingMemberDeckDialog");
}

// The party of a battle left on the way, or of one whose result was never finished, is not the party of the room the
// player makes next: that room's page and its edit show that room alone.
TEST(Rooms, ARoomMadeAfterALeftBattleShowsItselfAndNotThatBattlesParty) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto scene = enterZoneRooms(game);
  startPartyQuest(game, *scene);
  const Ref<QuestScene> quest = game.find("QuestScene").as<QuestScene>();
  const Ref<server::Battle> left = game.server->battles.latestOf(UserDataWrapper::data()->uid);
  quest->leaveQuest();
  game.waitFor("MatchingScene");
  game.waitUntil("the zone's list", [] {
    const auto rooms = Engine::getSceneFromStack<MatchingScene>();
    return rooms && rooms->displayPanel() == rooms->panel<ZonePanel>() && !Engine::isSceneTransitioning();
  });
  settle(game);
  ASSERT_TRUE(left->isAbandoned());

  RoomPanel& room = makeRoom(game, *Engine::getSceneFromStack<MatchingScene>());
  const std::int32_t roomId = game.server->rooms.roomOf(UserDataWrapper::data()->uid)->id;
  const auto showsOnlyItsOwn = [&](std::string_view when) {
    SCOPED_TRACE(when);
    ASSERT_TRUE(room.currentInfo());
    EXPECT_EQ(room.currentInfo()->roomId, roomId);
    EXPECT_EQ(seated(room), 1);
    EXPECT_EQ(game.find("MatchingScene/roomNumber").as<ColorTextField>()->text(), std::to_string(roomId));
  };
  game.wait(6);
  showsOnlyItsOwn("made");
  game.tap("MatchingScene/btn_change");
  game.waitFor("MatchingScene/btn_ok");
  settle(game);
  game.tap("MatchingScene/btn_ok");
  waitForRoom(game, "the edited room");
  game.wait(6);
  showsOnlyItsOwn("edited");
}

TEST(Rooms, AReadyPlayerWhoseRoomIsGoneIsToldAndLeadsBackToTheList) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto scene = enterZoneRooms(game);
  RoomPanel& room = makeRoom(game, *scene);
  // The leader changes the room to one that is not listed, and comes back into it.
  game.tap("MatchingScene/btn_change");
  game.waitFor("MatchingScene/btn_ok");
  settle(game);
  game.tap("MatchingScene/btn_no");
  game.tap("MatchingScene/btn_ok");
  game.waitUntil("the unlisted room",
                 [&] { return room.currentInfo() && room.currentInfo()->roomType == VyxConstants::TYPE_ROOM_PRIVATE; });
  settle(game);
  EXPECT_THAT(game.server.requests(Requests::GENERAL_CHANGE_PARTY_INFO).back().packet->payloadInt,
              ElementsAre(VyxConstants::TYPE_ROOM_PRIVATE, 0));

  game.tap("MatchingScene/btn_ready");
  game.waitUntil("the ready", [&] { return room.isReady() && !Engine::isLoadingShown(); });
  EXPECT_EQ(game.server.count(Requests::GENERAL_READY_QUEST), 1);
  // The room's word on the player's own change gives the button back.
  game.waitUntil("the ready's release", [&] { return game.find("MatchingScene/btn_ready")->touchable(); });

  game.server->rooms.leave(UserDataWrapper::data()->uid);
  game.waitForText("That room could not be entered");
  game.tap("MessageDialog/btn0");
  game.waitUntil("the list", [&] { return scene->displayPanel() == scene->panel<ZonePanel>(); });
  settle(game);
  EXPECT_TRUE(room.isLeaveRequired());
  EXPECT_EQ(game.server.count(Requests::GENERAL_LEAVE_MATCHING_ROOM), 1);
  EXPECT_FALSE(game.server->rooms.roomOf(UserDataWrapper::data()->uid));
  EXPECT_TRUE(game.find("MatchingScene/btn_makeParty"));
}

TEST(Rooms, ARoomDetailThatNamesNoRoomEndsTheEntryInTheErrorDialog) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto scene = enterZoneRooms(game);
  game.server->scheduler.enabled = false;
  // A detail that says the player is in the room, or that the quest started, without the record that goes with it.
  int leaves = 0;
  for (const std::int32_t state : {RoomDetail::STATE_IN_ROOM, RoomDetail::STATE_STARTED}) {
    SCOPED_TRACE(state);
    game.server->on(Requests::GENERAL_DETAIL_MATCHING_ROOM, [state] {
      return Value::array({Value::ofInts({state}), Value("garbled")});
    });
    game.tap("MatchingScene/btn_makeParty");
    game.waitFor("MatchingScene/btn_make");
    settle(game);
    game.tap("MatchingScene/btn_make");
    game.waitForText("That room is no longer there.");
    game.tap("MessageDialog/btn0");
    game.waitUntil("the list", [&] { return scene->displayPanel() == scene->panel<ZonePanel>(); });
    settle(game);
    EXPECT_FALSE(Engine::isLoadingShown());
    EXPECT_EQ(game.server.count(Requests::GENERAL_LEAVE_MATCHING_ROOM), ++leaves);
    EXPECT_FALSE(game.server->rooms.roomOf(UserDataWrapper::data()->uid));
    EXPECT_FALSE(Engine::getSceneFromStack<QuestScene>());
  }
}

TEST(Rooms, AStartWhoseQuestCannotBeReadLeavesTheRoomToItsNextDetail) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto scene = enterZoneRooms(game);
  RoomPanel& room = makeRoom(game, *scene);
  auto packet = make<Packet>();
  packet->type = Requests::GENERAL_MATCHING_PUSH;
  packet->payloadInt = IntList{Requests::GENERAL_START_QUEST};
  packet->payloadObj0 = Value("garbled");
  game.server->channels.push(UserDataWrapper::data()->uid, server::PushChannels::MATCH, Value(packet));
  game.waitUntil("the leave", [&] { return game.server.count(Requests::GENERAL_LEAVE_MATCHING_ROOM) == 1; });
  // The leave took the player out of a room whose quest never started; the next detail says so.
  game.waitForText("That room could not be entered");
  game.tap("MessageDialog/btn0");
  game.waitUntil("the list", [&] { return scene->displayPanel() == scene->panel<ZonePanel>(); });
  EXPECT_TRUE(room.isLeaveRequired());
  EXPECT_FALSE(Engine::getSceneFromStack<QuestScene>());
}

TEST(Rooms, ALeaveAnsweredWithAStartWhoseQuestCannotBeReadKeepsTheRoomOpenToLeaveAgain) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto scene = enterZoneRooms(game);
  RoomPanel& room = makeRoom(game, *scene);
  // The first leave is answered as if the quest had started, without a quest; the player is still in the room.
  const auto leave = game.server->handlerOf(Requests::GENERAL_LEAVE_MATCHING_ROOM);
  bool garbled = true;
  game.server->on(Requests::GENERAL_LEAVE_MATCHING_ROOM, [&garbled, leave](server::Request& request) {
    if (!std::exchange(garbled, false)) return leave(request);
    return Value::array({Value::ofInts({RoomDetail::STATE_STARTED}), Value("garbled")});
  });
  // A few pings are measured first; the leave tells their least, greatest and mean times.
  game.wait(3);
  game.tap("MatchingScene/btn_back");
  game.waitUntil("the leave", [&] { return game.server.count(Requests::GENERAL_LEAVE_MATCHING_ROOM) == 1; });
  settle(game);
  const Value pings = game.server.requests(Requests::GENERAL_LEAVE_MATCHING_ROOM).back().packet->payloadObj0;
  ASSERT_TRUE(pings.isText());
  EXPECT_THAT(pings.text(), testing::MatchesRegex("[0-9]+,[0-9]+,[0-9]+"));
  EXPECT_FALSE(Engine::getSceneFromStack<QuestScene>());
  EXPECT_EQ(scene->displayPanel(), scene->panel<RoomPanel>());
  EXPECT_FALSE(room.isLeaveRequired());
  const auto back = game.find("MatchingScene/btn_back").as<ContainerButton>();
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->enabled());
  EXPECT_TRUE(game.find("MatchingScene/btn_ready").as<ContainerButton>()->enabled());

  // The room's detail still holds the player, and the next leave takes the player out.
  const int polls = game.server.count(Requests::GENERAL_DETAIL_MATCHING_ROOM);
  game.waitUntil("a poll", [&] { return game.server.count(Requests::GENERAL_DETAIL_MATCHING_ROOM) > polls; });
  settle(game);
  EXPECT_TRUE(room.currentInfo());
  EXPECT_FALSE(room.isLeaveRequired());
  game.tap("MatchingScene/btn_back");
  game.waitUntil("the list", [&] { return scene->displayPanel() == scene->panel<ZonePanel>(); });
  EXPECT_EQ(game.server.count(Requests::GENERAL_LEAVE_MATCHING_ROOM), 2);
  EXPECT_FALSE(game.server->rooms.roomOf(UserDataWrapper::data()->uid));
}

TEST(Rooms, AReadyThatTheRoomNeverTellsOfFreesTheButtonAfterTenSeconds) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto scene = enterZoneRooms(game);
  makeRoom(game, *scene);
  // The room takes the ready, but says nothing of it.
  game.server->on(Requests::GENERAL_READY_QUEST, [] { return Value::ofInt(0); });
  game.tap("MatchingScene/btn_ready");
  const auto touchable = [&game] { return game.find("MatchingScene/btn_ready")->touchable(); };
  game.wait(1);
  EXPECT_FALSE(touchable());
  game.wait(8);
  EXPECT_FALSE(touchable());
  game.wait(1.5);
  EXPECT_TRUE(touchable());
  // And the next toggle is the player's again.
  game.tap("MatchingScene/btn_ready");
  game.waitUntil("the unready", [&] { return game.server.count(Requests::GENERAL_UNREADY_QUEST) == 1; });
}

TEST(Rooms, AReadyPlayerWhoseConnectionIsTooSlowIsWarnedAndThenLeavesTheRoom) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  // Every ping counts as slow; the third warns, and the sixth ends the stay.
  const auto scene = enterZoneRooms(game, [] {
    RuleDef& rule = *GameSetting::rule();
    rule.delayedPingThreshold = 0;
    rule.delayedPingCountPerDialog = 3;
    rule.forcedLeaveByDelayedPingDialog = 2;
    rule.delayedPingCountResetTimeSecs = 60;
  });
  RoomPanel& room = makeRoom(game, *scene);
  game.tap("MatchingScene/btn_ready");
  game.waitUntil("the ready's release",
                 [&] { return room.isReady() && game.find("MatchingScene/btn_ready")->touchable(); });

  game.waitForText("Your connection is slow.");
  settle(game);
  game.shot("rooms-ping-warning");
  EXPECT_TRUE(room.isReady());
  game.tap("MessageDialog/btn0");
  game.waitForText("Your connection is too slow");
  game.tap("MessageDialog/btn0");
  // Ready or not, the player is out of the room and back at the list.
  game.waitUntil("the list", [&] { return scene->displayPanel() == scene->panel<ZonePanel>(); });
  settle(game);
  EXPECT_EQ(game.server.count(Requests::GENERAL_LEAVE_MATCHING_ROOM), 1);
  EXPECT_FALSE(game.server->rooms.roomOf(UserDataWrapper::data()->uid));
  EXPECT_TRUE(game.find("MatchingScene/btn_makeParty"));
}

TEST(Rooms, AtThePartysResultALineShowsOverTheSendersPanelAndAStampGoesToTheBattle) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto scene = enterZoneRooms(game);
  startPartyQuest(game, *scene);
  const Ref<QuestScene> quest = game.find("QuestScene").as<QuestScene>();
  const Ref<server::Battle> battle = game.server->battles.latestOf(UserDataWrapper::data()->uid);
  for (int second = 0; second < 400 && !battle->isOver(); ++second) game.wait(1);
  ASSERT_TRUE(battle->isOver());
  ResultPhase& phase = waitForResult(game, *quest);
  // The room outlives the battle, and the player writes once the pages are read.
  tapThroughPages(game, phase, "rooms-result-chat");

  game.tap("btn_chat");
  game.waitFor("communityMenu/btn_remark");
  game.tap("communityMenu/message");
  game.type("Well played");
  game.tap("communityMenu/btn_remark");
  // A second line within the interval is held back and stays in the input.
  const auto input = game.find("communityMenu/message").as<TextInput>();
  game.waitUntil("the first line's answer", [&] { return input->text().empty(); });
  game.tap("communityMenu/message");
  game.type("Too soon");
  game.tap("communityMenu/btn_remark");
  game.wait(0.1);
  EXPECT_EQ(game.server.count(Requests::GENERAL_MATCHING_CHAT), 1);
  EXPECT_EQ(input->text(), "Too soon");
  input->setText("");
  const Ref<ResultPlayerUI> mine = phase.getPlayerPanel(quest->getMyPlayerIndex());
  ASSERT_TRUE(mine);
  game.waitUntil("the line over my panel", [&] { return mine->isBalloonOpen(); });
  game.shot("rooms-result-chat");
  // The line leaves every stamp in sight and within reach.
  game.waitFor("player0/fukidasi/mat");
  for (int i = 0; i < ResultRoomWatch::NUM_STAMPS; ++i) {
    EXPECT_FALSE(overlap(game, "player0/fukidasi/mat", "communityMenu/btn_stamp" + std::to_string(i))) << i;
  }
  const int stamps = battle->receivedCount(P::QUEST_C_EMOTION);
  game.tap("communityMenu/btn_stamp1");
  game.waitUntil("the stamp on the battle", [&] { return battle->receivedCount(P::QUEST_C_EMOTION) == stamps + 1; });
  // The battle tells the party, and the stamp plays over the sender's panel.
  game.waitUntil("the stamp on the screen", [&] { return game.find("stamp1") != nullptr; });
  game.shot("rooms-result-stamp");

  // A line that the server answers with nothing counts as refused, though nobody says so: it stays to be sent again.
  game.server->on(Requests::GENERAL_MATCHING_CHAT, [] { return Value(); });
  game.wait(GameSetting::rule()->matchingChatAndEmotionIntervalTime / 1000.0 + 0.1);
  game.tap("communityMenu/message");
  game.type("Again");
  const int lines = game.server.count(Requests::GENERAL_MATCHING_CHAT);
  game.tap("communityMenu/btn_remark");
  game.waitUntil("the line's answer", [&] { return game.server.count(Requests::GENERAL_MATCHING_CHAT) == lines + 1; });
  game.wait(0.5);
  EXPECT_FALSE(game.find("MessageDialog"));
  EXPECT_EQ(game.find("communityMenu/message").as<TextInput>()->text(), "Again");
}

/// A second connection of the player to the room's channel, which counts the chat lines pushed to it.
class LineCounter final : public server::Peer {
public:
  bool isOpen() const override { return true; }
  void send(ByteView bytes, bool) override {
    const Ref<Packet> packet = CompatibleDataIO::decode(bytes).as<Packet>();
    if (packet && packet->payloadInt.getOr(0, -1) == Requests::GENERAL_MATCHING_CHAT) ++lines;
  }
  void close() override {}
  int lines = 0;
};

// Looked for after a sighting in play: in a room of others, a game killed in its battle and started again resumed and
// won it; on the result a stamp showed over the player's panel, and a line sent and taken seemed to show nowhere. Each
// comes back, and a line comes once: the rooms and the result both carried it, so that it showed and sounded twice.
class KilledInThePartysBattle : public testing::TestWithParam<bool> {};

TEST_P(KilledInThePartysBattle, ALineAndAStampOnItsResultShowAndTheLineComesOnce) {
  const bool othersRoom = GetParam();
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto scene = enterZoneRooms(game);
  if (othersRoom) {
    askForTheFirstListedRoomByNumber(game, *scene);
    game.tap("EnterRoomConfirmDialog/btn0");
    const RoomPanel& room = waitForRoom(game, "the others' room");
    game.waitUntil("a party of four", [&] { return seated(room) == RoomPanel::SEATS; });
    game.wait(2);
    game.tap("MatchingScene/btn_ready");
    game.waitFor("QuestScene");
  } else {
    startPartyQuest(game, *scene);
  }
  const std::int32_t uid = UserDataWrapper::data()->uid;
  const Ref<server::Battle> battle = game.server->battles.latestOf(uid);
  Ref<QuestScene> quest = game.find("QuestScene").as<QuestScene>();
  game.waitUntil("the cards", [&] { return quest->isInQuizChoicePhase(); });

  // Gone without a word, as a killed client is, and back through the title.
  backThroughTheTitle(game, quest);
  ASSERT_EQ(game.server->battles.latestOf(uid), battle);
  for (int second = 0; second < 400 && !battle->isOver(); ++second) game.wait(1);
  ASSERT_TRUE(battle->isOver());
  ResultPhase& phase = waitForResult(game, *quest);
  tapThroughPages(game, phase, "rooms-killed-result");

  const auto counter = make<LineCounter>();
  game.server->channels.accept(std::string(server::PushChannels::MATCH), counter);
  counter->onReceived(asBytes(HttpConnector::main().getSessionId()));
  game.tap("btn_chat");
  game.waitFor("communityMenu/btn_remark");
  settle(game);
  game.tap("communityMenu/message");
  game.type("gg");
  game.tap("communityMenu/btn_remark");
  const Ref<ResultPlayerUI> mine = phase.getPlayerPanel(quest->getMyPlayerIndex());
  ASSERT_TRUE(mine);
  game.waitUntil("the line over my panel", [&] { return mine->isBalloonOpen(); });
  game.wait(0.5);
  EXPECT_EQ(counter->lines, 1);
  game.tap("communityMenu/btn_stamp4");
  game.waitUntil("the stamp on the screen", [&] { return game.find("stamp4") != nullptr; });
  game.shot(othersRoom ? "rooms-killed-others-chat" : "rooms-killed-own-chat");
}

INSTANTIATE_TEST_SUITE_P(Rooms, KilledInThePartysBattle, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
  return std::string(info.param ? "OthersRoom" : "OwnRoom");
});

TEST(Rooms, AFriendsSeatTellsTheAbilityOfTheFriendsCellOnTheBoard) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto scene = enterZoneRooms(game);
  game.tap("MatchingScene/btn_makeParty");
  game.waitFor("MatchingScene/btn_make");
  settle(game);
  game.tap("MatchingScene/btn_make");
  game.waitFor("MatchingScene/btn_ready");
  RoomPanel& room = *scene->panel<RoomPanel>();
  game.waitUntil("a member", [&] { return room.playerSprites()[1]->profile() != nullptr; });
  game.server->scheduler.enabled = false;
  const Ref<UserProfileData> member = room.playerSprites()[1]->profile();
  ASSERT_FALSE(UserDataWrapper::friendPart().isFriend(member->encodedUid));
  EXPECT_FALSE(game.find("MatchingScene/player1/btn_friend"));

  // The member becomes a friend with a cell on the player's board; the next detail shows the seat's button.
  const auto& abilities = GameSetting::def()->friendAbilityMap;
  ASSERT_GT(abilities.size(), 0);
  const auto [slot, ability] = *abilities.begin();
  UserDataWrapper::friendPart().addFriend(member);
  auto cell = make<BoardData>();
  cell->encodedUid = member->encodedUid;
  cell->boardIndex = slot;
  UserDataWrapper::friendPart().addFriendData(cell);
  game.waitFor("MatchingScene/player1/btn_friend");
  EXPECT_FALSE(game.find("MatchingScene/player1/btn_unionMember"));
  game.tap("MatchingScene/player1/btn_friend");
  game.waitForText(VyxUtil::getFriendAbilityName(ability));
  game.shot("rooms-friend-ability");
  // A second tap closes it.
  game.tap("MatchingScene/player1/btn_friend");
  game.waitUntil("the balloon's close", [&] { return !game.sees(VyxUtil::getFriendAbilityName(ability)); });
}

TEST(Rooms, TheChatBalloonFitsItsLineOrLinesWithoutStretchingThem) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto scene = enterZoneRooms(game);
  RoomPanel& room = makeRoom(game, *scene);
  PlayerSprite& mine = *room.playerSprites()[0];
  for (const std::string line : {"gg", "Shall we?", "Shall we try the third floor again, with the new deck?",
                                 "三階の書庫にもう一度行きましょう、新しいデッキで頑張りましょうね"}) {
    SCOPED_TRACE(line);
    mine.showMessage(line);
    game.wait(0.5);
    const auto text = game.find("player0/fukidasi/text").as<ColorTextField>();
    ASSERT_TRUE(text);
    const double size = text->fontSize();
    const Rect mat = game.find("player0/fukidasi/mat")->getBounds(nullptr);
    const Rect letters = text->getTransformationMatrix(nullptr).apply(text->textBounds());
    // The letters keep their height, and lie within the balloon with less than a letter's height of it empty above
    // and below them: a balloon of one line is not as high as two.
    EXPECT_DOUBLE_EQ(text->scaleY(), 1);
    EXPECT_EQ(mat.united(letters), mat);
    EXPECT_LE(letters.y - mat.y, size);
    EXPECT_LE(mat.bottom() - letters.bottom(), size);
  }
  game.shot("rooms-chat-lines");
}

TEST(Rooms, EachSeatsChatBalloonStaysInItsSeatClearOfEveryNameLevelIconAndButton) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto scene = enterZoneRooms(game);
  game.tap("MatchingScene/btn_makeParty");
  game.waitFor("MatchingScene/btn_make");
  settle(game);
  game.tap("MatchingScene/btn_make");
  game.waitFor("MatchingScene/btn_ready");
  RoomPanel& room = *scene->panel<RoomPanel>();
  game.waitUntil("a party of four", [&] { return seated(room) == RoomPanel::SEATS; });
  game.server->scheduler.enabled = false;
  settle(game);
  const auto bounds = [&game](const std::string& path) { return game.find(path)->getBounds(nullptr); };
  // The longest line that the chat takes, in letters that lay out widest.
  const std::string longest = "三階の書庫にもう一度行きましょう、新しいデッキで頑張ろう";
  for (int seat = 0; seat < RoomPanel::SEATS; ++seat) {
    SCOPED_TRACE(seat);
    const std::string own = "player" + std::to_string(seat);
    room.playerSprites()[static_cast<std::size_t>(seat)]->showMessage(longest);
    game.wait(0.5);
    const Rect mat = bounds(own + "/fukidasi/mat");
    EXPECT_EQ(bounds(own).united(mat), bounds(own)) << "the balloon reaches out of its seat";
    for (int other = 0; other < RoomPanel::SEATS; ++other) {
      const std::string seatPath = "player" + std::to_string(other);
      // The own seat edits its deck where the others' show theirs. Found in play: the balloon hid its seat's level
      // and the friend's and guild member's icons, which a friend or a guild member shows, while it was open.
      // Hidden parts too: they show when a sync level, a friend or a guild member is there.
      const Ref<DisplayObject> info = game.find(seatPath + "/playerInfo");
      for (const char* part : {"name", "ready", other == 0 ? "btn_organize" : "btn_check", "level", "baseLevel",
                               "btn_friend", "btn_unionMember"}) {
        const Rect shown = DisplayTreeUtil::get(*info, part)->getBounds(nullptr);
        EXPECT_TRUE(mat.intersection(shown).isEmpty()) << seatPath << "/" << part;
      }
    }
    EXPECT_TRUE(mat.intersection(bounds("MatchingScene/roomNumber")).isEmpty());
    if (seat == 1) game.shot("rooms-seat-balloon");
    game.waitUntil("the balloon's end",
                   [&] { return !room.playerSprites()[static_cast<std::size_t>(seat)]->isBalloonOpen(); });
  }
}

/// Whether the icon's pixel and its eight neighbours are opaque and alike, so that a screen's scaling cannot blur it.
bool amidItsLike(const Bitmap& icon, int x, int y) {
  constexpr int NEAR = 4;
  const std::uint32_t middle = icon.getPixel32(x, y);
  if (middle >> 24 != 0xFF) return false;
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      const std::uint32_t other =
          icon.getPixel32(std::clamp(x + dx, 0, icon.width() - 1), std::clamp(y + dy, 0, icon.height() - 1));
      for (int shift = 0; shift <= 24; shift += 8) {
        const int a = static_cast<int>((middle >> shift) & 0xFF);
        const int b = static_cast<int>((other >> shift) & 0xFF);
        if (std::abs(a - b) > NEAR) return false;
      }
    }
  }
  return true;
}

class SeatBooks : public testing::TestWithParam<Device> {};

// Found in play: each seat's book lost the outer rim of its icon, and so the top of its job mark and the straight
// edges of its frame, which left the frame's rounded corners standing as square tips.
TEST_P(SeatBooks, EachSeatShowsItsBooksIconWholeWithItsJobMarkAndFrame) {
  constexpr int RIM = 4;
  Game game{savedAt(Progress::PROGRESS_MAX), GetParam()};
  const auto scene = enterZoneRooms(game);
  game.tap("MatchingScene/btn_makeParty");
  game.waitFor("MatchingScene/btn_make");
  settle(game);
  game.tap("MatchingScene/btn_make");
  game.waitFor("MatchingScene/btn_ready");
  RoomPanel& room = *scene->panel<RoomPanel>();
  game.waitUntil("a party of four", [&] { return seated(room) == RoomPanel::SEATS; });
  game.server->scheduler.enabled = false;
  settle(game);
  for (int seat = 0; seat < RoomPanel::SEATS; ++seat) {
    SCOPED_TRACE(seat);
    const Ref<UserProfileData> profile = room.playerSprites()[static_cast<std::size_t>(seat)]->profile();
    const Ref<BookDef> def = GameSetting::getBook(profile->leaderBookId);
    ASSERT_TRUE(def);
    Ref<Bitmap> icon;
    BookImageCreator::createIconBitmapData(def, bindStatic([&icon](const Ref<Bitmap>& given) { icon = given; }));
    game.waitUntil("the book's icon", [&] { return icon != nullptr; });
    game.step();
    // The icon sits in the middle of its button; every pixel of it, its rim with the mark's top and the frame's edges
    // too, is to be on the screen where the icon puts it.
    const auto book = game.find("player" + std::to_string(seat) + "/book").as<ImageButton>();
    const double left = std::trunc((book->width() - icon->width()) / 2);
    const double top = std::trunc((book->height() - icon->height()) / 2);
    // A member's chat line would stand over the book's lower part.
    game.waitUntil("no balloon",
                   [&] { return !room.playerSprites()[static_cast<std::size_t>(seat)]->isBalloonOpen(); });
    game.wait(0.5);
    const Ref<Bitmap> screen = game.screen();
    // The back buffer shows the stage and what a window of other proportions shows around it.
    const Rect shown = Display::shownArea();
    const double scale = Display::contentScaleFactor();
    int compared = 0;
    int rim = 0;
    int lost = 0;
    for (int y = 0; y < icon->height(); ++y) {
      for (int x = 0; x < icon->width(); ++x) {
        if (!amidItsLike(*icon, x, y)) continue;
        ++compared;
        if (std::min({x, y, icon->width() - 1 - x, icon->height() - 1 - y}) < RIM) ++rim;
        const Point at = (book->localToGlobal({left + x + 0.5, top + y + 0.5}) - Point(shown.x, shown.y)) * scale;
        const std::uint32_t shown = screen->getPixel32(static_cast<int>(at.x), static_cast<int>(at.y)) & 0xFFFFFF;
        if (testing::Value(shown, isColor(icon->getPixel32(x, y) & 0xFFFFFF, 6))) continue;
        if (++lost <= 3) ADD_FAILURE() << "the icon's pixel " << x << ", " << y << " is not on the screen";
      }
    }
    EXPECT_GT(rim, 100);
    EXPECT_GT(compared, 2000);
    EXPECT_EQ(lost, 0);
  }
  game.shot("rooms-seat-books-" + std::to_string(GetParam().width));
}

INSTANTIATE_TEST_SUITE_P(Rooms, SeatBooks,
                         testing::Values(Device{.width = 640, .height = 1136}, Device{.width = 1280, .height = 1400}),
                         [](const testing::TestParamInfo<Device>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST(Rooms, AChatLineAndAStampShowInTheSendersSeatOnceTheRoomTellsOfThem) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto scene = enterZoneRooms(game);
  RoomPanel& room = makeRoom(game, *scene);
  openRoomChat(game);
  // Blanks alone are not sent.
  sayInRoom(game, "   ");
  game.wait(0.5);
  EXPECT_EQ(game.server.count(Requests::GENERAL_MATCHING_CHAT), 0);

  sayInRoom(game, "Shall we?");
  const PlayerSprite& mine = *room.playerSprites()[0];
  game.waitUntil("the line in my seat", [&] { return mine.isBalloonOpen(); });
  const std::uint32_t opened = Engine::now;
  game.waitFor("player0/fukidasi/mat");
  EXPECT_FALSE(overlap(game, "player0/fukidasi/mat", "MatchingScene/roomNumber")) << "the line hides the room's number";
  EXPECT_EQ(game.server.count(Requests::GENERAL_MATCHING_CHAT), 1);
  game.tap("MatchingScene/btn_stamp2");
  game.wait(0.3);
  game.shot("rooms-chat");
  EXPECT_EQ(game.server.count(Requests::GENERAL_EMOTION_MATCHING_ROOM), 1);
  // The stamp stands inside the sender's seat, over its book, clear of its name.
  const Rect stamp = game.find("stamp2")->getBounds(nullptr);
  const Rect seat = game.find("player0/playerInfo")->getBounds(nullptr);
  EXPECT_EQ(seat.united(stamp), seat);
  EXPECT_FALSE(overlap(game, "stamp2", "player0/playerInfo/name"));
  // A line of nine units stays for a second and a quarter second for each.
  game.waitUntil("the line's end", [&] { return !mine.isBalloonOpen(); });
  EXPECT_NEAR(static_cast<double>(Engine::now - opened), 3250, 50);
}

// A stamp stands over its sender's own panel: within it across, and clear of every name, the sender's own too, in the
// party's battle and on its result, where the widgets of the battle's stamps are used again.
TEST(Rooms, AStampStandsOverItsSendersOwnPanelInThePartysBattleAndOnItsResult) {
  constexpr int NUM_SEATS = 4;
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto scene = enterZoneRooms(game);
  startPartyQuest(game, *scene);
  const Ref<QuestScene> quest = game.find("QuestScene").as<QuestScene>();
  const Ref<server::Battle> battle = game.server->battles.latestOf(UserDataWrapper::data()->uid);
  const auto stampsStandClear = [&](const std::string& where, const std::function<Ref<Sprite>(int)>& panelOf) {
    SCOPED_TRACE(where);
    const Ref<Sprite>& container = quest->getUILayer().getEmotionContainer();
    for (int i = 0; i < NUM_SEATS; ++i) {
      quest->getUILayer().getEmotionManager()->playEmotion(i, quest->getEmotionTargetSprite(i));
    }
    game.wait(0.5);
    for (int i = 0; i < NUM_SEATS; ++i) {
      Ref<DisplayObject> shown;
      for (int child = 0; child < container->numChildren() && !shown; ++child) {
        const auto clip =
            DisplayTreeUtil::find<DisplayObject>(*container->getChildAt(child), "stamp" + std::to_string(i));
        if (clip && clip->alpha() > 0.5) shown = clip;
      }
      ASSERT_TRUE(shown) << "seat " << i;
      const Rect stamp = shown->getBounds(nullptr);
      const Rect panel = panelOf(i)->getBounds(nullptr);
      EXPECT_GE(stamp.x, panel.x) << "seat " << i;
      EXPECT_LE(stamp.right(), panel.right()) << "seat " << i;
      for (int other = 0; other < NUM_SEATS; ++other) {
        const Rect name = DisplayTreeUtil::find<DisplayObject>(*panelOf(other), "name")->getBounds(nullptr);
        EXPECT_TRUE(stamp.intersection(name).isEmpty()) << "seat " << i << "'s stamp over seat " << other << "'s name";
      }
    }
    game.shot("rooms-stamps-" + where);
  };
  game.wait(12);
  stampsStandClear("battle", [&](int i) { return quest->getUILayer().getPlayerUI(i)->getDisplaySprite(); });
  for (int second = 0; second < 400 && !battle->isOver(); ++second) game.wait(1);
  ResultPhase& phase = waitForResult(game, *quest);
  tapThroughPages(game, phase, "rooms-stamps");
  stampsStandClear("result", [&](int i) { return phase.getPlayerPanel(i)->getDisplaySprite(); });
}

// What a player writes is shown as written, also where it looks like the name of one of the game's texts.
TEST(Rooms, AChatLineThatNamesATextOfTheGameShowsAsWritten) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto scene = enterZoneRooms(game);
  RoomPanel& room = makeRoom(game, *scene);
  openRoomChat(game);
  sayInRoom(game, "%takeover.btn.desc");
  const PlayerSprite& mine = *room.playerSprites()[0];
  game.waitUntil("the line in my seat", [&] { return mine.isBalloonOpen(); });
  game.waitForText("takeover.btn.desc");
  EXPECT_FALSE(game.sees(GameSetting::getUIText("%takeover.btn.desc")));
}

// Met in play: a tap on the room's chat menu as it folded away sent a stamp.
TEST(Rooms, AChatMenuFoldingAwaySendsNoStampTappedOnIt) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto scene = enterZoneRooms(game);
  makeRoom(game, *scene);
  openRoomChat(game);
  const Ref<DisplayObject> menu = game.find("MatchingScene/communityMenu");
  const auto input = game.find("MatchingScene/message").as<TextInput>();
  const Point spot = game.find("MatchingScene/btn_stamp2")->getBounds(nullptr).center();
  game.tap("MatchingScene/btn_chat");
  ASSERT_TRUE(menu->visible() && menu->alpha() > 0.1) << "the menu has gone before the tap";
  game.tap(spot);
  game.wait(1);
  EXPECT_EQ(game.server.count(Requests::GENERAL_EMOTION_MATCHING_ROOM), 0);
  EXPECT_FALSE(input->hasFocus());
  EXPECT_FALSE(menu->visible());
}

TEST(Rooms, ChatLinesAndStampsArePacedApartAndARefusedLineStaysToBeMended) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  const auto scene = enterZoneRooms(game, [] { GameSetting::rule()->matchingChatAndEmotionIntervalTime = 3000; });
  RoomPanel& room = makeRoom(game, *scene);
  openRoomChat(game);
  const auto input = game.find("MatchingScene/message").as<TextInput>();
  const auto say = [&game](const std::string& line) {
    sayInRoom(game, line);
    settle(game);
  };
  const auto lines = [&game] { return game.server.count(Requests::GENERAL_MATCHING_CHAT); };
  const auto stamps = [&game] { return game.server.count(Requests::GENERAL_EMOTION_MATCHING_ROOM); };
  // The room's detail comes every ten seconds, with pings in between.
  const int polls = game.server.count(Requests::GENERAL_DETAIL_MATCHING_ROOM);
  game.wait(20.5);
  EXPECT_EQ(game.server.count(Requests::GENERAL_DETAIL_MATCHING_ROOM), polls + 2);
  // A line has 28 characters at most.
  game.tap("MatchingScene/message");
  game.type(std::string(30, 'a'));
  EXPECT_EQ(input->text(), std::string(28, 'a'));
  input->setText("");
  say("Shall we?");
  EXPECT_EQ(lines(), 1);
  EXPECT_EQ(input->text(), "");
  // Within the interval a second line is held back and stays in the input; a stamp still goes, a second one not.
  say("Now?");
  EXPECT_EQ(lines(), 1);
  EXPECT_EQ(input->text(), "Now?");
  game.tap("MatchingScene/btn_stamp1");
  game.tap("MatchingScene/btn_stamp3");
  settle(game);
  EXPECT_EQ(stamps(), 1);
  game.wait(3);
  game.tap("MatchingScene/btn_remark");
  settle(game);
  EXPECT_EQ(lines(), 2);
  EXPECT_EQ(input->text(), "");

  // A line that the room refuses is told, and stays for the player to mend.
  game.server->on(Requests::GENERAL_MATCHING_CHAT, [] { return Value::ofInt(0); });
  game.wait(3);
  say("Bad words");
  game.waitForText("That comment cannot be used.");
  game.tap("MessageDialog/btn0");
  game.waitUntilGone("MessageDialog/btn0");
  EXPECT_EQ(lines(), 3);
  EXPECT_EQ(input->text(), "Bad words");
  EXPECT_FALSE(room.playerSprites()[0]->isBalloonOpen());
}

TEST(Rooms, AReloadFetchesTheListOnceAndKeepsTheTenSecondRound) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  enterZoneRooms(game);
  const auto lists = [&game] { return game.server.count(Requests::GENERAL_LIST_MATCHING_ROOM); };
  // The set-up's fetch and the timer's first tick, and ten seconds later the next.
  EXPECT_EQ(lists(), 2);
  game.waitUntil("the next round", [&] { return lists() == 3; });
  game.wait(3);
  game.tap("MatchingScene/btn_reload");
  game.wait(0.2);
  EXPECT_EQ(lists(), 4);
  // The round goes on as before: ten seconds after the last regular fetch, not after the reload.
  game.wait(6.3);
  EXPECT_EQ(lists(), 4);
  game.wait(1);
  EXPECT_EQ(lists(), 5);
}

TEST(Rooms, TheListOfEachPlayerSendsOnlyWhatChangedSinceItsLastAnswer) {
  Game game{savedAt(Progress::PROGRESS_MAX)};
  game.waitFor("TitleScene");
  server::Rooms& rooms = game.server->rooms;
  game.server->scheduler.enabled = false;
  const std::int32_t me = game.account()->uid;
  const std::int32_t other = game.server->accounts.findOrCreate("another device");
  const auto state = [](const Value& answer) { return answer[0].integer(); };
  const auto ids = [](const Value& list) {
    std::vector<std::int32_t> found;
    for (int i = 0; i < list.size(); ++i) found.push_back(list[i].record<MatchingRoomInfo>()->roomId);
    return found;
  };

  rooms.setArea(me, {0, 0, 2});
  const Value first = rooms.listFor(me, 2, 0);
  ASSERT_EQ(state(first), 1);
  const auto cast = ids(first[2]);
  EXPECT_EQ(cast.size(), server::Rooms::CAST_ROOMS_PER_ZONE);
  EXPECT_EQ(state(rooms.listFor(me, 2, 0)), 0);

  // Another player's new room, its change and its end each come once; the first player's list is its own.
  rooms.setArea(other, {0, 0, 2});
  const std::int32_t made = rooms.create(other, VyxConstants::TYPE_ROOM_PUBLIC, 1).id;
  const Value created = rooms.listFor(me, 2, 0);
  EXPECT_THAT(ids(created[2]), ElementsAre(made));
  EXPECT_EQ(created[1].size(), 0);
  rooms.change(other, VyxConstants::TYPE_ROOM_PUBLIC, 3);
  const Value changed = rooms.listFor(me, 2, 0);
  EXPECT_THAT(ids(changed[3]), ElementsAre(made));
  EXPECT_EQ(changed[3][0].record<MatchingRoomInfo>()->playStyle, 3);
  rooms.change(other, VyxConstants::TYPE_ROOM_PRIVATE, 3);
  const Value unlisted = rooms.listFor(me, 2, 0);
  EXPECT_THAT(unlisted[1].to<IntList>(), ElementsAre(made));
  EXPECT_EQ(state(rooms.listFor(me, 2, 0)), 0);
  // A room that lends its deck is for guests, who come by its number: it leaves the list as an unlisted one does.
  rooms.change(other, VyxConstants::TYPE_ROOM_PUBLIC, 3);
  EXPECT_THAT(ids(rooms.listFor(me, 2, 0)[2]), ElementsAre(made));
  rooms.change(other, VyxConstants::TYPE_ROOM_RENTAL, 3);
  EXPECT_THAT(rooms.listFor(me, 2, 0)[1].to<IntList>(), ElementsAre(made));

  // A player who comes back to the zone is sent the whole list again.
  rooms.setArea(me, {0, 0, 2});
  EXPECT_EQ(ids(rooms.listFor(me, 2, 0)[2]), cast);
}

}  // namespace
}  // namespace vyx
