/*
 * Sells books by weighted random draw from three fixed offers, and answers two packets: one lists
 * the offers with the player's counters, the other plays one. A play turns the chosen offer into
 * what holds at this moment, finds an alternative the player can pay, charges it, draws and grants
 * the books, then saves the player. The counters kept per gacha id tie these steps together, since
 * tickets, the play limit and prices that change with use are all read from them. Every check that
 * returns an error code comes before the charge.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <string>
#include <vector>

#include "protocol/VyxServletConstants.h"
#include "protocol/records/GachaRecords.h"
#include "protocol/records/GameDef.h"
#include "server/Players.h"
#include "server/Server.h"
#include "server/features/BookUnlocks.h"
#include "server/features/Features.h"

namespace vyx::server {
namespace {

using Ids = VyxServletConstants;

// These ids are also the keys of the player's saved gachaMap, and the festival's id names its
// ticket, so renumbering an offer would hand its counters and tickets to another.
constexpr std::int32_t STANDARD = 1;
constexpr std::int32_t PREMIUM = 2;
constexpr std::int32_t FESTIVAL = 3;

/// Readers' books; the enemies' ids begin above.
constexpr std::int32_t LAST_READER_BOOK = 9000;
// Rarity runs from 0 to 4 and indexes the weights; a book outside that range never enters a draw.
constexpr std::int32_t RARITIES = 5;
/// The tickets that a newcomer finds at the festival on the first visit.
constexpr std::int32_t WELCOME_TICKETS = 3;
// Compared with playCount, which counts plays and not books drawn.
constexpr std::int32_t FESTIVAL_PLAY_LIMIT = 5;
/// The festival runs in rounds of two weeks; its tickets are taken for three days more.
constexpr std::time_t FESTIVAL_ROUND = 14 * 24 * 3600;
constexpr std::time_t TICKET_GRACE = 3 * 24 * 3600;
constexpr std::string_view FIRST_DRAW_FREE = " Your first book here is free.";

struct Offer {
  Ref<ShopGachaDef> def;
  /// The chance of each rarity, out of their sum.
  std::array<int, RARITIES> weights;
};

// An empty table means a fixed price. With a table, the number of earlier payments picks the
// price, and the amount given here is replaced.
Ref<PayItemParam> alternative(std::int32_t kind, std::int32_t id, std::int32_t num, std::int32_t draws,
                              std::vector<double> table = {}) {
  auto pay = make<PayItemParam>();
  pay->item = make<ItemParam>(kind, id, num);
  pay->num = draws;
  if (!table.empty()) {
    auto sequence = make<SequenceTable>();
    sequence->rate = 1;
    sequence->values = FloatList(std::move(table));
    pay->itemValueTable = sequence;
  }
  return pay;
}

Ref<ShopGachaPriceDef> price(std::vector<Ref<PayItemParam>> alternatives) {
  auto option = make<ShopGachaPriceDef>();
  for (auto& pay : alternatives) option->items.push_back(std::move(pay));
  return option;
}

// The id doubles as the banner id and the only motion banner, so a new offer needs a banner under
// its own id.
Ref<ShopGachaDef> gacha(std::int32_t id, std::int32_t category, std::int32_t sortIndex, std::string information) {
  auto def = make<ShopGachaDef>();
  def->id = id;
  def->category = category;
  def->sortIndex = sortIndex;
  def->bannerId = id;
  def->motionBannerIds = IntList({id});
  def->information = std::move(information);
  return def;
}

/// The three offers of the shop. The first single draw of the standard shelf is free, which the tutorial relies on.
const std::vector<Offer>& offers() {
  // Built once, on the first call, and then shared by every request, so nothing may write to these
  // definitions; offerData copies one before it changes the text.
  static const std::vector<Offer> all = [] {
    std::vector<Offer> list;
    auto standard = gacha(STANDARD, 0, 1, "Books of every shelf, for coins.");
    standard->prices.push_back(price({alternative(ItemParam::KIND_MONEY, 300, 1, 1, {0, 300})}));
    // A weight of 0 keeps a rarity out of the draw altogether: this shelf never gives rarity 4,
    // and the other two never give rarity 0.
    list.push_back({standard, {60, 28, 9, 3, 0}});

    auto premium = gacha(PREMIUM, 1, 2, "Rare books for starstones. Ten at once bring one more.");
    premium->prices.push_back(price({alternative(ItemParam::KIND_FREE_METAL, 30, 1, 1)}));
    premium->prices.push_back(price({alternative(ItemParam::KIND_FREE_METAL, 300, 1, 11)}));
    list.push_back({premium, {0, 40, 35, 20, 5}});

    auto festival = gacha(FESTIVAL, 2, 3, "The lantern festival: five draws for each reader, tickets welcome.");
    festival->abbreviation = "Lantern";
    festival->playLimit = FESTIVAL_PLAY_LIMIT;
    festival->prices.push_back(price({alternative(ItemParam::KIND_FREE_METAL, 50, 1, 1),
                                      alternative(ItemParam::KIND_GACHA_TICKET, FESTIVAL, 1, 1)}));
    list.push_back({festival, {0, 30, 40, 25, 5}});
    return list;
  }();
  return all;
}

// The pointer leads into the static list and stays valid; an unknown id gives null.
const Offer* offerOf(std::int32_t id) {
  const auto& all = offers();
  const auto found = std::ranges::find_if(all, [id](const Offer& offer) { return offer.def->id == id; });
  return found == all.end() ? nullptr : &*found;
}

// Written in the server's local time zone, so the same end reads differently on a machine set to
// another one.
std::string termText(std::time_t end) {
  std::tm local{};
  localtime_r(&end, &local);
  std::array<char, 32> text{};
  std::strftime(text.data(), text.size(), "%Y/%m/%d %H:%M", &local);
  return text.data();
}

std::int32_t secondsLeft(std::time_t end, std::time_t now) {
  return static_cast<std::int32_t>(std::max<std::time_t>(0, end - now));
}

/// The chance of a book of four or five stars, in percent.
double rarePercentOf(const Offer& offer) {
  // Works from the weights alone: the premium offer has 20 + 5 out of 100, which gives 25.
  int total = 0;
  for (const int weight : offer.weights) total += weight;
  const int rare = offer.weights[RARITIES - 2] + offer.weights[RARITIES - 1];
  return total > 0 ? 100.0 * rare / total : 0;
}

/// Whether the standard shelf's first single draw is still to come, and so free.
bool firstDrawAhead(const UserData& player) {
  // Reads through getOr, so a player without counters counts as not having drawn, and no entry is
  // made on the way.
  const Ref<UserGachaData> counters = player.gachaMap.get(STANDARD);
  return !counters || counters->payCounts.getOr(0).getOr(0, 0) == 0;
}

/// What the shop offers now to this player; the festival's periods follow the calendar.
Ref<ShopGachaData> offerData(const Offer& offer, std::time_t now, const UserData& player) {
  auto data = make<ShopGachaData>();
  data->def = offer.def;
  if (offer.def->id == STANDARD && firstDrawAhead(player)) {
    // The definition is shared by all players, so the note goes onto a copy.
    data->def = make<ShopGachaDef>(*offer.def);
    data->def->information += FIRST_DRAW_FREE;
  }
  data->bonusRate = offer.def->id == PREMIUM ? 1.5 : 1;
  data->rarePercent = rarePercentOf(offer);
  // -1 stands for no end. choosePayment tests for exactly 0, so an offer without a period stays
  // open.
  data->restEndTime = data->restTicketEndTime = data->restTime = -1;
  if (offer.def->id == FESTIVAL) {
    // Rounds are counted from the epoch, so all players share them. The end lies strictly after
    // now: at 1209600, the very start of a round, it is 2419200.
    const std::time_t end = (now / FESTIVAL_ROUND + 1) * FESTIVAL_ROUND;
    data->restEndTime = data->restTime = secondsLeft(end, now);
    data->restTicketEndTime = secondsLeft(end + TICKET_GRACE, now);
    data->term = termText(end);
    data->ticketTerm = termText(end + TICKET_GRACE);
  }
  return data;
}

Value offerList(std::time_t now, const UserData& player) {
  std::vector<Value> list;
  for (const Offer& offer : offers()) list.emplace_back(offerData(offer, now, player));
  return Value::array(std::move(list));
}

// Makes the entry when it is missing, so even a look at the counters through here can add one to
// the player.
UserGachaData& countersOf(UserData& player, std::int32_t id) {
  if (!player.gachaMap.get(id)) player.gachaMap.set(id, make<UserGachaData>());
  return *player.gachaMap.get(id);
}

// Saved counts are found by position alone: reordering an offer's prices or their alternatives
// would attach old counts to the wrong one. Use the reference at once, as a later call may resize
// the rows.
std::int32_t& payCount(UserGachaData& counters, std::int32_t priceIndex, std::int32_t payIndex) {
  auto& table = counters.payCounts.edit();
  if (static_cast<int>(table.size()) <= priceIndex) table.resize(priceIndex + 1, IntList::makeEmpty());
  auto& row = table[priceIndex].edit();
  if (static_cast<int>(row.size()) <= payIndex) row.resize(payIndex + 1, 0);
  return row[payIndex];
}

/// The alternative at the price that its payments so far have reached, as the client prices it.
ItemParam costOf(const PayItemParam& pay, std::int32_t payments) {
  // A copy, because the item belongs to the shared offer.
  ItemParam cost = *pay.item;
  if (!pay.itemValueTable) return cost;
  const auto value = static_cast<std::int32_t>(std::trunc(pay.itemValueTable->valueAt(payments)));
  if (cost.hasNumber()) {
    cost.num = value;
  } else {
    cost.id = value;
    cost.num = 1;
  }
  return cost;
}

std::int32_t held(UserData& player, const ItemParam& item) {
  // Starstones count free and charged ones together, which charge relies on when it splits the
  // amount. For a ticket, the item's id says whose counters hold it.
  switch (item.kind) {
    case ItemParam::KIND_MONEY: return player.money;
    case ItemParam::KIND_FREE_METAL: return player.freeMetal + player.chargeMetal;
    case ItemParam::KIND_CHARGE_METAL: return player.chargeMetal;
    case ItemParam::KIND_GACHA_TICKET: return countersOf(player, item.id).numTicket;
    default: return 0;
  }
}

// Kinds without a number carry the amount in their id, as costOf writes it.
std::int32_t amountOf(const ItemParam& item) {
  return item.hasNumber() ? item.num : item.id;
}

void charge(UserData& player, const ItemParam& item) {
  const std::int32_t amount = amountOf(item);
  switch (item.kind) {
    case ItemParam::KIND_MONEY: player.money -= amount; return;
    case ItemParam::KIND_FREE_METAL: {
      // Free starstones go first and charged ones cover the rest: a price of 30 with 20 free and
      // 50 charged leaves 0 and 40. The caller must have compared the price with held, as nothing
      // here stops a balance from going below zero.
      const std::int32_t fromFree = std::min(amount, player.freeMetal);
      player.freeMetal -= fromFree;
      player.chargeMetal -= amount - fromFree;
      return;
    }
    case ItemParam::KIND_CHARGE_METAL: player.chargeMetal -= amount; return;
    case ItemParam::KIND_GACHA_TICKET: countersOf(player, item.id).numTicket -= amount; return;
    // Reached by an unknown kind at a price of 0, since held answers 0 for it and that is enough.
    default: throw Refusal(Ids::RESPONSE_INVALID_REQUEST);
  }
}

struct Payment {
  ItemParam item;
  std::int32_t payIndex = -1;
  std::int32_t draws = 0;
};

/// Held tickets first, whatever their place; other alternatives only while the gacha's own period lasts too.
std::optional<Payment> choosePayment(UserData& player, const ShopGachaData& data, std::int32_t priceIndex) {
  const auto& option = data.def->prices.getOr(priceIndex);
  if (!option || option->items.isNull() || data.restTicketEndTime == 0) return std::nullopt;
  UserGachaData& counters = countersOf(player, data.def->id);
  // Two passes over the same alternatives, tickets in the first. At the festival starstones stand
  // at index 0 and the ticket at 1, yet a player with a ticket pays with index 1.
  for (const bool tickets : {true, false}) {
    if (!tickets && data.restEndTime == 0) break;
    for (int k = 0; k < option->items.size(); ++k) {
      const auto& pay = option->items[k];
      if (!pay || !pay->item) continue;
      const ItemParam cost = costOf(*pay, payCount(counters, priceIndex, k));
      if ((cost.kind == ItemParam::KIND_GACHA_TICKET) != tickets) continue;
      // A price of 0 passes with an empty purse, which is how the free first draw goes through.
      // The index kept is the place in the offer, under which the payment is counted.
      if (held(player, cost) >= amountOf(cost)) return Payment{cost, k, pay->num};
    }
  }
  return std::nullopt;
}

const BookDef& drawBook(Request& request, const Offer& offer) {
  const auto& books = request.server.staticArea.masterData().record<GameDef>()->bookMap;
  std::vector<std::pair<const BookDef*, int>> pool;
  int total = 0;
  for (const auto& [id, def] : books) {
    if (!def || id > LAST_READER_BOOK || def->rarity < 0 || def->rarity >= RARITIES) continue;
    const int weight = offer.weights[def->rarity];
    if (weight <= 0) continue;
    // Each book brings its rarity's full weight into the pool, so the total grows with the number
    // of books.
    pool.emplace_back(def.get(), weight);
    total += weight;
  }
  if (total == 0) throw Refusal(Ids::RESPONSE_INVALID_REQUEST);
  // Sorted by id so that a roll means the same book whatever order the map yields.
  std::ranges::sort(pool, {}, [](const auto& entry) { return entry.first->id; });
  int roll = request.server.random.below(total);
  for (const auto& [def, weight] : pool) {
    // Walks the weights until the roll falls inside one: with weights 40 and 5, a roll of 42
    // passes the first, becomes 2 and takes the second.
    if (roll < weight) return *def;
    roll -= weight;
  }
  return *pool.back().first;
}

/// A book already owned turns into unlock points of the copy that the player has had longest.
Value grantBook(Request& request, UserData& player, const BookDef& def) {
  Ref<BookData> owned;
  for (const auto& [key, book] : player.bookMap) {
    // The lowest uniqueKey wins, so repeated duplicates add to the same copy.
    if (book && book->bookId == def.id && (!owned || key < owned->uniqueKey)) owned = book;
  }
  if (!owned) return Value::array({giveBook(request.server, player, def), Value()});
  // From 10 points at rarity 0 to 50 at rarity 4. The answer pairs them with the new balance; for
  // a new book that second part is null.
  const std::int32_t gained = 10 * (def.rarity + 1);
  prepareForUnlocks(request.server, *owned);
  owned->unlockPoint += gained;
  owned->unlockPointAccum += gained;
  return Value::array({owned, Value::ofInts({gained, owned->unlockPoint})});
}

Value refuse(std::int32_t code) {
  return Value::array({Value::ofInt(code)});
}

/// The offers, and the player's counters, which a newcomer's first visit fills with the festival's welcome tickets.
Value getGachaList(Request& request) {
  const auto player = loadPlayer(request.server, request.uid);
  // A missing festival entry marks the first visit. Filling it ends that state, so the tickets are
  // given once, and the player is saved only then.
  if (!player->gachaMap.get(FESTIVAL)) {
    countersOf(*player, FESTIVAL).numTicket = WELCOME_TICKETS;
    savePlayer(request.server, player);
  }
  return Value::array({offerList(std::time(nullptr), *player), Value(player->gachaMap)});
}

Value playGacha(Request& request) {
  const std::int32_t id = request.packet.payloadInt.getOr(0, -1);
  const std::int32_t priceIndex = request.packet.payloadInt.getOr(1, -1);
  const Offer* offer = offerOf(id);
  if (!offer || priceIndex < 0) return refuse(Ids::ERROR_GACHA_NOT_PLAYABLE);
  // Taken once, so that the payment and the offers in the answer are judged by the same moment.
  const std::time_t now = std::time(nullptr);
  const auto player = loadPlayer(request.server, request.uid);
  const auto data = offerData(*offer, now, *player);
  UserGachaData& counters = countersOf(*player, id);
  // Only the size of the limit counts, not its sign; 0 means no limit.
  const std::int32_t limit = std::abs(offer->def->playLimit);
  if (limit > 0 && counters.playCount >= limit) return refuse(Ids::ERROR_GACHA_NOT_PLAYABLE);
  const auto payment = choosePayment(*player, *data, priceIndex);
  if (!payment || payment->draws <= 0) return refuse(Ids::ERROR_GACHA_NOT_PLAYABLE);
  // Reserves a place for every draw, though duplicates take none, because the draws are not known
  // yet. Eleven draws need eleven free places.
  if (static_cast<std::int32_t>(player->bookMap.size()) + payment->draws > UserData::MAX_BOOK_NUM) {
    return refuse(Ids::ERROR_GACHA_NOT_PLAYABLE);
  }

  charge(*player, payment->item);
  auto result = make<GachaResult>();
  result->payItem = make<ItemParam>(payment->item);
  result->payIndex = payment->payIndex;
  for (int i = 0; i < payment->draws; ++i) {
    const BookDef& def = drawBook(request, *offer);
    // items and param run in parallel: the same index holds the drawn book and what became of it.
    result->items.push_back(make<ItemParam>(ItemParam::KIND_BOOK, def.id));
    result->param.push_back(grantBook(request, *player, def));
  }
  // A play of eleven draws counts as one, here and in the payment count. The latter must rise only
  // after the price is settled, as it moves a tabled price on.
  counters.playCount += 1;
  payCount(counters, priceIndex, payment->payIndex) += 1;
  // Moves only a player who stands at exactly this step, and before the save, which
  // setTutorialStep leaves to its caller.
  if (player->noticeFlagData->tutorialProgress == NoticeFlagData::PROGRESS_FIRST_GACHA_PLAY) {
    setTutorialStep(request, *player, NoticeFlagData::PROGRESS_THIRD_STORY);
  }
  savePlayer(request.server, player);
  // The offers are built anew after the counters rose, so the note about the free book is gone
  // once it has been used.
  return Value::array({Value(result), offerList(now, *player)});
}

}  // namespace

void addGacha(Server& server) {
  server.on(Ids::PACKET_GET_GACHALIST, &getGachaList);
  server.on(Ids::PACKET_PLAY_GACHA, &playGacha);
}

}  // namespace vyx::server
