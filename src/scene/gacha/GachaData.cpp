/*
 * Turns the shop's answer into an ordered list of offers and works out for an offer whether it is
 * open, what a draw costs now and which item would pay for it. Each listed entry keeps its record
 * and the clock reading taken when the list was built, from which the record's remaining times
 * count down. Costs, tickets and play limits are read from the player's data at each call, so two
 * calls can differ after a draw. An entry without a record answers with defaults.
 */
#include "scene/gacha/GachaData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "base/StringUtil.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"

namespace vyx {
namespace {

constexpr std::uint32_t DEFAULT_OUTLINE = 0x6666CC;

/// Zeros first, then positives, then negatives: one total order whatever signs a list mixes.
int signGroup(std::int32_t sortIndex) {
  if (sortIndex == 0) return 0;
  return sortIndex > 0 ? 1 : 2;
}

// Zeros count for neither side: 0, 3 is not mixed, while 0, 3, -1 is.
bool hasPositiveAndNegative(const GachaData::List& list) {
  bool positive = false;
  bool negative = false;
  for (const auto& entry : list) {
    const std::int32_t sortIndex = entry->record()->def->sortIndex;
    positive = positive || sortIndex > 0;
    negative = negative || sortIndex < 0;
  }
  return positive && negative;
}

}  // namespace

// Both metal kinds share one icon. The confirmation dialog takes an empty name to mean that there
// is no texture to wait for.
std::string payIconOf(std::int32_t kind) {
  switch (kind) {
    case ItemParam::KIND_FREE_METAL:
    case ItemParam::KIND_CHARGE_METAL: return "gacha0@veltra";
    case ItemParam::KIND_MONEY: return "gacha0@many";
    case ItemParam::KIND_GACHA_TICKET: return "gacha0@gachaTicket";
    default: return {};
  }
}

const Ref<GachaData>& GachaData::EMPTY() {
  // Made on first use and shared from then on, so callers can hold it where they would otherwise
  // need a null check.
  static const Ref<GachaData> empty = make<GachaData>();
  return empty;
}

GachaData::List GachaData::createGachaDataList(const Value& records) {
  List list;
  if (!records.isObjectArray()) return list;
  // Read once, so that all entries of a list count their periods from the same moment.
  const std::uint32_t now = Engine::now;
  for (const Value& item : records.items()) {
    // The sort below dereferences def without a check, so entries lacking one must be dropped
    // here.
    auto record = item.as<ShopGachaData>();
    if (record && record->def) list.push_back(make<GachaData>(std::move(record), now));
  }
  // With a zero among positives and negatives alone, the usual rules give no order; the sign groups then decide.
  const bool mixed = hasPositiveAndNegative(list);
  // When both signs occur, the groups come first: 3, -1, 0, -4, 1 becomes 0, 1, 3, -4, -1.
  // Otherwise the order is plainly ascending: 5, 0, 2 becomes 0, 2, 5, and -1, 0, -3 becomes -3,
  // -1, 0, with the zero last. Equal indexes fall back to the id.
  std::ranges::stable_sort(list, [mixed](const Ref<GachaData>& a, const Ref<GachaData>& b) {
    const ShopGachaDef& x = *a->record()->def;
    const ShopGachaDef& y = *b->record()->def;
    if (mixed && signGroup(x.sortIndex) != signGroup(y.sortIndex))
      return signGroup(x.sortIndex) < signGroup(y.sortIndex);
    if (!mixed && x.sortIndex > 0 && y.sortIndex < 0) return true;
    if (!mixed && x.sortIndex < 0 && y.sortIndex > 0) return false;
    if (x.sortIndex != y.sortIndex) return x.sortIndex < y.sortIndex;
    return x.id < y.id;
  });
  // Positions are known only after the sort; index counts from 0.
  for (std::size_t i = 0; i < list.size(); ++i) {
    list[i]->index = static_cast<int>(i);
    list[i]->length = static_cast<int>(list.size());
  }
  return list;
}

std::int32_t GachaData::id() const {
  return def() ? def()->id : 0;
}

std::string GachaData::information() const {
  return def() ? def()->information : std::string();
}

std::int32_t GachaData::bannerId() const {
  return def() ? def()->bannerId : 0;
}

IntList GachaData::motionBannerIds() const {
  return def() && !def()->motionBannerIds.isNull() ? def()->motionBannerIds : IntList::makeEmpty();
}

double GachaData::bonusRate() const {
  // A rate that is no finite number reads as 0, which bonusRateText treats as no bonus.
  return record_ && std::isfinite(record_->bonusRate) ? record_->bonusRate : 0;
}

std::optional<double> GachaData::rarePercent() const {
  // A negative or non-finite value means that no chance is told, while 0 is a real answer. Values
  // above 100 are capped, so 120 gives 100.
  if (!record_ || !std::isfinite(record_->rarePercent) || record_->rarePercent < 0) return std::nullopt;
  return std::min(record_->rarePercent, 100.0);
}

std::string GachaData::abbreviation() const {
  return def() ? def()->abbreviation : std::string();
}

std::uint32_t GachaData::captionOutlineColor() const {
  if (!def()) return DEFAULT_OUTLINE;
  const auto& rule = GameSetting::rule();
  if (!rule || rule->gachaTicketIconCategoryOutlineColors.isNull()) return DEFAULT_OUTLINE;
  const IntList& colors = rule->gachaTicketIconCategoryOutlineColors;
  // The category is an index into the rule's colour list; one outside the list gets the default
  // colour.
  return colors.hasIndex(def()->category) ? static_cast<std::uint32_t>(colors[def()->category]) : DEFAULT_OUTLINE;
}

std::string GachaData::term() const {
  return record_ ? record_->term : std::string();
}

std::string GachaData::ticketTerm() const {
  return record_ ? record_->ticketTerm : std::string();
}

int GachaData::numPrice() const {
  return def() && !def()->prices.isNull() ? def()->prices.size() : 0;
}

std::int32_t GachaData::numTicket() const {
  return UserDataWrapper::gachaPart().getTicketNum(id());
}

// Remaining times of more than 24 days exceed 32 bits in milliseconds.
bool GachaData::inPeriod(std::int32_t rest) const {
  if (!record_) return false;
  // A negative rest means no end at all, while 0 means that the period is already over.
  if (rest < 0) return true;
  // The difference is taken as unsigned 32 bits, so it stays right when the clock wraps: from
  // 4294967000 to 704 it is 1000 ms.
  const std::int64_t elapsed = static_cast<std::uint32_t>(Engine::now - startTime_);
  // With a rest of 2 seconds, 1999 ms elapsed is still inside and 2000 ms is outside.
  return std::int64_t{rest} * 1000 - elapsed > 0;
}

bool GachaData::isInPeriod() const {
  return record_ && inPeriod(record_->restEndTime);
}

bool GachaData::isInTicketPeriod() const {
  return record_ && inPeriod(record_->restTicketEndTime);
}

const ShopGachaPriceDef* GachaData::price(int priceIndex) const {
  // An option without an item list counts as missing too, so callers that get a pointer may walk
  // its items without a null check.
  if (priceIndex < 0 || priceIndex >= numPrice()) return nullptr;
  const ShopGachaPriceDef* option = def()->prices[priceIndex].get();
  return option && !option->items.isNull() ? option : nullptr;
}

ItemParam GachaData::currentCost(int priceIndex, int payIndex, const PayItemParam& pay) const {
  ItemParam cost = pay.item ? *pay.item : ItemParam();
  // Without a price table the item's own amount stands.
  if (!pay.itemValueTable || pay.itemValueTable->values.isNull() || pay.itemValueTable->values.empty()) return cost;
  const std::int32_t payments = UserDataWrapper::gachaPart().getPayCount(id(), priceIndex, payIndex);
  // The count of payments made so far picks the value, which is cut to a whole number: 299.9 costs
  // 299, -5 costs 0, and anything beyond 32 bits is held at 2147483647.
  const double raw = std::trunc(GameSetting::getSequenceValue(*pay.itemValueTable, payments));
  // A table value that is no number costs nothing; a cast of it would give any amount at all.
  const auto value = raw > 0 ? static_cast<std::int32_t>(std::min(raw, 2147483647.0)) : 0;
  // A kind without a separate number carries its amount in the id field, so the value goes there.
  if (cost.hasNumber()) return ItemParam(cost.kind, cost.id, value);
  return ItemParam(cost.kind, value, 1);
}

// Held tickets win over every other alternative, whatever their order; an ended ticket period closes the gacha.
std::optional<PayItemResult> GachaData::getPayItemResult(int priceIndex) const {
  const ShopGachaPriceDef* option = price(priceIndex);
  if (!option || !isInTicketPeriod()) return std::nullopt;
  const UserDataWrapper& player = UserDataWrapper::wrapper();
  for (const bool tickets : {true, false}) {
    // Once the normal period is over only the ticket pass counts, so no other item can pay during
    // the remaining ticket period.
    if (!tickets && !isInPeriod()) break;
    for (int k = 0; k < option->items.size(); ++k) {
      const Ref<PayItemParam>& pay = option->items[k];
      if (!pay || !pay->item) continue;
      const ItemParam cost = currentCost(priceIndex, k, *pay);
      if ((cost.kind == ItemParam::KIND_GACHA_TICKET) != tickets) continue;
      // k is the position in the full item list, skipped entries included, and is the same index
      // by which currentCost looks up the payment count.
      if (player.hasItem(cost)) return PayItemResult{cost, pay->num, k};
    }
  }
  return std::nullopt;
}

// Unlike getPayItemResult, this asks neither what the player holds nor whether a period is open:
// it prices the last alternative of the option, or gives nothing if that entry has no item.
std::optional<PayItemResult> GachaData::getLastPayItemResult(int priceIndex) const {
  const ShopGachaPriceDef* option = price(priceIndex);
  if (!option || option->items.empty()) return std::nullopt;
  const int last = option->items.size() - 1;
  const Ref<PayItemParam>& pay = option->items[last];
  if (!pay || !pay->item) return std::nullopt;
  return PayItemResult{currentCost(priceIndex, last, *pay), pay->num, last};
}

bool GachaData::isPlayable() const {
  // A limit of 0 means no limit, and an entry without a definition counts as playable.
  if (!def() || def()->playLimit == 0) return true;
  // Only the size of the limit matters, so -3 allows three plays just as 3 does. Widening to 64
  // bits first keeps the absolute value of the lowest 32-bit number from overflowing.
  const std::int64_t limit = std::abs(std::int64_t{def()->playLimit});
  return UserDataWrapper::gachaPart().getPlayCount(id()) < limit;
}

bool GachaData::existsTicketSetting() const {
  for (int p = 0; p < numPrice(); ++p) {
    const ShopGachaPriceDef* option = price(p);
    if (!option) continue;
    for (const auto& pay : option->items) {
      if (pay && pay->item && pay->item->kind == ItemParam::KIND_GACHA_TICKET) return true;
    }
  }
  return false;
}

std::string GachaData::bonusRateText() const {
  const double rate = bonusRate();
  if (!(rate > 1)) return {};
  // Rounds to two decimals: 1.234 becomes 123.9 before the floor, then 123, and shows as 1.23. A
  // rate of 1.5 shows as 1.50.
  const double rounded = std::floor(rate * 100 + 0.5) / 100;
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.2f", rounded);
  return StringUtil::replaceFirst(GameSetting::getUIText("gacha.bonus.rate"), "%1", text.data());
}

}  // namespace vyx
