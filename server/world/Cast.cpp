/*
 * Creates a lasting set of players run by the server and lets them react to real ones. populate()
 * either builds everything once, the members first and then their follows, friend boards, guild
 * and chat, or mends the decks of a cast that exists already. Later welcome() ties a newcomer to
 * some members, and answerFollow() has a member follow back after a pause. The cast_members table
 * tells who belongs to the cast. What is built comes from generators seeded with `seed_`, so a
 * changed order of draws changes the result; delayed reactions draw from the server's own
 * generator.
 */
#include "server/world/Cast.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/TimeZoneUtil.h"
#include "protocol/VyxConstants.h"
#include "protocol/records/GameDef.h"
#include "server/Players.h"
#include "server/Server.h"
#include "server/world/CastNames.h"

namespace vyx::server {
namespace {

constexpr int MAX_RANK = 60;
constexpr int SUPPORT_BOOKS = 2;
constexpr int RATING_SPREAD = 900'000;
constexpr std::int32_t DAY_SECS = 86'400;

std::string deviceOf(int seat) {
  // A device id is kept as a hex digest, which never holds a colon.
  return fmt::format("cast:{}", seat);
}

std::vector<Ref<BookDef>> booksOf(Server& server) {
  const Ref<GameDef> game = server.staticArea.masterData().as<GameDef>();
  std::vector<Ref<BookDef>> books = game ? game->bookMap.values() : std::vector<Ref<BookDef>>();
  // The sort gives the seeded picks the same list each time, in whatever order the map yields its
  // values.
  std::ranges::sort(books, {}, [](const auto& def) { return def->id; });
  return books;
}

/// Higher ranks own rarer books; every deck gets three main books and some support when the job has them.
Ref<JobData> deckOf(Server& server, UserData& player, std::int32_t job, int rank,
                    const std::vector<Ref<BookDef>>& books, Random& random) {
  // The commonest books of the job, rarer ones as the rank grows, and always enough for a main deck. The enemies are
  // books too, of their own rarity and one job, and would show in a member's panel unlike the art they borrow; no deck
  // may hold them.
  std::vector<Ref<BookDef>> usable;
  for (const auto& def : books)
    if (def->job == job && !def->organizeDisabled) usable.push_back(def);
  std::ranges::stable_sort(usable, {}, [](const auto& def) { return def->rarity; });
  // One more rarity for every 12 ranks: rank 30 allows rarities up to 2.
  const int rarest = rank / 12;
  const auto common = std::ranges::count_if(usable, [&](const auto& def) { return def->rarity <= rarest; });
  // As the list is sorted by rarity, cutting it keeps the commonest. Three remain if the job has
  // them, even when they are rarer than the rank allows.
  usable.resize(std::min<std::size_t>(usable.size(), std::max<std::size_t>(common, 3)));
  const auto deck = make<JobData>();
  deck->job = job;
  deck->jobRank = rank;
  deck->rankPoint = random.below(40 + 20 * rank);
  const int wanted = std::min<int>(VyxConstants::NUM_JOB_BOOKS, 3 + SUPPORT_BOOKS);
  while (!usable.empty() && deck->bookKeys.size() < wanted) {
    const int index = random.below(static_cast<int>(usable.size()));
    // The book goes to the player as well as into the deck, so the player has to be saved
    // afterwards, as both callers do.
    const Ref<BookData> book = giveBook(server, player, *usable[static_cast<std::size_t>(index)]);
    book->level = std::clamp(rank + random.between(-3, 3), 1, book->levelCap);
    book->status = figuresAt(*usable[static_cast<std::size_t>(index)], book->level);
    deck->bookKeys.push_back(book->uniqueKey);
    usable.erase(usable.begin() + index);
  }
  deck->deckIconKey = deck->bookKeys.getOr(0);
  // A deck has a fixed number of places; those left over hold 0.
  deck->bookKeys.edit().resize(VyxConstants::NUM_JOB_BOOKS);
  return deck;
}

}  // namespace

void Cast::populate() {
  const bool made = !server_.database.integers("SELECT uid FROM cast_members LIMIT 1").empty();
  // One transaction for all of it: a cast left half made would be taken for a finished one at the
  // next start, since a single row is enough for `made`.
  server_.database.transaction([this, made] {
    if (made) {
      mendDecks();
    } else {
      makeCast();
    }
    return 0;
  });
}

void Cast::mendDecks() {
  const Ref<GameDef> game = server_.staticArea.masterData().as<GameDef>();
  if (!game) return;
  const std::vector<Ref<BookDef>> books = booksOf(server_);
  for (const std::int32_t uid : server_.database.integers("SELECT uid FROM cast_members ORDER BY seat")) {
    const Ref<UserData> player = loadPlayer(server_, uid);
    // Seeded by uid, so what one member gets does not depend on how many others are mended.
    Random random(seed_ ^ static_cast<std::uint64_t>(uid) * 0x9E3779B97F4A7C15ULL);
    bool mended = false;
    for (auto& deck : player->jobDecks.edit()) {
      if (!deck) continue;
      // Only a deck holding a book that decks may not use is rebuilt, for the same job and rank.
      // The new deck passes this test, so a second run over the same master data changes nothing.
      const bool refused = std::ranges::any_of(deck->bookKeys, [&](std::int32_t key) {
        const Ref<BookData> book = player->bookMap.get(key);
        const Ref<BookDef> def = book ? game->bookMap.get(book->bookId) : nullptr;
        return def && def->organizeDisabled;
      });
      if (!refused) continue;
      const Ref<JobData> made = deckOf(server_, *player, deck->job, std::max(deck->jobRank, 1), books, random);
      made->rankPoint = deck->rankPoint;
      deck = made;
      mended = true;
    }
    if (mended) savePlayer(server_, player);
  }
}

void Cast::makeCast() {
  // One generator runs through all the steps below, so an added draw shifts everything after it.
  Random random(seed_);
  std::vector<std::int32_t> uids;
  for (int seat = 0; seat < SIZE; ++seat) uids.push_back(addMember(seat, ROLE_PLAYER, random));
  // Not added to `uids`, so the game master gets no follows, board or guild here.
  addMember(SIZE, ROLE_GAME_MASTER, random);

  // Neighbours in the list are friends, and every fifth follows the next without an answer yet.
  const std::int32_t now = TimeZoneUtil::epochMillisToOffsetSecs();
  for (int seat = 0; seat < SIZE; ++seat) {
    // The modulo closes the ring: the last member is a friend of the first.
    const std::int32_t uid = uids[seat], next = uids[(seat + 1) % SIZE], far = uids[(seat + 7) % SIZE];
    server_.follows.follow(uid, next, now - random.below(30 * DAY_SECS));
    server_.follows.follow(next, uid, now - random.below(30 * DAY_SECS));
    if (seat % 5 == 0) server_.follows.follow(uid, far, now - random.below(DAY_SECS));
  }

  // The boards list each member's friends, so all follows have to be in place by now.
  for (const std::int32_t uid : uids) {
    RecordList<BoardData> board = RecordList<BoardData>::makeEmpty();
    for (const std::int32_t other : server_.follows.friends(uid)) {
      const auto cell = make<BoardData>();
      cell->encodedUid = publicIdOf(other);
      cell->playCount = random.between(1, 60);
      cell->lastPlaySecs = lastPlaySecs(server_, other);
      cell->boardIndex = board.size() + 1;
      cell->boardLevel = random.between(1, 5);
      board.push_back(cell);
    }
    server_.accounts.save(uid, board, FRIEND_BOARD);
  }

  const auto guild = make<GuildData>();
  guild->guildName = CAST_GUILD_NAME;
  guild->comment = CAST_GUILD_COMMENT;
  guild->guildRank = 4;
  guild->activate = true;
  guild->uploadToGuildBoard = true;
  // Seat 0 leads the guild, and guild() finds it again through that seat. The others join from
  // seat 1 on, a day apart: 89 days ago, 88 days ago and so on.
  const std::int32_t gid = server_.guilds.create(guild, uids[0], now - 90 * DAY_SECS);
  for (int seat = 1; seat < GUILD_SIZE; ++seat) {
    const int position = seat == 1 ? GuildData::TYPE_GUILD_MEMBER_SUBLEADER : GuildData::TYPE_GUILD_MEMBER_NORMAL;
    server_.guilds.join(gid, {uids[seat], position, now - (90 - seat) * DAY_SECS});
  }
  seedGuildChat(gid, std::vector(uids.begin(), uids.begin() + GUILD_SIZE), random);
}

void Cast::seedGuildChat(std::int32_t gid, const std::vector<std::int32_t>& members, Random& random) {
  const std::int32_t now = TimeZoneUtil::epochMillisToOffsetSecs();
  for (int line = 0; line < GUILD_LINES; ++line) {
    const std::int32_t speaker = members[static_cast<std::size_t>(random.below(static_cast<int>(members.size())))];
    // The lines run from old to new, ten minutes apart, and the last is 600 seconds old. Texts
    // repeat when there are more lines than texts.
    const auto message = messageFrom(server_, speaker, MessageData::TYPE_GUILD_MEMBERS,
                                     std::string(GUILD_CHAT[static_cast<std::size_t>(line) % GUILD_CHAT.size()]),
                                     now - (GUILD_LINES - line) * 600);
    message->groupId = gid;
    server_.messages.post(message, gid);
  }
}

void Cast::greet(std::int32_t newcomer, std::int32_t member, const std::string& text, std::int32_t secs) {
  const auto message = messageFrom(server_, member, MessageData::TYPE_SOMEONE, text, secs);
  const Ref<UserData> player = loadPlayer(server_, newcomer);
  message->receivers.push_back(player->encodedUid);
  message->receiverNames.push_back(player->playerName);
  server_.messages.post(message, player->encodedUid);
}

std::int64_t Cast::actLater(int fromMillis, int toMillis, Scheduler::Task act) {
  return server_.scheduler.after(server_.random.between(fromMillis, toMillis), std::move(act));
}

// True means only that the member will follow in 2 to 8 seconds; `then` runs right after that. The
// membership test comes first, so following a real player uses up no draw.
bool Cast::answerFollow(std::int32_t member, std::int32_t player, Scheduler::Task then) {
  if (!contains(member) || !server_.random.chance(FOLLOW_BACK_PERCENT)) return false;
  actLater(2000, 8000, bindStatic([&server = server_, member, player, then = std::move(then)] {
             server.follows.follow(member, player, TimeZoneUtil::epochMillisToOffsetSecs());
             then();
           }));
  return true;
}

std::int32_t Cast::addMember(int seat, int role, Random& random) {
  // The uid is derived from the seat, and the account must be created before it can be loaded
  // below.
  const std::int32_t uid = Accounts::FIRST_CAST_UID + seat;
  server_.accounts.createAt(uid, deviceOf(seat));
  server_.database.run("INSERT INTO cast_members VALUES (?, ?, ?)", {uid, seat, role});
  const auto player = loadPlayer(server_, uid);
  const bool master = role == ROLE_GAME_MASTER;
  const CastName& name = CAST_NAMES[static_cast<std::size_t>(seat) % CAST_NAMES.size()];
  player->playerName = master ? std::string(GAME_MASTER_NAME) : std::string(name.name);
  player->gender = name.gender;
  player->profileComment = master ? "" : std::string(random.pick(std::span<const std::string_view>(CAST_COMMENTS)));
  player->currentDeckIndex = random.below(VyxConstants::NUM_JOBS);
  player->doneFirstLogin = true;
  player->noticeFlagData->tutorialProgress = NoticeFlagData::PROGRESS_MAX;
  // In UTF-8 a first byte with its top bit set is not ASCII: such a name gets `ja`, and one that
  // starts with a plain letter gets `en`.
  player->locale = name.name.front() & 0x80 ? "ja" : "en";

  // Ranks spread from beginners to veterans, with the chosen job the strongest.
  const int level = random.between(3, MAX_RANK - 10);
  const std::vector<Ref<BookDef>> books = booksOf(server_);
  // Decks are added in job order, so that `currentDeckIndex`, drawn as a job, is also the place of
  // that job's deck.
  for (std::int32_t job = 0; job < VyxConstants::NUM_JOBS; ++job) {
    // With a level of 10 and a draw of 15 the rank would be -5, and becomes 1.
    const int rank = job == player->currentDeckIndex ? level : std::max(1, level - random.between(2, 20));
    player->jobDecks.push_back(deckOf(server_, *player, job, rank, books, random));
  }
  const Ref<GameDef> game = server_.staticArea.masterData().as<GameDef>();
  const int genres = game ? game->quizGenreIdMax + 1 : 0;
  for (int genre = 0; genre < genres; ++genre)
    player->quizGenreRatings.push_back(random.between(-RATING_SPREAD, RATING_SPREAD));
  player->money = random.between(500, 90'000);
  savePlayer(server_, player);
  setLastPlaySecs(server_, uid, TimeZoneUtil::epochMillisToOffsetSecs() - random.below(3 * DAY_SECS));
  return uid;
}

void Cast::welcome(std::int32_t uid) {
  std::vector<std::int32_t> cast = members();
  if (cast.empty() || contains(uid) || !server_.accounts.load(uid, WELCOMED).isNull()) return;
  // This mark makes every later call return above, so a player is welcomed once.
  server_.accounts.save(uid, Value::ofInt(1), WELCOMED);
  Random random(seed_ ^ static_cast<std::uint64_t>(uid) * 0x9E3779B97F4A7C15ULL);
  const std::int32_t now = TimeZoneUtil::epochMillisToOffsetSecs();
  // The first members drawn become friends, and the rest stay followers without an answer. Each
  // one drawn leaves the list, so none comes twice, and a small cast ends the loop early.
  for (int i = 0; i < FRIENDS_OF_A_NEWCOMER + FOLLOWERS_OF_A_NEWCOMER && !cast.empty(); ++i) {
    const int index = random.below(static_cast<int>(cast.size()));
    const std::int32_t other = cast[static_cast<std::size_t>(index)];
    cast.erase(cast.begin() + index);
    // Nobody could ask a player who did not yet exist.
    server_.follows.follow(other, uid, now);
    if (i < FRIENDS_OF_A_NEWCOMER) server_.follows.follow(uid, other, now);
    // Only as many members write as there are greetings, beginning with the friends.
    if (i < static_cast<int>(GREETINGS.size()))
      greet(uid, other, std::string(GREETINGS[static_cast<std::size_t>(i)]), now);
  }
}

std::vector<std::int32_t> Cast::members() {
  return server_.database.integers("SELECT uid FROM cast_members WHERE role = ? ORDER BY seat", {ROLE_PLAYER});
}

std::optional<std::int32_t> Cast::gameMaster() {
  const auto found = server_.database.integers("SELECT uid FROM cast_members WHERE role = ?", {ROLE_GAME_MASTER});
  return found.empty() ? std::nullopt : std::optional(found[0]);
}

// Counts the game master too, whom members() leaves out.
bool Cast::contains(std::int32_t uid) {
  return !server_.database.run("SELECT 1 FROM cast_members WHERE uid = ?", {uid}).empty();
}

// Empty as long as populate() has not made the cast.
std::optional<std::int32_t> Cast::guild() {
  const auto leader = server_.database.integers("SELECT uid FROM cast_members WHERE seat = 0");
  return leader.empty() ? std::nullopt : server_.guilds.of(leader[0]);
}

}  // namespace vyx::server
