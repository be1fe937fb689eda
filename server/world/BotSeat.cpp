/*
 * Turns stored players into participants of a battle and decides how bots play. fillSeats() orders
 * the possible members for the free seats and has battlePlayerOf() build the record of each one
 * chosen. The seat's rank, taken from the current deck, then enters every BotPolicy decision but
 * the stamp. Choices and delays are drawn from the Random that is passed in, so the number and
 * order of draws matter when a battle is to repeat itself.
 */
#include "server/world/BotSeat.h"

#include <algorithm>
#include <cstdlib>

#include "protocol/VyxConstants.h"
#include "server/Players.h"
#include "server/Server.h"

namespace vyx::server {
namespace {

constexpr int SEATS = 4;
constexpr int MAIN_BOOKS = 3;

int rankOf(const UserData& player) {
  const Ref<JobData> deck = player.jobDecks.getOr(player.currentDeckIndex);
  return deck ? std::max(deck->jobRank, 1) : 1;
}

}  // namespace

Ref<BattlePlayerInfo> battlePlayerOf(Server& server, std::int32_t uid, std::int32_t index) {
  // A guest of a rental room plays with the deck it was lent.
  const Ref<UserData> player = server.rooms.asPlayed(loadPlayer(server, uid));
  const auto info = make<BattlePlayerInfo>();
  info->encodedUid = player->encodedUid;
  info->index = index;
  info->visible = true;
  info->pseudoPlayer = server.cast.contains(uid);
  info->playerName = player->playerName;
  info->deckJob = player->currentDeckIndex;
  info->status = make<StatusParam>();
  info->correctCountDifficulty = std::vector<std::int32_t>(BotPolicy::DIFFICULTIES, 0);
  info->battleItems = player->battleItems;
  const Ref<JobData> deck = player->jobDecks.getOr(player->currentDeckIndex);
  // Only the first three places of the deck count. A missing book is skipped in all four skill
  // book lists alike, so that one index means the same book in each.
  for (int slot = 0; deck && slot < MAIN_BOOKS; ++slot) {
    const Ref<BookData> book = player->bookMap.get(deck->bookKeys.getOr(slot));
    if (!book) continue;
    if (info->leaderBookId == 0) info->leaderBookId = book->bookId;
    info->skillBookIds.push_back(book->bookId);
    info->skillBookLevels.push_back(book->level);
    info->skillBookPowerPercents.push_back(100);
    info->usedSkillBooks.push_back(0);
    if (book->status) {
      info->status->maxHp += book->status->maxHp;
      info->status->atk += book->status->atk;
      info->status->def += book->status->def;
      info->status->mnd += book->status->mnd;
    }
    for (const auto& ability : book->abilities) {
      if (ability) info->abilities.push_back(IntList({ability->type, ability->power}));
    }
  }
  info->status->level = rankOf(*player);
  // Full health, so this has to follow the summing of the books.
  info->hp = info->status->maxHp;
  return info;
}

std::vector<BotSeat> fillSeats(Server& server, std::span<const std::int32_t> takenUids, int rank, Random& random,
                               std::span<const std::int32_t> party) {
  std::vector<std::pair<int, std::int32_t>> candidates;
  // The party's players who are not of the cast (the others of a room) are played here as the cast is.
  std::vector<std::int32_t> pool = server.cast.members();
  for (const std::int32_t uid : party) {
    if (std::ranges::find(pool, uid) == pool.end()) pool.push_back(uid);
  }
  for (const std::int32_t uid : pool) {
    if (std::ranges::find(takenUids, uid) != takenUids.end()) continue;
    // A little chance in the order, so that the same party does not come every time.
    int distance = std::abs(rankOf(*loadPlayer(server, uid)) - rank) + random.below(8);
    if (const auto member = std::ranges::find(party, uid); member != party.end()) {
      // Party members get negative distances in their order, -3, -2 and -1 for a party of three,
      // and so sort before the others, whose distances start at 0.
      distance = static_cast<int>(member - party.begin()) - static_cast<int>(party.size());
    }
    candidates.emplace_back(distance, uid);
  }
  std::ranges::sort(candidates);
  std::vector<BotSeat> seats;
  for (const auto& [distance, uid] : candidates) {
    // With one seat taken, the new ones get 1, 2 and 3.
    const auto index = static_cast<std::int32_t>(takenUids.size() + seats.size());
    if (index >= SEATS) break;
    seats.push_back({uid, rankOf(*loadPlayer(server, uid)), battlePlayerOf(server, uid, index)});
  }
  return seats;
}

int BotPolicy::chooseQuiz(const BotSeat& seat, std::span<const int> difficulties) {
  if (difficulties.empty()) return -1;
  // A strong reader reaches for the hardest quiz it still expects to answer; a weak one plays safe.
  int best = 0;
  for (int i = 0; i < static_cast<int>(difficulties.size()); ++i) {
    // The chance times a value that grows by a quarter with each difficulty. Rank 20 gives 65 *
    // 100 = 6500, 53 * 125 = 6625 and 41 * 150 = 6150 for difficulties 0 to 2, so 1 wins; equal
    // figures keep the earlier quiz.
    const int expected = rightPercent(seat.rank, difficulties[i]) * (100 + 25 * difficulties[i]);
    const int bestExpected = rightPercent(seat.rank, difficulties[best]) * (100 + 25 * difficulties[best]);
    if (expected > bestExpected) best = i;
  }
  return random_.chance(80) ? best : random_.below(static_cast<int>(difficulties.size()));
}

int BotPolicy::choiceDelayMillis(const BotSeat& seat) {
  // From rank 40 on the bonus stays at 400 ms, so the shortest delay is 500.
  return random_.between(900, 2600) - std::min(seat.rank, 40) * 10;
}

int BotPolicy::rightPercent(int rank, int difficulty) {
  // Rank 20 at difficulty 2 gives 55 + 10 - 24 = 41. Rank 1 at difficulty 4 gives 55 + 0 - 48 = 7,
  // which is raised to 15.
  return std::clamp(55 + rank / 2 - 12 * std::clamp(difficulty, 0, DIFFICULTIES - 1), 15, 95);
}

int BotPolicy::chooseOption(const BotSeat& seat, int difficulty, int correctIndex, int optionCount) {
  if (optionCount <= 1 || random_.chance(rightPercent(seat.rank, difficulty))) return correctIndex;
  const int other = random_.below(optionCount - 1);
  // Steps over the right option: if that is 1 of four, the draws 0, 1 and 2 become 0, 2 and 3.
  return other >= correctIndex ? other + 1 : other;
}

int BotPolicy::answerDelayMillis(const BotSeat& seat, int difficulty) {
  // From rank 50 on 750 ms come off, which leaves at least 750 for the easiest quiz.
  return random_.between(1500, 4500) + 600 * std::clamp(difficulty, 0, DIFFICULTIES - 1) - std::min(seat.rank, 50) * 15;
}

bool BotPolicy::usesReadySkill(const BotSeat& seat) {
  // The cap of 90 is reached at rank 40.
  return random_.chance(std::min(50 + seat.rank, 90));
}

bool BotPolicy::answersCollaboTurn(const BotSeat& seat) {
  return random_.chance(std::min(60 + seat.rank / 2, 90));
}

bool BotPolicy::sendsStamp() {
  return random_.chance(15);
}

}  // namespace vyx::server
