#include "server/Players.h"

#include <algorithm>
#include <ctime>

#include "base/TimeZoneUtil.h"
#include "protocol/VyxConstants.h"
#include "protocol/records/GameDef.h"
#include "server/Server.h"
#include "server/features/BookUnlocks.h"

namespace vyx::server {
namespace {

constexpr std::int32_t FIRST_PUBLIC_ID = 10000;
constexpr std::int32_t STARTING_MONEY = 1000;
constexpr int CHAT_SLOTS = 3;
constexpr int MAIN_DECK_SIZE = 3;

/// The stand-in runs on the player's own machine, so its zone is theirs.
std::int32_t localOffsetMillis() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<std::int32_t>(local.tm_gmtoff * 1000);
}

constexpr const char* LAST_PLAY = "lastPlay";
/// The key of a player's partners: for each, its uid, plays and the time of the latest, the latest partner first.
constexpr const char* PARTNERS = "partners";

Ref<UserData> newPlayer(std::int32_t uid) {
  const auto player = make<UserData>();
  player->uid = uid;
  player->encodedUid = publicIdOf(uid);
  player->money = STARTING_MONEY;
  player->timeZoneOffset = localOffsetMillis();
  player->noticeFlagData = make<NoticeFlagData>();
  player->noticeFlagData->noticeFlags = Bytes(NoticeFlagData::NOTICEFLAGS_LENGTH);
  player->joinedChatGuildIds = std::vector<std::int32_t>(CHAT_SLOTS, -1);
  return player;
}

Ref<JobData> starterDeck(Server& server, UserData& player, std::int32_t job, const std::vector<Ref<BookDef>>& books) {
  const auto deck = make<JobData>();
  deck->job = job;
  deck->jobRank = 1;
  for (const auto& def : books) {
    if (def->job != job || def->rarity != BookDef::RARE_0 || deck->bookKeys.size() == MAIN_DECK_SIZE) continue;
    deck->bookKeys.push_back(giveBook(server, player, *def)->uniqueKey);
  }
  deck->deckIconKey = deck->bookKeys.getOr(0);
  deck->bookKeys.edit().resize(VyxConstants::NUM_JOB_BOOKS);
  return deck;
}

/// The genre of the player's best rating; the first entry is the overall rating, no genre, and is never chosen, so a
/// list without genres gives 0. Among equal ratings the lowest genre wins.
std::int32_t bestGenre(const UserData& player) {
  const auto& ratings = player.quizGenreRatings.vector();
  if (ratings.size() < 2) return 0;
  return static_cast<std::int32_t>(std::max_element(ratings.begin() + 1, ratings.end()) - ratings.begin());
}

/// The deck's books in deck order, main then sub, with the sums of the main books' stats; its level is the whole part
/// of their mean level, as the client counts it at home and in the deck formation.
void describeDeck(const UserData& player, UserProfileData& profile) {
  const Ref<JobData> deck = player.jobDecks.getOr(player.currentDeckIndex);
  if (!deck) return;
  const Ref<BookData> leader = player.bookMap.get(deck->deckIconKey);
  profile.leaderBookId = leader ? leader->bookId : 0;
  profile.leaderBookLevel = leader ? leader->level : 0;
  std::int32_t levels = 0, books = 0;
  for (int slot = 0; slot < VyxConstants::NUM_JOB_BOOKS; ++slot) {
    const Ref<BookData> book = player.bookMap.get(deck->bookKeys.getOr(slot));
    profile.deckBookIds.push_back(book ? book->bookId : 0);
    if (!book || slot >= MAIN_DECK_SIZE) continue;
    levels += book->level;
    ++books;
    profile.deckLevel = levels / books;
    if (!book->status) continue;
    profile.deckHp += book->status->maxHp;
    profile.deckAtk += book->status->atk;
    profile.deckDef += book->status->def;
    profile.deckMnd += book->status->mnd;
  }
}

}  // namespace

Ref<UserData> loadPlayer(Server& server, std::int32_t uid) {
  const auto saved = server.accounts.load(uid).as<UserData>();
  if (!saved) return newPlayer(uid);
  // Books given before their unlocks were known get their material set here, and books that levelled before their
  // figures grew with them get the figures of their level: the cast's books were saved with their level written into
  // figures of level 1.
  Ref<GameDef> game;
  for (const auto& [key, book] : saved->bookMap) {
    prepareForUnlocks(server, *book);
    // Read only for a player who has books: a stand-in without master data still logs a new player in.
    if (!game) game = server.staticArea.masterData().as<GameDef>();
    const Ref<BookDef> def = game ? game->bookMap.get(book->bookId) : nullptr;
    if (!def) continue;
    const Ref<StatusParam> due = figuresAt(*def, book->level);
    const StatusParam* held = book->status.get();
    if (!held || held->level != due->level || held->maxHp != due->maxHp || held->atk != due->atk ||
        held->def != due->def || held->mnd != due->mnd) {
      book->status = due;
    }
  }
  return saved;
}

void savePlayer(Server& server, const Ref<UserData>& player) {
  server.accounts.save(player->uid, player);
}

std::int32_t publicIdOf(std::int32_t uid) {
  return FIRST_PUBLIC_ID + uid;
}

std::optional<std::int32_t> uidOfPublicId(Server& server, std::int32_t publicId) {
  const std::int64_t uid = std::int64_t{publicId} - FIRST_PUBLIC_ID;
  const auto found = server.database.integers("SELECT uid FROM accounts WHERE uid = ?", {uid});
  return found.empty() ? std::nullopt : std::optional(found[0]);
}

Ref<UserProfileData> profileOf(Server& server, std::int32_t uid, std::int32_t viewer) {
  const Ref<UserData> player = loadPlayer(server, uid);
  const auto profile = make<UserProfileData>();
  profile->encodedUid = player->encodedUid;
  profile->playerName = player->playerName;
  profile->job = player->currentDeckIndex;
  profile->comment = player->profileComment;
  profile->lastPlaySecs = lastPlaySecs(server, uid);
  // A sent request was made by the viewer, a received one by the other player: the time is that of the one follow.
  const std::int32_t sent = server.follows.since(viewer, uid);
  profile->followRequestSecs = sent != 0 ? sent : server.follows.since(uid, viewer);
  profile->followState = server.follows.state(viewer, uid);
  profile->highestRatingGenreIndex = bestGenre(*player);
  for (const auto& deck : player->jobDecks) profile->playerRanks.push_back(deck ? deck->jobRank : 0);
  describeDeck(*player, *profile);
  const auto guild = server.guilds.of(uid);
  profile->guildID = guild.value_or(0);
  profile->guildPosition = GuildData::TYPE_GUILD_MEMBER_NORMAL;
  for (const auto& member : guild ? server.guilds.members(*guild) : std::vector<Guilds::Member>()) {
    if (member.uid == uid) profile->guildPosition = member.position;
  }
  profile->guildDropoutSecs = -1;
  return profile;
}

Ref<MessageData> messageFrom(Server& server, std::int32_t uid, std::int32_t type, const std::string& text,
                             std::int32_t secs) {
  const Ref<UserProfileData> sender = profileOf(server, uid, uid);
  const auto message = make<MessageData>();
  message->type = type;
  message->sender = sender->encodedUid;
  message->senderName = sender->playerName;
  message->bookId = sender->leaderBookId;
  message->message = text;
  message->receivedSecs = secs;
  return message;
}

std::int32_t lastPlaySecs(Server& server, std::int32_t uid) {
  const Value saved = server.accounts.load(uid, LAST_PLAY);
  return saved.isNull() ? 0 : saved.integer();
}

void setLastPlaySecs(Server& server, std::int32_t uid, std::int32_t secs) {
  server.accounts.save(uid, Value::ofInt(secs), LAST_PLAY);
}

std::vector<Partner> partnersOf(Server& server, std::int32_t uid) {
  const Value saved = server.accounts.load(uid, PARTNERS);
  std::vector<Partner> partners;
  if (!saved.isInts()) return partners;
  const IntList flat = saved.ints();
  for (int i = 0; i + 2 < flat.size(); i += 3) partners.push_back({flat[i], flat[i + 1], flat[i + 2]});
  return partners;
}

std::int32_t playsWith(Server& server, std::int32_t uid, std::int32_t other) {
  for (const Partner& partner : partnersOf(server, uid)) {
    if (partner.uid == other) return partner.plays;
  }
  return 0;
}

std::int32_t bondLevel(std::int32_t plays) {
  if (plays <= 0) return 0;
  return std::min(MOST_BOND_LEVEL, 1 + plays / BATTLES_PER_BOND_LEVEL);
}

void recordParty(Server& server, std::int32_t uid, std::span<const std::int32_t> party, std::int32_t secs) {
  std::vector<Partner> partners = partnersOf(server, uid);
  // The first of the party ends in front, the others after it in their order.
  for (auto other = party.rbegin(); other != party.rend(); ++other) {
    if (*other == uid) continue;
    const auto known = std::ranges::find(partners, *other, &Partner::uid);
    const std::int32_t plays = known == partners.end() ? 1 : known->plays + 1;
    if (known != partners.end()) partners.erase(known);
    partners.insert(partners.begin(), {*other, plays, secs});
    // The cast plays only where a player sees it: a battle together is its latest play.
    if (server.cast.contains(*other) && lastPlaySecs(server, *other) < secs) setLastPlaySecs(server, *other, secs);
  }
  if (partners.size() > KEPT_PARTNERS) partners.resize(KEPT_PARTNERS);
  IntList flat = IntList::makeEmpty();
  for (const Partner& partner : partners) {
    flat.push_back(partner.uid);
    flat.push_back(partner.plays);
    flat.push_back(partner.lastSecs);
  }
  server.accounts.save(uid, Value::ofInts(flat), PARTNERS);
}

std::size_t recentListLength(Server& server) {
  const Ref<GameDef> game = server.staticArea.masterData().as<GameDef>();
  constexpr std::int32_t WITHOUT_A_RULE = 20;
  const std::int32_t length = game && game->rule ? game->rule->maxRecentChatUserNum : WITHOUT_A_RULE;
  return static_cast<std::size_t>(std::max(length, 0));
}

std::int32_t startingCap(const BookDef& def) {
  return 20 + 10 * def.rarity;
}

Ref<StatusParam> figuresAt(const BookDef& def, std::int32_t level) {
  const std::int32_t gained = std::max(level, 1) - 1;
  const auto status = make<StatusParam>();
  status->level = level;
  status->maxHp = 120 + 40 * def.rarity + gained * (12 + 4 * def.rarity);
  status->atk = 40 + 15 * def.rarity + gained * (4 + def.rarity);
  status->def = status->mnd = 30 + 10 * def.rarity + gained * (3 + def.rarity);
  return status;
}

Ref<BookData> giveBook(Server& server, UserData& player, const BookDef& def) {
  const auto book = make<BookData>();
  book->bookId = def.id;
  for (const auto& [key, owned] : player.bookMap) book->uniqueKey = std::max(book->uniqueKey, key);
  ++book->uniqueKey;
  book->level = 1;
  book->levelCap = startingCap(def);
  book->acquiredSecs = TimeZoneUtil::epochMillisToOffsetSecs();
  book->status = figuresAt(def, book->level);
  prepareForUnlocks(server, *book);
  player.bookMap.set(book->uniqueKey, book);

  auto& acquired = player.acquiredBookIds;
  if (!acquired.contains(def.id)) acquired.edit().insert(std::ranges::upper_bound(acquired, def.id), def.id);
  player.numAcquiredBooks = acquired.size();
  return book;
}

void giveStarterDecks(Server& server, UserData& player) {
  // Without master data the decks come empty, at their first rank.
  const Ref<GameDef> game = server.staticArea.masterData().as<GameDef>();
  std::vector<Ref<BookDef>> books = game ? game->bookMap.values() : std::vector<Ref<BookDef>>();
  std::ranges::sort(books, {}, [](const auto& def) { return def->id; });
  // A player who came as a guest before its opening has them already.
  if (player.jobDecks.size() < VyxConstants::NUM_JOBS) player.jobDecks.edit().resize(VyxConstants::NUM_JOBS);
  for (std::int32_t job = 0; job < VyxConstants::NUM_JOBS; ++job) {
    if (!player.jobDecks[job]) player.jobDecks[job] = starterDeck(server, player, job, books);
  }
}

}  // namespace vyx::server
