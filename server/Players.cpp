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

Ref<UserData> newPlayer(std::int32_t uid) {
  const auto player = make<UserData>();
  player->uid = uid;
  player->encodedUid = FIRST_PUBLIC_ID + uid;
  player->money = STARTING_MONEY;
  player->timeZoneOffset = localOffsetMillis();
  player->noticeFlagData = make<NoticeFlagData>();
  player->noticeFlagData->noticeFlags = Bytes(NoticeFlagData::NOTICEFLAGS_LENGTH);
  player->joinedChatGuildIds = std::vector<std::int32_t>(CHAT_SLOTS, -1);
  return player;
}

Ref<StatusParam> startingStatus(const BookDef& def) {
  const auto status = make<StatusParam>();
  status->level = 1;
  status->maxHp = 120 + 40 * def.rarity;
  status->atk = 40 + 15 * def.rarity;
  status->def = status->mnd = 30 + 10 * def.rarity;
  return status;
}

Ref<JobData> starterDeck(UserData& player, std::int32_t job, const std::vector<Ref<BookDef>>& books) {
  const auto deck = make<JobData>();
  deck->job = job;
  deck->jobRank = 1;
  for (const auto& def : books) {
    if (def->job != job || def->rarity != BookDef::RARE_0 || deck->bookKeys.size() == MAIN_DECK_SIZE) continue;
    deck->bookKeys.push_back(giveBook(player, *def)->uniqueKey);
  }
  deck->deckIconKey = deck->bookKeys.getOr(0);
  deck->bookKeys.edit().resize(VyxConstants::NUM_JOB_BOOKS);
  return deck;
}

}  // namespace

Ref<UserData> loadPlayer(Server& server, std::int32_t uid) {
  const auto saved = server.accounts.load(uid).as<UserData>();
  if (!saved) return newPlayer(uid);
  // Books given before their unlocks were known get their material set here.
  const GameDef& master = *server.staticArea.masterData().record<GameDef>();
  for (const auto& [key, book] : saved->bookMap) prepareForUnlocks(master, *book);
  return saved;
}

Ref<BookData> giveBook(UserData& player, const BookDef& def) {
  const auto book = make<BookData>();
  book->bookId = def.id;
  for (const auto& [key, owned] : player.bookMap) book->uniqueKey = std::max(book->uniqueKey, key);
  ++book->uniqueKey;
  book->level = 1;
  book->levelCap = 20 + 10 * def.rarity;
  book->acquiredSecs = TimeZoneUtil::epochMillisToOffsetSecs();
  book->status = startingStatus(def);
  player.bookMap.set(book->uniqueKey, book);

  auto& acquired = player.acquiredBookIds;
  if (!acquired.contains(def.id)) acquired.edit().insert(std::ranges::upper_bound(acquired, def.id), def.id);
  player.numAcquiredBooks = acquired.size();
  return book;
}

void giveStarterDecks(Server& server, UserData& player) {
  std::vector<Ref<BookDef>> books = server.staticArea.masterData().record<GameDef>()->bookMap.values();
  std::ranges::sort(books, {}, [](const auto& def) { return def->id; });
  for (std::int32_t job = 0; job < VyxConstants::NUM_JOBS; ++job) {
    player.jobDecks.push_back(starterDeck(player, job, books));
  }
}

}  // namespace vyx::server
