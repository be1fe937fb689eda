/*
 * Answers requests about a player's own books: switching the favorite mark, trading materials for
 * unlock points, listing the unlock steps and buying one. The handlers all resolve the book
 * through ownedBook, refuse a bad request before changing anything themselves, then save the
 * player. exchangeMaterials earns the points that unlock spends together with money, and both
 * recount unlockableCount afterwards.
 */
#include <algorithm>

#include "protocol/VyxServletConstants.h"
#include "protocol/records/BookRecords.h"
#include "protocol/records/GameDef.h"
#include "server/Players.h"
#include "server/Server.h"
#include "server/features/BookUnlocks.h"
#include "server/features/Features.h"

namespace vyx::server {
namespace {

using Ids = VyxServletConstants;

const GameDef& master(Request& request) {
  return *request.server.staticArea.masterData().record<GameDef>();
}

// The book is the record from the player's own bookMap, so an edit through it is stored when save
// writes the player.
struct OwnedBook {
  Ref<UserData> player;
  Ref<BookData> book;
  Ref<BookDef> def;
};

/// The copy that the first integer names; a key that the player does not own is refused.
OwnedBook ownedBook(Request& request) {
  OwnedBook owned{loadPlayer(request.server, request.uid), nullptr, nullptr};
  owned.book = owned.player->bookMap.get(request.packet.payloadInt.getOr(0, -1));
  // A key without a book and a book without a definition both end as a null def, so the one test
  // below refuses either.
  owned.def = owned.book ? master(request).bookMap.get(owned.book->bookId) : nullptr;
  if (!owned.def) throw Refusal(Ids::RESPONSE_INVALID_REQUEST);
  prepareForUnlocks(request.server, *owned.book);
  return owned;
}

void save(Request& request, const OwnedBook& owned) {
  request.server.accounts.save(request.uid, owned.player);
}

/// A lock that the server set stays.
Value switchFavorite(Request& request) {
  const OwnedBook owned = ownedBook(request);
  std::int32_t& favorite = owned.book->favorite;
  if (favorite != BookData::FAVORITE_FORCE) {
    favorite = favorite == BookData::FAVORITE_OFF ? BookData::FAVORITE_ON : BookData::FAVORITE_OFF;
  }
  save(request, owned);
  return Value::array({Value::ofInt(favorite)});
}

// rankPoint holds only the progress inside the current rank, and points[rank] is the price of
// leaving it. With prices of 100, 150 and 200 for ranks 1 to 3, a deck at rank 1 with 80 points
// that gains 200 pays 100, then 150, and stands at rank 3 with 30.
void addRankPoints(const GameDef& master, JobData& deck, std::int32_t amount) {
  const PlayerRankDef& ranks = *master.playerRank;
  deck.rankPoint += amount;
  while (deck.jobRank < ranks.maxRank && ranks.points.hasIndex(deck.jobRank) &&
         deck.rankPoint >= ranks.points[deck.jobRank]) {
    deck.rankPoint -= ranks.points[deck.jobRank];
    ++deck.jobRank;
  }
  if (deck.jobRank >= ranks.maxRank) deck.rankPoint = 0;
}

/// An empty set is shown, but there is nothing to trade in it.
Value exchangeMaterials(Request& request) {
  const OwnedBook owned = ownedBook(request);
  UserData& player = *owned.player;
  const UnlockPointMaterialData& set = *owned.book->currentUnlockMaterial;
  if (set.materials.empty() || set.rewardUnlockPoint <= 0) throw Refusal(Ids::RESPONSE_INVALID_REQUEST);
  // Check every entry before taking any, so that a refusal leaves the player's materials whole.
  for (const auto& entry : set.materials) {
    if (entry->amount <= 0 || player.materialItems.getOr(entry->materialId) < entry->amount) {
      throw Refusal(Ids::RESPONSE_INVALID_REQUEST);
    }
  }
  for (const auto& entry : set.materials) player.materialItems[entry->materialId] -= entry->amount;

  BookData& book = *owned.book;
  // Copied here because set refers into currentUnlockMaterial, which is replaced below.
  const std::int32_t gained = set.rewardUnlockPoint;
  book.unlockPoint += gained;
  // This running total is not lowered by unlock and chooses the next material set, while
  // unlockPoint is the balance to spend.
  book.unlockPointAccum += gained;
  book.currentUnlockMaterial = materialSet(request.server, owned.def->id, book.unlockPointAccum);
  book.unlockableCount = countUnlockable(unlockSteps(request.server, owned.def->id), book, player.money);
  const std::int32_t rankPoints = gained / 2;
  if (const Ref<JobData> deck = player.jobDecks.getOr(owned.def->job))
    addRankPoints(master(request), *deck, rankPoints);
  save(request, owned);
  return Value::array({book.currentUnlockMaterial, Value::ofInts({gained, book.unlockableCount, rankPoints})});
}

Value getUnlockList(Request& request) {
  const OwnedBook owned = ownedBook(request);
  // The listing changes nothing itself; the save keeps what prepareForUnlocks may have set on the
  // book.
  save(request, owned);
  const UnlockSteps steps = unlockSteps(request.server, owned.def->id);
  return Value::array({steps.abilities, steps.levels});
}

/// Answers [the unlocked index, the points spent, the money spent, the new unlockable count].
Value unlock(Request& request) {
  const OwnedBook owned = ownedBook(request);
  BookData& book = *owned.book;
  UserData& player = *owned.player;
  const std::int32_t type = request.packet.payloadInt.getOr(1, -1);
  const std::int32_t index = request.packet.payloadInt.getOr(2, -1);
  const UnlockSteps steps = unlockSteps(request.server, owned.def->id);
  const bool isLevel = type == BookDef::UNLOCKTYPE_LEVEL;
  if (!isLevel && type != BookDef::UNLOCKTYPE_ABILITY) throw Refusal(Ids::RESPONSE_INVALID_REQUEST);

  const Ref<UnlockParam> step = (isLevel ? steps.levels : steps.abilities).getOr(index);
  // An ability's index is its bit of the unlocked bits.
  if (!step || (!isLevel && index >= 31)) throw Refusal(Ids::RESPONSE_INVALID_REQUEST);
  // Bits 0 to 30 only, which keeps clear of the sign bit: with a stored value of 5 (binary 101),
  // indexes 0 and 2 are unlocked and 1 is not.
  const auto unlocked = [&book](std::int32_t bit) {
    return bit >= 0 && bit < 31 && (book.unlockedIndicesBits >> bit & 1);
  };
  // Levels open strictly in order: at a count of 3, indexes 0 to 2 are done, 3 is ready and 4 has
  // to wait. An ability waits for the one index it names, or for none if that is negative.
  const bool done = isLevel ? book.levelUnlockedCount > index : unlocked(index);
  const bool ready = isLevel ? book.levelUnlockedCount == index
                             : step->conditionUnlockedIndex < 0 || unlocked(step->conditionUnlockedIndex);
  if (done || !ready || step->conditionLevel > book.level || step->unlockPoint > book.unlockPoint ||
      step->price > player.money) {
    throw Refusal(Ids::RESPONSE_INVALID_REQUEST);
  }

  book.unlockPoint -= step->unlockPoint;
  player.money -= step->price;
  if (isLevel) {
    ++book.levelUnlockedCount;
    book.levelCap += step->intParam.getOr(0);
  } else {
    book.unlockedIndicesBits |= 1 << index;
    if (const Ref<AbilityParam> ability = step->objectParam) {
      if (book.abilities.isNull()) book.abilities = RecordList<AbilityParam>::makeEmpty();
      book.abilities.push_back(ability);
    }
  }
  // Count after paying, as the points and money left decide what is still within reach.
  book.unlockableCount = countUnlockable(steps, book, player.money);
  save(request, owned);
  return Value::ofInts({index, step->unlockPoint, step->price, book.unlockableCount});
}

}  // namespace

void addBooks(Server& server) {
  server.on(Ids::HOME_SWITCH_FAVORITE, &switchFavorite);
  server.on(Ids::HOME_EXCHANGE_UNLOCKMATERIAL, &exchangeMaterials);
  server.on(Ids::HOME_GET_UNLOCKLIST, &getUnlockList);
  server.on(Ids::HOME_UNLOCK, &unlock);
}

}  // namespace vyx::server
