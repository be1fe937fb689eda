/*
 * Runs a test server on small master data and checks its cast of computer-run readers: how they
 * are made and kept over restarts, which books and figures they hold, how they greet newcomers,
 * fill free seats and stock rooms. The scheduler that delays their actions is tested too. Master
 * data must be written to a folder before a server opens it. The server then owns the accounts,
 * follows, rooms and the clock-driven tasks that the tests read back, usually by loading a player
 * afresh.
 */
#include <CLI/CLI.hpp>

#include "base/Clock.h"
#include "base/TimeZoneUtil.h"
#include "protocol/CompatibleDataIO.h"
#include "protocol/Records.h"
#include "protocol/VyxConstants.h"
#include "server/Players.h"
#include "server/RunOptions.h"
#include "server/world/BotSeat.h"
#include "server/world/Rooms.h"
#include "support/server/TestServer.h"

namespace vyx {
namespace {

using server::BotPolicy;
using server::Cast;

/// Master data of two books for each job, so that the cast gets decks.
std::string staticWithBooks(const TempDir& folder) {
  const auto game = make<GameDef>();
  for (std::int32_t job = 0; job < 4; ++job) {
    for (std::int32_t n = 1; n <= 4; ++n) {
      const auto book = make<BookDef>();
      // Job 0 gets the ids 1001 to 1004 and job 3 gets 4001 to 4004, with rarities from 0 to 3 in
      // the same order. Other tests name books by these ids, such as 1001.
      book->id = 1000 * (job + 1) + n;
      book->job = job;
      book->rarity = n - 1;
      game->bookMap.set(book->id, book);
    }
  }
  game->quizGenreIdMax = 3;
  folder.write("setting/setting.dat.1.0", CompatibleDataIO::encodeAsServer(game));
  return folder.path();
}

class CastTest : public testing::Test {
protected:
  // The folder must come before the server, whose initialiser writes the master data into it and
  // then starts from its path.
  TempDir staticDir;
  TestServer server{staticWithBooks(staticDir)};
};

TEST_F(CastTest, IsMadeOnceFromTheSeedWithAGuildAndAGameMaster) {
  const std::vector<std::int32_t> members = server->cast.members();
  ASSERT_EQ(members.size(), Cast::SIZE);
  const auto first = server::loadPlayer(*server, members[3]);
  EXPECT_FALSE(first->playerName.empty());
  EXPECT_EQ(first->jobDecks.size(), 4);
  EXPECT_GE(first->bookMap.size(), 4);
  EXPECT_EQ(first->quizGenreRatings.size(), 4);
  EXPECT_TRUE(server->cast.gameMaster().has_value());
  EXPECT_FALSE(server->follows.friends(members[0]).empty());

  const auto guild = server->cast.guild();
  ASSERT_TRUE(guild.has_value());
  const auto guildMembers = server->guilds.members(*guild);
  EXPECT_EQ(guildMembers.size(), Cast::GUILD_SIZE);
  EXPECT_EQ(guildMembers[0].position, GuildData::TYPE_GUILD_MEMBER_LEADER);

  // The same seed in another file makes the same readers; a restart makes none anew.
  TestServer twin{staticDir.path()};
  const auto again = server::loadPlayer(*twin, twin->cast.members()[3]);
  EXPECT_EQ(again->playerName, first->playerName);
  EXPECT_EQ(again->profileComment, first->profileComment);
  EXPECT_EQ(again->jobDecks[1]->jobRank, first->jobDecks[1]->jobRank);
  server.stop();
  server.start();
  EXPECT_EQ(server->cast.members(), members);
  // A restart that made the cast again would leave a second guild behind, so one guild is a second
  // sign that the first cast was kept.
  EXPECT_EQ(server->guilds.all().size(), 1);
}

/// A stand-in started again on its accounts, as `vyx-server` reads its command line: the cast stays the one of the
/// first start, and its choices (who answers, with which line, after how long) are drawn anew unless a seed is given.
TEST(RunOptions, AStandInStartedAgainKeepsItsCastAndChoosesAnewUnlessGivenASeed) {
  TempDir staticDir;
  TempDir dataDir;
  const std::string statics = staticWithBooks(staticDir);
  struct Run {
    std::vector<std::string> names;
    std::vector<int> draws;
  };
  // Each call is one full run of the server: parse, settle the options, start, record, and shut
  // down on return. The options must be settled before the server is built from them. All runs
  // share one data folder, so a later run finds the accounts of the first.
  const auto start = [&](const std::string& commandLine) {
    server::Server::Options options{0, statics, dataDir.path()};
    CLI::App app;
    server::addRunOptions(app, options);
    app.parse(commandLine);
    server::settleRunOptions(app, options);
    server::Server standIn(options);
    Run run;
    for (const std::int32_t uid : standIn.cast.members())
      run.names.push_back(server::loadPlayer(standIn, uid)->playerName);
    // Eight draws below 1000 make a chance match between two unseeded runs practically impossible,
    // so the test for a difference is reliable.
    for (int i = 0; i < 8; ++i) run.draws.push_back(standIn.random.below(1000));
    return run;
  };
  const Run first = start("");
  const Run again = start("");
  ASSERT_FALSE(first.names.empty());
  EXPECT_EQ(again.names, first.names);
  EXPECT_NE(again.draws, first.draws);
  const Run seeded = start("--seed 7");
  // The seed comes after the cast was saved, so it changes the draws but not the names.
  EXPECT_EQ(seeded.names, first.names);
  EXPECT_EQ(start("--seed 7").draws, seeded.draws);
}

TEST(CastDecks, HoldNoBookThatADeckRefuses) {
  // Beside each job's books, an enemy of that job and the commonest rarity: a deck of the cast picks the commonest
  // first, so it would meet the enemy in every deck if it were not left out.
  TempDir folder;
  const auto game = make<GameDef>();
  for (std::int32_t job = 0; job < 4; ++job) {
    for (std::int32_t n = 1; n <= 5; ++n) {
      const auto book = make<BookDef>();
      // The fifth book of each job is the enemy: its id is 9000 plus the job, its rarity is 0 like
      // the commonest ordinary book, and it is barred from decks.
      book->id = n == 5 ? 9000 + job : 1000 * (job + 1) + n;
      book->job = job;
      book->jobBits = 1 << job;
      book->rarity = n == 5 ? 0 : n - 1;
      book->organizeDisabled = n == 5;
      game->bookMap.set(book->id, book);
    }
  }
  folder.write("setting/setting.dat.1.0", CompatibleDataIO::encodeAsServer(game));
  TestServer server{folder.path()};
  for (const std::int32_t uid : server->cast.members()) {
    const auto player = server::loadPlayer(*server, uid);
    for (const auto& deck : player->jobDecks) {
      ASSERT_TRUE(deck);
      int books = 0;
      for (const std::int32_t key : deck->bookKeys) {
        const Ref<BookData> book = player->bookMap.get(key);
        // A deck may have slots without a book, so a key that finds nothing is passed over and not
        // counted. The lower limit of 3 below keeps an empty deck from passing the test.
        if (!book) continue;
        ++books;
        EXPECT_FALSE(game->bookMap.get(book->bookId)->organizeDisabled) << player->playerName << " " << book->bookId;
      }
      EXPECT_GE(books, 3) << player->playerName;
      EXPECT_EQ(deck->deckIconKey, deck->bookKeys.getOr(0));
    }
  }

  // A cast saved before, with an enemy leading one deck, has that deck made anew at the next start, and that alone.
  const std::int32_t uid = server->cast.members()[2];
  const auto player = server::loadPlayer(*server, uid);
  const Ref<JobData> spoilt = player->jobDecks[1];
  // Book 9001 belongs to job 1, the same as the deck it is put in, so the bar on decks is the only
  // thing wrong with it. The icon has to follow the first slot, as it does in a sound deck.
  spoilt->bookKeys.edit()[0] = server::giveBook(*server, *player, *game->bookMap.get(9001))->uniqueKey;
  spoilt->deckIconKey = spoilt->bookKeys[0];
  const std::int32_t rank = spoilt->jobRank;
  const IntList untouched = player->jobDecks[0]->bookKeys;
  // The spoilt deck has to be saved before the server stops, because the repair is expected when
  // the next start reads the accounts.
  server::savePlayer(*server, player);
  server.stop();
  server.start();
  const auto mended = server::loadPlayer(*server, uid);
  const Ref<JobData> deck = mended->jobDecks[1];
  EXPECT_EQ(deck->job, 1);
  // The rank is kept, which shows that the books of the deck were replaced and not the whole job
  // record.
  EXPECT_EQ(deck->jobRank, rank);
  EXPECT_EQ(deck->deckIconKey, deck->bookKeys[0]);
  for (const std::int32_t key : deck->bookKeys) {
    const Ref<BookData> book = mended->bookMap.get(key);
    EXPECT_TRUE(!book || !game->bookMap.get(book->bookId)->organizeDisabled) << key;
  }
  EXPECT_EQ(mended->jobDecks[0]->bookKeys, untouched);
}

TEST_F(CastTest, ASaveOfBooksThatLevelledWithoutTheirFiguresReadsWithTheFiguresOfTheirLevel) {
  const auto game = server->staticArea.masterData().record<GameDef>();
  const BookDef& def = *game->bookMap.get(1001);
  // Its figures stayed those of level 1 while it levelled; the cast's books also had the level written into them.
  for (const bool levelWritten : {false, true}) {
    SCOPED_TRACE(levelWritten ? "level written into the figures" : "figures of level 1");
    const auto player = server::loadPlayer(*server, 1);
    const auto book = server::giveBook(*server, *player, def);
    // Only the level is raised here, so the book is saved with figures that don't fit it. The
    // second round also writes level 6 into the figures, so a repair that merely compared the two
    // levels would miss that case.
    book->level = 6;
    if (levelWritten) book->status->level = 6;
    server::savePlayer(*server, player);
    const auto status = server::loadPlayer(*server, 1)->bookMap.get(book->uniqueKey)->status;
    EXPECT_EQ(status->level, 6);
    EXPECT_EQ(status->maxHp, server::figuresAt(def, 6)->maxHp);
    // Being above the figures of level 5 shows that the values really grow with the level. Without
    // this, the comparison with level 6 would also hold if all levels had the same figures.
    EXPECT_GT(status->maxHp, server::figuresAt(def, 5)->maxHp);
    EXPECT_GT(status->mnd, server::figuresAt(def, 5)->mnd);
  }
}

TEST_F(CastTest, EveryBookOfTheCastHasTheFiguresOfItsLevel) {
  const auto game = server->staticArea.masterData().record<GameDef>();
  // Counts the books above level 1. If there were none, the loop would only have compared starting
  // figures and would prove little.
  int above = 0;
  for (const std::int32_t uid : server->cast.members()) {
    const auto player = server::loadPlayer(*server, uid);
    for (const auto& [key, book] : player->bookMap) {
      const Ref<BookDef> def = game->bookMap.get(book->bookId);
      if (!def) continue;
      const auto due = server::figuresAt(*def, book->level);
      ASSERT_TRUE(book->status) << player->playerName;
      EXPECT_EQ(book->status->maxHp, due->maxHp) << player->playerName << " " << book->bookId << " " << book->level;
      EXPECT_EQ(book->status->atk, due->atk) << player->playerName << " " << book->bookId;
      above += book->level > 1 ? 1 : 0;
    }
  }
  // The cast's books stand at about their reader's rank, so most are above level 1.
  EXPECT_GT(above, 0);
}

TEST_F(CastTest, ANewcomerHasFriendsAndFollowRequestsAndNoDeviceOfTheCastLogsIn) {
  const std::int32_t uid = server->accounts.findOrCreate(std::string(36, 'n'));
  EXPECT_EQ(uid, 1);
  // Taken before the welcome, so that each request can be shown to be no older than the account.
  const std::int32_t welcomed = TimeZoneUtil::epochMillisToOffsetSecs();
  server->cast.welcome(uid);
  // The second call is deliberate: the counts below must be the same as after a single welcome.
  server->cast.welcome(uid);
  EXPECT_EQ(server->follows.friends(uid).size(), Cast::FRIENDS_OF_A_NEWCOMER);
  EXPECT_EQ(server->follows.requestsReceived(uid).size(), Cast::FOLLOWERS_OF_A_NEWCOMER);
  // Found by a player: an account made that minute had requests "16 h ago". None is older than the account.
  for (const std::int32_t other : server->follows.requestsReceived(uid))
    EXPECT_GE(server->follows.since(other, uid), welcomed) << other;
  EXPECT_EQ(server->accounts.find("cast:0"), std::nullopt);
  const std::int32_t publicId = server::publicIdOf(uid);
  EXPECT_EQ(server->messages.after(MessageData::TYPE_SOMEONE, publicId, 0).size(), 2);
  const auto guildLines = server->messages.after(MessageData::TYPE_GUILD_MEMBERS, *server->cast.guild(), 0);
  ASSERT_EQ(guildLines.size(), Cast::GUILD_LINES);
  EXPECT_FALSE(guildLines[0]->senderName.empty());

  // Members whom the newcomer follows mostly follow back, a few seconds later.
  int answered = 0;
  for (const std::int32_t member : server->cast.members()) {
    // Members who already follow the newcomer are skipped, since their answer could not be told
    // from the follow that was there before.
    if (server->follows.follows(member, uid)) continue;
    server->follows.follow(uid, member, 0);
    const bool willAnswer = server->cast.answerFollow(member, uid);
    answered += willAnswer;
    // The answer is only planned at this point. The follow appears after the scheduler has run the
    // next 8000 ms, and just for those members who said they would answer.
    EXPECT_FALSE(server->follows.follows(member, uid));
    server->scheduler.runWithin(8000);
    EXPECT_EQ(server->follows.follows(member, uid), willAnswer);
  }
  EXPECT_GT(answered, 20);
  // The newcomer is not one of the cast, so no answer may be planned on their behalf.
  EXPECT_FALSE(server->cast.answerFollow(uid, uid));
  EXPECT_EQ(server::uidOfPublicId(*server, server::publicIdOf(server->cast.members()[0])), server->cast.members()[0]);
}

TEST_F(CastTest, BotsFillTheFreeSeatsAndPlayByTheirRank) {
  const std::int32_t human = server->accounts.findOrCreate(std::string(36, 'h'));
  const std::vector<std::int32_t> taken{human};
  // One seat is taken, so three are left, and the bots get the indexes 1 to 3 after the human at
  // 0.
  const auto seats = server::fillSeats(*server, taken, 20, server->random);
  ASSERT_EQ(seats.size(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(seats[i].info->index, i + 1);
    EXPECT_TRUE(seats[i].info->pseudoPlayer);
    EXPECT_GT(seats[i].info->hp, 0);
    EXPECT_EQ(seats[i].info->skillBookIds.size(), 3);
  }
  EXPECT_FALSE(server::battlePlayerOf(*server, human, 0)->pseudoPlayer);

  EXPECT_GT(BotPolicy::rightPercent(50, 0), BotPolicy::rightPercent(5, 0));
  EXPECT_GT(BotPolicy::rightPercent(20, 0), BotPolicy::rightPercent(20, 4));
  BotPolicy policy(server->random);
  const server::BotSeat strong{0, 50, nullptr}, weak{0, 2, nullptr};
  int strongRight = 0, weakRight = 0;
  for (int turn = 0; turn < 2000; ++turn) {
    strongRight += policy.chooseOption(strong, 1, 2, 4) == 2;
    const int option = policy.chooseOption(weak, 1, 2, 4);
    ASSERT_TRUE(option >= 0 && option < 4);
    weakRight += option == 2;
    // The delay must stay between one and eight seconds on every turn, not just on average, so it
    // is checked inside the loop.
    const int delay = policy.answerDelayMillis(weak, 4);
    ASSERT_TRUE(delay >= 1000 && delay <= 8000) << delay;
  }
  // A strong reader reaches for a harder quiz than a weak one, mostly.
  const std::vector<int> offered{0, 2, 4};
  int strongHard = 0, weakEasy = 0;
  for (int turn = 0; turn < 200; ++turn) {
    // The result is an index into the offered list and not a difficulty: 1 stands for the quiz of
    // difficulty 2, and 0 for the easiest.
    strongHard += policy.chooseQuiz(strong, offered) == 1;
    weakEasy += policy.chooseQuiz(weak, offered) == 0;
  }
  EXPECT_GT(strongHard, 150);
  EXPECT_GT(weakEasy, 150);
  EXPECT_EQ(policy.chooseQuiz(strong, {}), -1);
  // Of 2000 turns, a count divided by 20 is a percentage. Chance moves it by at most about 1.1
  // points as a standard deviation, so a tolerance of 4 leaves ample room.
  EXPECT_NEAR(strongRight / 20.0, BotPolicy::rightPercent(50, 1), 4);
  EXPECT_NEAR(weakRight / 20.0, BotPolicy::rightPercent(2, 1), 4);
}

TEST(Scheduler, RunsInOrderOfTimeAndCanBeSwitchedOffOrRunAhead) {
  Clock::useStepped(0);
  TestServer server;
  auto& scheduler = server->scheduler;
  std::vector<int> ran;
  // The tasks are added out of order, 200 before 100, so the result {1, 2} can only come from
  // sorting by time.
  scheduler.after(200, bindStatic([&] { ran.push_back(2); }));
  scheduler.after(100, bindStatic([&] { ran.push_back(1); }));
  const auto cancelled = scheduler.after(100, bindStatic([&] { ran.push_back(9); }));
  // This task writes something and then throws. The checks below expect that its write is undone
  // and that the task due at 200 still runs after it.
  scheduler.after(150, bindStatic([&] {
                    server->progress.clearStory(1, 7, 0);
                    throw Error("a broken task");
                  }));
  scheduler.cancel(cancelled);
  scheduler.enabled = false;
  // All the tasks are due by now, but a scheduler that is switched off runs none and drops none.
  // The next poll after it is switched on catches up.
  Clock::step(500);
  server->poll();
  EXPECT_TRUE(ran.empty());
  scheduler.enabled = true;
  server->poll();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  EXPECT_FALSE(server->progress.hasCleared(1, 7));

  // The outer task adds another with no delay. After 999 ms just the outer one is pending; the
  // next run must carry out both, including the one added while it was running.
  scheduler.after(1000, bindStatic([&] { scheduler.after(0, bindStatic([&] { ran.push_back(3); })); }));
  scheduler.runWithin(999);
  EXPECT_EQ(scheduler.pending(), 1);
  scheduler.runWithin(1000);
  EXPECT_EQ(ran.back(), 3);
  EXPECT_EQ(scheduler.pending(), 0);
}

TEST_F(CastTest, APartyThatAPlayerMakesAndLeavesHandsItsCastBackOnceTheZoneHasItsRooms) {
  using server::Rooms;
  constexpr std::int32_t PLAYER = 1;
  constexpr std::int32_t ZONE = 1;
  server->rooms.setArea(PLAYER, {.zone = ZONE});
  // The zone is stocked after the player has been placed in it, and before any party is made, so
  // the count of cast rooms starts out full.
  server->rooms.stockArea({.zone = ZONE});
  ASSERT_EQ(server->rooms.castRoomsOfZone(ZONE), Rooms::CAST_ROOMS_PER_ZONE);
  // More parties than the cast has members for rooms that keep them.
  for (std::size_t party = 0; party < Cast::SIZE; ++party) {
    const std::int32_t room = server->rooms.create(PLAYER, VyxConstants::TYPE_ROOM_PUBLIC, 0).id;
    int seated = 1;
    for (const std::int32_t member : server->cast.members()) {
      // The order of the conditions matters: a member is asked to enter only while a seat is free
      // and while they have no room of their own. The count rises only when entering succeeds, and
      // starts at 1 for the player.
      if (seated < Rooms::SEATS && !server->rooms.roomOf(member) && server->rooms.enter(member, room)) ++seated;
    }
    ASSERT_EQ(seated, Rooms::SEATS) << "party " << party;
    // Leaving must free the members seated here. If they stayed bound to the abandoned party, a
    // later round would run out of free members and fail to fill its seats.
    server->rooms.leave(PLAYER);
    EXPECT_EQ(server->rooms.castRoomsOfZone(ZONE), Rooms::CAST_ROOMS_PER_ZONE) << "party " << party;
  }
}

}  // namespace
}  // namespace vyx
