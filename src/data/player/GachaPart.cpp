/*
 * Keeps a player's gacha counts directly in the login record. The methods reach a count through
 * `entry`, which creates the gacha's entry on first use, and write through a reference, so a
 * change is in the shared `UserData` at once. `init` must have supplied that record before.
 */
#include "data/player/GachaPart.h"

#include "data/player/Counts.h"

namespace vyx {

void GachaPart::addTicket(std::int32_t id, std::int32_t amount) {
  std::int32_t& tickets = entry(id).numTicket;
  if (amount <= 0) throw Error();
  tickets = counts::sum(tickets, amount);
}

bool GachaPart::canAddTicket(std::int32_t id, std::int32_t amount) {
  return counts::fits(getTicketNum(id), amount, UserGachaData::TICKET_MAX);
}

void GachaPart::consumeTicket(std::int32_t id, std::int32_t amount) {
  std::int32_t& tickets = entry(id).numTicket;
  if (tickets < amount) throw Error();
  tickets = counts::sum(tickets, -std::int64_t{amount});
}

void GachaPart::increasePlayCount(std::int32_t id) {
  std::int32_t& draws = entry(id).playCount;
  draws = counts::sum(draws, 1);
}

void GachaPart::increasePayCount(std::int32_t id, std::int32_t priceIndex, std::int32_t payIndex) {
  WireList<IntList>& table = entry(id).payCounts;
  if (priceIndex < 0 || payIndex < 0) return;
  // The inner call makes room for the price's row, the outer one for the payment's column: indices
  // 2 and 1 on an empty table give three rows, the last with two counts.
  std::int32_t& payments = counts::grownTo(counts::grownTo(table, priceIndex, IntList::makeEmpty()), payIndex);
  payments = counts::sum(payments, 1);
}

std::int32_t GachaPart::getPayCount(std::int32_t id, std::int32_t priceIndex, std::int32_t payIndex) {
  return entry(id).payCounts.getOr(priceIndex).getOr(payIndex);
}

UserGachaData& GachaPart::entry(std::int32_t id) {
  RecordMap<UserGachaData>& map = data_->gachaMap;
  if (!map.get(id)) map.set(id, make<UserGachaData>());
  return *map.get(id);
}

}  // namespace vyx
