#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include "base/TimeZoneUtil.h"
#include "protocol/PacketUtil.h"
#include "protocol/Records.h"
#include "protocol/VyxConstants.h"
#include "protocol/VyxServletConstants.h"
#include "server/Players.h"
#include "support/server/TestServer.h"

namespace vyx {
namespace {

using Requests = VyxServletConstants;
using C = VyxConstants;

class StandInRequests : public testing::Test {
protected:
  std::int32_t account(const std::string& name) {
    const std::int32_t uid = server->accounts.findOrCreate(std::string(36, name[0]));
    const auto player = server::loadPlayer(*server, uid);
    player->playerName = name;
    server::savePlayer(*server, player);
    return uid;
  }

  Value ask(std::int32_t uid, const Ref<Packet>& packet) {
    server::Request request{*server, uid, *packet, {}};
    return server->handlerOf(packet->type)(request);
  }

  TestServer server;
};

TEST_F(StandInRequests, ARoomOfTheCastThatAPlayerJoinsStartsOnceThePlayerIsReady) {
  const std::int32_t ann = account("ann");
  server->rooms.setArea(ann, {0, 0, 1});
  // A room of the cast whose members sat down before anyone came, not yet ready.
  const server::Rooms::Room* room = server->rooms.recruiting().at(0);
  const std::int32_t id = room->id;
  ASSERT_TRUE(server->rooms.enter(ann, id));
  server->rooms.setReady(ann, true);
  server->scheduler.runWithin(60'000);
  const server::Rooms::Room* started = server->rooms.find(id);
  // A room that started is gone once its quest opened.
  EXPECT_TRUE(!started || started->starting) << "the party never got ready";
}

TEST_F(StandInRequests, APlayersRoomOfLentDecksKeepsItsSeatsForAGuestWhoTakesAWhile) {
  const std::int32_t ann = account("ann"), guest = account("guest");
  server->rooms.setArea(ann, {0, 0, 1});
  const std::int32_t id =
      ask(ann, PacketUtil::createWithInt(Requests::GENERAL_CREATE_MATCHING_ROOM, {C::TYPE_ROOM_RENTAL, 0})).integer();
  server->scheduler.runWithin(60'000);
  ASSERT_EQ(server->rooms.find(id)->members.size(), 1U);
  const Value entry = ask(
      guest, PacketUtil::createWithIntAndObject(Requests::GENERAL_ENTER_MATCHING_ROOM_DIRECTLY, {0, -id}, "Guest5"));
  ASSERT_FALSE(entry.isNull());
  // With a guest in, the cast makes up the party once its players are ready: a friend given the number with the guest
  // still finds a seat until then.
  server->scheduler.runWithin(60'000);
  EXPECT_EQ(server->rooms.find(id)->members.size(), 2U);
  server->rooms.setReady(ann, true);
  server->rooms.setReady(guest, true);
  server->scheduler.runWithin(60'000);
  // The party of four started its quest, and the room with it.
  EXPECT_TRUE(server->rooms.startedFor(guest));
  EXPECT_FALSE(server->rooms.find(id));
}

// A player whose client went away in a room still sits in it: finding it by its number again leads back in, though
// that seat makes it full for anyone else.
TEST_F(StandInRequests, AFullRoomByItsNumberLetsBackInOnlyThoseWhoSitInIt) {
  const std::int32_t ann = account("ann"), bob = account("bob");
  server->rooms.setArea(ann, {0, 0, 1});
  const std::int32_t id = server->rooms.recruiting().at(0)->id;
  ASSERT_TRUE(server->rooms.enter(ann, id));
  for (const char* name : {"cy", "di", "ed"}) {
    if (server->rooms.find(id)->members.size() < server::Rooms::SEATS) server->rooms.enter(account(name), id);
  }
  ASSERT_EQ(server->rooms.find(id)->members.size(), server::Rooms::SEATS);
  const IntList byNumber{0, -id};
  const Value found = ask(ann, PacketUtil::createWithInt(Requests::GENERAL_GET_MATCHING_ROOM_GLOBAL, byNumber));
  EXPECT_EQ(found[0].integer(), 0);
  EXPECT_EQ(ask(ann, PacketUtil::createWithInt(Requests::GENERAL_ENTER_MATCHING_ROOM_GLOBAL, byNumber))[0].integer(),
            0);
  EXPECT_LT(ask(bob, PacketUtil::createWithInt(Requests::GENERAL_GET_MATCHING_ROOM_GLOBAL, byNumber))[0].integer(), 0);
}

TEST_F(StandInRequests, TheLowestNumberNamesNoRoomNorPlayer) {
  const std::int32_t ann = account("ann");
  constexpr std::int32_t LOWEST = std::numeric_limits<std::int32_t>::min();
  for (const IntList& pair : {IntList{0, LOWEST}, IntList{LOWEST, 0}}) {
    // Refused as a number that never named a room.
    EXPECT_EQ(ask(ann, PacketUtil::createWithInt(Requests::GENERAL_GET_MATCHING_ROOM_GLOBAL, pair))[0].integer(), -3);
    EXPECT_EQ(ask(ann, PacketUtil::createWithInt(Requests::GENERAL_ENTER_MATCHING_ROOM_GLOBAL, pair)).integer(), -3);
    const auto direct =
        PacketUtil::createWithIntAndObject(Requests::GENERAL_ENTER_MATCHING_ROOM_DIRECTLY, pair, "Guest1");
    EXPECT_TRUE(ask(ann, direct).isNull());
  }
}

TEST_F(StandInRequests, ABoardThatIsNotJsonIsARequestOfTheWrongShape) {
  const std::int32_t ann = account("ann");
  const auto board = make<Packet>();
  board->type = Requests::PACKET_SAVE_BOARD;
  board->payloadObj0 = Value("{not json");
  board->payloadObj1 = Value("3");
  EXPECT_THROW(ask(ann, board), ResponseMismatchError);
}

// The lists of players met hold those who sat in the player's battles, the latest battle's first, and the figures
// of a profile count those battles: nothing of the cast's own making.
TEST_F(StandInRequests, ThoseMetAreThoseSeatedInThePlayersBattlesAndTheirFiguresCountThem) {
  const std::int32_t ann = account("ann"), bob = account("bob");
  const std::int32_t stocked = TimeZoneUtil::epochMillisToOffsetSecs();
  server->rooms.setArea(ann, {0, 0, 1});
  // The cast seated in the rooms on show is playing now.
  for (const server::Rooms::Room* room : server->rooms.recruiting()) {
    for (const auto& member : room->members) EXPECT_GE(server::lastPlaySecs(*server, member.uid), stocked);
  }
  const auto metProfiles = [&] {
    std::vector<std::int32_t> ids;
    for (const auto& profile : ask(ann, PacketUtil::createWithInt(Requests::GENERAL_GET_RECENT_USERPROFILES, {3}))[0]
                                   .records<UserProfileData>()) {
      ids.push_back(profile->encodedUid);
    }
    return ids;
  };
  const auto metRooms = [&] {
    return ask(ann, PacketUtil::create(Requests::GENERAL_LIST_FRIEND_MATCHING_ROOM))[0].records<MatchingRoomInfo>();
  };
  EXPECT_TRUE(metProfiles().empty());
  EXPECT_EQ(metRooms().size(), 0);

  // Those seated beside ann in a battle, in their seats' order; the fillers are nobody.
  const auto seatedIn = [&](const Ref<QuestMatchingResult>& quest) {
    std::vector<std::int32_t> ids;
    for (const auto& seat : server->battles.find(quest->sessionId)->setup()->players) {
      if (seat->encodedUid >= 0 && seat->encodedUid != server::publicIdOf(ann)) ids.push_back(seat->encodedUid);
    }
    return ids;
  };
  const server::Rooms::Room* room = server->rooms.recruiting().at(0);
  const std::int32_t leader = room->members.front().uid;
  const std::int32_t before = TimeZoneUtil::epochMillisToOffsetSecs();
  const std::vector<std::int32_t> party{bob, leader};
  const std::vector<std::int32_t> first = seatedIn(server->battles.open(ann, room->zoneId, party));
  ASSERT_EQ(first.size(), 3U);
  EXPECT_EQ(first[0], server::publicIdOf(bob));
  EXPECT_EQ(first[1], server::publicIdOf(leader));
  EXPECT_EQ(metProfiles(), first);
  // The room of the leader ann fought beside is among those of players met, and no room of anyone else.
  const auto rooms = metRooms();
  EXPECT_TRUE(std::ranges::any_of(rooms, [&](const auto& info) { return info->param == first[1]; }));
  for (const auto& info : rooms) EXPECT_NE(std::ranges::find(first, info->param), first.end()) << info->param;

  // A second battle puts its party in front; one met twice is listed once.
  const std::vector<std::int32_t> again{leader};
  const std::vector<std::int32_t> second = seatedIn(server->battles.open(ann, room->zoneId, again));
  std::vector<std::int32_t> expected = second;
  for (const std::int32_t id : first) {
    if (std::ranges::find(second, id) == second.end()) expected.push_back(id);
  }
  EXPECT_EQ(metProfiles(), expected);

  // The leader of the cast played when they fought together, and once a friend shows the two battles shared.
  EXPECT_GE(server::profileOf(*server, leader, ann)->lastPlaySecs, before);
  server->follows.follow(ann, leader, before);
  server->follows.follow(leader, ann, before);
  server->follows.follow(ann, bob, before);
  server->follows.follow(bob, ann, before);
  const auto cells = ask(ann, PacketUtil::create(Requests::PACKET_GET_FRIENDDATA))[0].records<BoardData>();
  std::map<std::int32_t, std::int32_t> plays;
  for (const auto& cell : cells) plays[cell->encodedUid] = cell->playCount;
  EXPECT_EQ(plays[server::publicIdOf(leader)], 2);
  EXPECT_EQ(plays[server::publicIdOf(bob)], 1);
}

// Played: a friend's unlisted party was in neither the Friends nor the Guild list of "Find a party", though such a
// party is one for friends. It stays out of the list of those met only in a battle, and of everyone's else.
TEST_F(StandInRequests, AnUnlistedPartyShowsInTheListsOfItsLeadersFriendsAndGuildOnly) {
  const std::int32_t ann = account("ann"), fay = account("fay"), gil = account("gil"), met = account("met");
  const std::int32_t secs = TimeZoneUtil::epochMillisToOffsetSecs();
  server->follows.follow(ann, fay, secs);
  server->follows.follow(fay, ann, secs);
  const std::int32_t gid = server->guilds.create(make<GuildData>(), ann, secs);
  server->guilds.join(gid, {gil});
  server->rooms.setArea(ann, {0, 0, 1});
  const std::vector<std::int32_t> beside{ann};
  server->battles.open(met, 1, beside);
  enum List { MET, FRIENDS, GUILD, NONE };
  const auto listedIn = [&](std::int32_t viewer, std::int32_t room) {
    const Value lists = ask(viewer, PacketUtil::create(Requests::GENERAL_LIST_FRIEND_MATCHING_ROOM));
    for (int list = MET; list < NONE; ++list) {
      for (const auto& info : lists[list].records<MatchingRoomInfo>()) {
        if (info->roomId == room) return static_cast<List>(list);
      }
    }
    return NONE;
  };
  struct Case {
    std::int32_t type;
    List fay, gil, met;
  };
  for (const Case& kind :
       {Case{C::TYPE_ROOM_PUBLIC, FRIENDS, GUILD, MET}, Case{C::TYPE_ROOM_PRIVATE, FRIENDS, GUILD, NONE},
        Case{C::TYPE_ROOM_RENTAL, NONE, NONE, NONE}}) {
    const std::int32_t room =
        ask(ann, PacketUtil::createWithInt(Requests::GENERAL_CREATE_MATCHING_ROOM, {kind.type, 0})).integer();
    EXPECT_EQ(listedIn(fay, room), kind.fay) << kind.type;
    EXPECT_EQ(listedIn(gil, room), kind.gil) << kind.type;
    EXPECT_EQ(listedIn(met, room), kind.met) << kind.type;
    EXPECT_EQ(listedIn(account("sam"), room), NONE) << kind.type;
    // The count on the button of the lists agrees.
    EXPECT_EQ(ask(fay, PacketUtil::create(Requests::GENERAL_NUM_FRIEND_MATCHING_ROOM)).integer(),
              kind.fay == NONE ? 0 : 1)
        << kind.type;
  }
}

// The festival's balloon stood over the lower bar for good, covering the boards' bottom members, though the player
// had long been to the shop it points to.
TEST_F(StandInRequests, TheShopBalloonIsToldUntilThePlayerOpensTheShopAndThenClearedAlsoAfterARestart) {
  const std::int32_t ann = account("ann"), bob = account("bob");
  for (const auto& [uid, progress] :
       {std::pair{ann, NoticeFlagData::PROGRESS_MAX}, std::pair{bob, NoticeFlagData::PROGRESS_FIRST_GACHA_PLAY}}) {
    const auto player = server::loadPlayer(*server, uid);
    player->noticeFlagData->tutorialProgress = progress;
    server::savePlayer(*server, player);
  }
  const auto balloonsOn = [this](std::int32_t uid, std::int32_t state) {
    server::Request request{*server, uid, *PacketUtil::create(state), {}};
    server->handlerOf(state)(request);
    std::vector<std::string> balloons;
    for (const Value& extra : request.extras) {
      if (extra.isText() && extra.text().starts_with(Requests::RESPONSE_EXTRA_MENU_BALLOON))
        balloons.push_back(extra.text().substr(Requests::RESPONSE_EXTRA_MENU_BALLOON.size()));
    }
    return balloons;
  };
  using Told = std::vector<std::string>;
  const Told festival{"shop:Lantern festival!"}, cleared{"shop:"};
  EXPECT_EQ(balloonsOn(ann, Requests::GENERAL_ENTER_HOME), festival);
  EXPECT_EQ(balloonsOn(ann, Requests::GENERAL_ENTER_QUEST), Told());
  EXPECT_EQ(balloonsOn(ann, Requests::GENERAL_ENTER_HOME), festival);
  // Cleared while the shop opens, and at every later visit home; another player is still told.
  EXPECT_EQ(balloonsOn(ann, Requests::GENERAL_ENTER_SHOP), cleared);
  EXPECT_EQ(balloonsOn(ann, Requests::GENERAL_ENTER_HOME), cleared);
  EXPECT_EQ(balloonsOn(bob, Requests::GENERAL_ENTER_HOME), festival);
  // The tutorial's way to its first draw, while the menu keeps the balloon out of sight, is not the player's answer.
  EXPECT_EQ(balloonsOn(bob, Requests::GENERAL_ENTER_SHOP), Told());
  EXPECT_EQ(balloonsOn(bob, Requests::GENERAL_ENTER_HOME), festival);
  server.start();
  EXPECT_EQ(balloonsOn(ann, Requests::GENERAL_ENTER_HOME), cleared);
  EXPECT_EQ(balloonsOn(bob, Requests::GENERAL_ENTER_HOME), festival);
}

TEST_F(StandInRequests, AFriendsFirstTalkPutsNoWordInTheNewPlayersMouthNorDatesItBeforeNow) {
  const std::int32_t ann = account("ann");
  server->cast.welcome(ann);
  const std::vector<std::int32_t> friends = server->follows.friends(ann);
  ASSERT_FALSE(friends.empty());
  const std::int32_t since = TimeZoneUtil::epochMillisToOffsetSecs();
  ask(ann, PacketUtil::create(Requests::GENERAL_GET_RECENT_USERPROFILES));
  const auto lines = server->messages.between(MessageData::TYPE_FRIEND, server::publicIdOf(ann),
                                              server::publicIdOf(friends.front()), 0);
  ASSERT_FALSE(lines.empty());
  for (const Ref<MessageData>& line : lines) {
    EXPECT_NE(line->sender, server::publicIdOf(ann)) << line->message;
    EXPECT_GE(line->receivedSecs, since) << line->message;
  }
}

// A friend's and a guild member's board cells were made up: a new friend of the cast started at a level of its own,
// and the guild's plays were one shared number a member. Each cell now shows what its viewer did with that player.
TEST_F(StandInRequests, BoardCellsShowTheBattlesTheViewerSharedAndTheBondThatGrowsWithThem) {
  const std::int32_t ann = account("ann"), bob = account("bob");
  const std::optional<std::int32_t> gid = server->cast.guild();
  ASSERT_TRUE(gid);
  // A reader of the cast's guild on its board: the guild's first members stand on its first ring.
  std::vector<std::int32_t> readers;
  for (const auto& member : server->guilds.members(*gid)) readers.push_back(member.uid);
  ASSERT_GE(readers.size(), 3U);
  const std::int32_t reader = readers[1];
  const std::int32_t stranger = readers[2];
  const std::int32_t now = TimeZoneUtil::epochMillisToOffsetSecs();
  for (const std::int32_t other : {reader, stranger}) {
    server->follows.follow(ann, other, now);
    server->follows.follow(other, ann, now);
  }
  const auto friendCell = [&](std::int32_t other) {
    for (const auto& cell : ask(ann, PacketUtil::create(Requests::PACKET_GET_FRIENDDATA))[0].records<BoardData>()) {
      if (cell->encodedUid == server::publicIdOf(other)) return cell;
    }
    return Ref<BoardData>();
  };
  const auto guildCell = [&](std::int32_t viewer, std::int32_t member) {
    const Value answer = ask(viewer, PacketUtil::create(Requests::PACKET_GET_AFFILIATION_GUILD_DATA));
    return answer[2].intMap().get(server::publicIdOf(member)).as<BoardData>();
  };
  for (const std::int32_t viewer : {ann, bob}) {
    ask(viewer, PacketUtil::createWithInt(Requests::PACKET_JOIN_GUILD, {*gid}));
  }

  // New bonds, of no play and so of level 0, as the client's own new cells are, whoever the other is.
  for (const std::int32_t other : {reader, stranger}) {
    SCOPED_TRACE(other);
    ASSERT_TRUE(friendCell(other));
    EXPECT_EQ(friendCell(other)->boardLevel, 0);
    EXPECT_EQ(friendCell(other)->playCount, 0);
    ASSERT_TRUE(guildCell(ann, other));
    EXPECT_EQ(guildCell(ann, other)->boardLevel, 0);
    EXPECT_EQ(guildCell(ann, other)->playCount, 0);
  }
  // Ann fights beside the reader; the first battle makes the bond's first level, and it grows a level with each few
  // battles more, for ann alone.
  const std::vector<std::int32_t> party{reader};
  server->battles.open(ann, 1, party);
  EXPECT_EQ(friendCell(reader)->boardLevel, 1);
  EXPECT_EQ(guildCell(ann, reader)->boardLevel, 1);
  for (int battle = 1; battle < server::BATTLES_PER_BOND_LEVEL; ++battle) server->battles.open(ann, 1, party);
  EXPECT_EQ(friendCell(reader)->playCount, server::BATTLES_PER_BOND_LEVEL);
  EXPECT_EQ(friendCell(reader)->boardLevel, 2);
  EXPECT_EQ(friendCell(stranger)->boardLevel, 0);
  EXPECT_EQ(guildCell(ann, reader)->playCount, server::BATTLES_PER_BOND_LEVEL);
  EXPECT_EQ(guildCell(ann, reader)->boardLevel, 2);
  EXPECT_EQ(guildCell(bob, reader)->playCount, 0);
  EXPECT_EQ(guildCell(bob, reader)->boardLevel, 0);
  // The login's board tells the same, before the friend screen has asked for it.
  const Value login = ask(ann, PacketUtil::create(Requests::GENERAL_INIT_AT_LOGIN));
  bool found = false;
  for (const auto& cell : login[4].records<BoardData>()) {
    if (cell->encodedUid != server::publicIdOf(reader)) continue;
    found = true;
    EXPECT_EQ(cell->boardLevel, 2);
  }
  EXPECT_TRUE(found);
}

/// The cast's guild answers a player's lines through more than one of its members.
TEST_F(StandInRequests, TheGuildAnswersWithMoreThanOneVoice) {
  const std::int32_t ann = account("ann");
  const std::optional<std::int32_t> gid = server->cast.guild();
  ASSERT_TRUE(gid);
  server->guilds.join(*gid, {ann});
  const std::int32_t start = server->messages.lastId();
  for (int line = 0; line < 12; ++line) {
    auto packet = PacketUtil::createWithInt(Requests::GENERAL_SEND_MESSAGE, {MessageData::TYPE_GUILD_MEMBERS, *gid});
    packet->payloadObj0 = "line " + std::to_string(line);
    ask(ann, packet);
    server->scheduler.runWithin(60'000);
  }
  std::set<std::int32_t> speakers;
  for (const Ref<MessageData>& line : server->messages.after(MessageData::TYPE_GUILD_MEMBERS, *gid, start)) {
    if (line->sender != server::publicIdOf(ann)) speakers.insert(line->sender);
  }
  EXPECT_GT(speakers.size(), 1U);
}

TEST_F(StandInRequests, AJobsRankingReadsRanksAndTheBestGenreIsNeverTheOverallRating) {
  const std::int32_t ann = account("ann");
  constexpr std::int32_t JOB = 2, RANK = 7;
  const auto player = server::loadPlayer(*server, ann);
  for (std::int32_t job = 0; job < C::NUM_JOBS; ++job) {
    auto deck = make<JobData>();
    deck->job = job;
    deck->jobRank = job == JOB ? RANK : 1;
    player->jobDecks.push_back(deck);
  }
  // The overall rating stands first and above every genre; of two equal genres the lower is the best.
  player->quizGenreRatings = IntList{90'000, 1'000, 5'000, 5'000};
  server::savePlayer(*server, player);

  const Value rankings = ask(ann, PacketUtil::create(Requests::GENERAL_RANKING_INFO));
  const Ref<RankingInfo> jobs = rankings.intMap().get(1).records<RankingInfo>().getOr(JOB);
  ASSERT_TRUE(jobs);
  EXPECT_EQ(jobs->myPoint, RANK);
  for (const Ref<RankingRecord>& row : jobs->topRecords) {
    const auto ranked = server::loadPlayer(*server, row->uid);
    EXPECT_EQ(row->point, ranked->jobDecks.getOr(JOB) ? ranked->jobDecks[JOB]->jobRank : 0) << row->playerName;
  }
  EXPECT_EQ(server::profileOf(*server, ann, ann)->highestRatingGenreIndex, 2);
  player->quizGenreRatings = IntList{90'000};
  server::savePlayer(*server, player);
  EXPECT_EQ(server::profileOf(*server, ann, ann)->highestRatingGenreIndex, 0);
}

// Players who share the stand-in meet in its rankings as they meet in its rooms; a player without a name yet does not.
TEST_F(StandInRequests, RankingsListEveryNamedPlayerBesideTheCastAndPlayersOfEqualPointsShareAPlace) {
  constexpr std::int32_t JOB = 2;
  const auto seed = [this](std::int32_t uid, std::int32_t rating, std::int32_t rank) {
    const auto player = server::loadPlayer(*server, uid);
    for (std::int32_t job = 0; job < C::NUM_JOBS; ++job) {
      auto deck = make<JobData>();
      deck->job = job;
      deck->jobRank = job == JOB ? rank : 1;
      player->jobDecks.push_back(deck);
    }
    player->quizGenreRatings = IntList{rating};
    server::savePlayer(*server, player);
  };
  const std::int32_t ann = account("ann"), bob = account("bob");
  const std::int32_t unnamed = server->accounts.findOrCreate(std::string(36, 'u'));
  // All three above every member of the cast; the one without a name the highest.
  seed(ann, 95'000, 90);
  seed(bob, 96'000, 90);
  seed(unnamed, 99'000, 99);

  const auto rankingsOf = [this](std::int32_t uid, std::int32_t id, std::int32_t content) {
    const Value rankings = ask(uid, PacketUtil::create(Requests::GENERAL_RANKING_INFO));
    return rankings.intMap().get(id).records<RankingInfo>().getOr(content);
  };
  const auto uidsOf = [](const Ref<RankingInfo>& info) {
    std::vector<std::int32_t> uids;
    for (const Ref<RankingRecord>& row : info->topRecords) uids.push_back(row->uid);
    return uids;
  };
  struct Case {
    std::int32_t asker, ranking, content, place;
    /// The first two rows; of equal points in any order.
    std::vector<std::int32_t> first;
  };
  for (const Case& c : {Case{ann, 2, 0, 2, {bob, ann}}, Case{bob, 2, 0, 1, {bob, ann}},
                        Case{ann, 1, JOB, 1, {ann, bob}}, Case{bob, 1, JOB, 1, {ann, bob}}}) {
    const Ref<RankingInfo> info = rankingsOf(c.asker, c.ranking, c.content);
    ASSERT_TRUE(info);
    const std::vector<std::int32_t> uids = uidsOf(info);
    ASSERT_GE(uids.size(), 2U);
    std::vector<std::int32_t> first(uids.begin(), uids.begin() + 2);
    if (info->topRecords[0]->point == info->topRecords[1]->point) std::ranges::sort(first);
    EXPECT_EQ(first, c.first) << "ranking " << c.ranking << " asked by " << c.asker;
    EXPECT_EQ(info->myRoughPlace, c.place) << "ranking " << c.ranking << " asked by " << c.asker;
    EXPECT_EQ(std::count(uids.begin(), uids.end(), unnamed), 0);
  }
}

}  // namespace
}  // namespace vyx
