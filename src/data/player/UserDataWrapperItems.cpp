/*
 * Keeps count of what a player owns, in `data_`, with gacha tickets left to `gachaPart()`. Small
 * methods add or spend one kind, and those ending in Enabled only answer whether an amount would
 * still fit. `addItem`, `isItemLimit`, `hasItem`, `hasItemNum` and `useItem` switch on the item's
 * kind and hand over to them, so a new kind needs a look at each switch. Several adders do not
 * apply the limit of their kind themselves, so that limit holds only when the caller asks first.
 */
#include "data/master/GameSetting.h"
#include "data/player/Counts.h"
#include "data/player/UserDataWrapper.h"

namespace vyx {
namespace {

// The 64-bit type makes the product with the minutes 64-bit too: 35792 minutes are 2147520000 ms,
// already more than an int32 holds.
constexpr std::int64_t MILLIS_PER_MINUTE = 60000;

// Refuses zero and negative amounts, so an adder built on it cannot lower a count. Without a limit
// of its own the bound is the int32 maximum.
void gain(std::int32_t& held, std::int32_t amount, std::int32_t limit = INT32_MAX) {
  if (amount <= 0) throw Error();
  held = counts::sum(held, amount, limit);
}

/// The count wraps as a byte does.
void addToByte(ByteList& list, std::int32_t index, std::int32_t amount) {
  std::uint8_t& count = counts::grownTo(list, index);
  // The cast makes a negative amount work as well: -1 becomes 255, and 3 + 255 wraps to 2. Nothing
  // here stops a wrap the other way, where 250 + 10 leaves 4, so callers check the range
  // beforehand.
  count += static_cast<std::uint8_t>(amount);
}

// Ids begin just above the offset: offset + 1 gives slot 1. The offset itself and anything below
// it throw, so the result is at least 1.
std::int32_t triggerSlot(std::int32_t id) {
  if (id <= ItemParam::OFFSET_TRIGGER_ID) throw Error();
  return id - ItemParam::OFFSET_TRIGGER_ID;
}

}  // namespace

void UserDataWrapper::addMoney(std::int32_t amount) {
  data_->money = counts::sum(data_->money, amount, UserData::MONEY_MAX);
}

void UserDataWrapper::consumeMoney(std::int32_t amount) {
  counts::spend(data_->money, amount);
}

bool UserDataWrapper::addMoneyEnabled(std::int32_t amount) const {
  return counts::fits(getMoney(), amount, UserData::MONEY_MAX);
}

std::int32_t UserDataWrapper::getMetal() const {
  return counts::sum(data_->freeMetal, data_->chargeMetal);
}

void UserDataWrapper::addFreeMetal(std::int32_t amount) {
  gain(data_->freeMetal, amount);
}

void UserDataWrapper::addChargeMetal(std::int32_t amount) {
  gain(data_->chargeMetal, amount);
}

void UserDataWrapper::addStockedExp(std::int32_t amount) {
  gain(data_->stockedExp, amount, UserData::STOCKED_EXP_MAX);
}

// Spends free metal first and takes only the remainder from the charged metal. With 30 free and
// 100 charged, a cost of 50 takes 20 from the charged metal, leaving 80, and free drops to 0.
// Amounts of zero or less go to `counts::spend` unchanged.
void UserDataWrapper::consumeMetal(std::int32_t amount) {
  if (amount <= 0 || amount <= data_->freeMetal) return counts::spend(data_->freeMetal, amount);
  // The charged part goes first: if this step throws, the free metal has not been touched yet.
  counts::spend(data_->chargeMetal, counts::sum(amount, -std::int64_t{data_->freeMetal}));
  data_->freeMetal = 0;
}

void UserDataWrapper::consumeChargeMetal(std::int32_t amount) {
  counts::spend(data_->chargeMetal, amount);
}

// Free and charged metal share one limit, so their sum is what gets compared.
bool UserDataWrapper::addMetalEnabled(std::int32_t amount) const {
  return counts::fits(getMetal(), amount, UserData::METAL_MAX);
}

void UserDataWrapper::addMaterial(std::int32_t id, std::int32_t amount) {
  std::int32_t& count = counts::grownTo(data_->materialItems, id);
  count = counts::sum(count, amount);
}

void UserDataWrapper::consumeMaterial(std::int32_t id, std::int32_t num) {
  // Spending never makes a slot for an unknown id, unlike `addMaterial`, so the index is checked
  // before it is used.
  if (!data_->materialItems.hasIndex(id)) throw Error();
  counts::spend(data_->materialItems[id], num);
}

bool UserDataWrapper::addMaterialEnabled(std::int32_t id, std::int32_t amount) const {
  return counts::fits(getMaterial(id), amount, UserData::MATERIAL_MAX);
}

std::int32_t UserDataWrapper::getTrigger(std::int32_t id) const {
  return data_->triggerItems.getOr(triggerSlot(id));
}

void UserDataWrapper::addTrigger(std::int32_t id, std::int32_t amount) {
  addToByte(data_->triggerItems, triggerSlot(id), amount);
}

void UserDataWrapper::consumeTrigger(std::int32_t id, std::int32_t num) {
  // Checked before the subtraction, because the byte would wrap instead of going below zero:
  // taking 2 from 1 would leave 255.
  if (num <= 0 || num > getTrigger(id)) throw Error();
  addTrigger(id, -num);
}

bool UserDataWrapper::addTriggerEnabled(std::int32_t id, std::int32_t amount) const {
  return counts::fits(getTrigger(id), amount, UserData::TRIGGER_MAX);
}

void UserDataWrapper::addBattleItem(std::int32_t id, std::int32_t amount) {
  addToByte(data_->battleItems, id, amount);
}

void UserDataWrapper::useBattleItem(std::int32_t id) {
  // With none left the call does nothing; without the test, 0 - 1 would wrap to 255 items.
  if (getBattleItemNum(id) > 0) addBattleItem(id, -1);
}

bool UserDataWrapper::addBattleItemEnabled(std::int32_t id, std::int32_t amount) const {
  return counts::fits(getBattleItemNum(id), amount, UserData::BATTLEITEM_MAX);
}

bool UserDataWrapper::addBoostTicketEnabled(std::int32_t id, std::int32_t minutes) const {
  return counts::fits(data_->boostRestTimes.getOr(id), minutes * MILLIS_PER_MINUTE, UserData::BOOST_MAX);
}

bool UserDataWrapper::addJacketEnabled(std::int32_t amount) const {
  return counts::fits(numJackets(), amount, UserData::JACKET_MAX);
}

void UserDataWrapper::addExpToAllJackets(std::int32_t exp) {
  for (const auto& [key, jacket] : data_->jacketMap) {
    // Empty entries and jackets without a positive `unsealerKey` gain nothing.
    if (jacket && jacket->unsealerKey > 0) jacket->accumulatedExp = counts::sum(jacket->accumulatedExp, exp);
  }
}

bool UserDataWrapper::addUnsealerEnabled(std::int32_t amount) const {
  return counts::fits(numUnsealers(), amount, UserData::UNSEALER_MAX);
}

bool UserDataWrapper::addBookEnabled(std::int32_t amount) const {
  return counts::fits(hasBookNum(), amount, UserData::MAX_BOOK_NUM);
}

// Only the kind is taken from `item`; what is granted comes from `param`, whose form depends on
// that kind. A book is the first element of a list, boost tickets are a list of numbers, and money
// and metal carry their amount in the `id` field, not in `num`. Only a book gives a result; the
// other kinds, and a null `param`, return null.
Ref<BookData> UserDataWrapper::addItem(const ItemParam& item, const Value& param) {
  if (param.isNull()) return nullptr;
  const auto granted = [&param] { return param.record<ItemParam>(); };
  switch (item.kind) {
    case ItemParam::KIND_BOOK: return addBook(param[0].record<BookData>());
    case ItemParam::KIND_MONEY: addMoney(granted()->id); break;
    case ItemParam::KIND_BATTLE: addBattleItem(granted()->id, granted()->num); break;
    case ItemParam::KIND_MATERIAL: addMaterial(granted()->id, granted()->num); break;
    case ItemParam::KIND_FREE_METAL: addFreeMetal(granted()->id); break;
    case ItemParam::KIND_CHARGE_METAL: addChargeMetal(granted()->id); break;
    case ItemParam::KIND_GACHA_TICKET: gachaPart().addTicket(granted()->id, granted()->num); break;
    case ItemParam::KIND_BOOST_TICKET: setBoostTicketTimes(param.ints()); break;
    case ItemParam::KIND_TRIGGER: addTrigger(granted()->id, granted()->num); break;
    case ItemParam::KIND_JACKET: addJacket(param.record<JacketData>()); break;
    case ItemParam::KIND_UNSEALER: addUnsealer(param.record<UnsealerData>()); break;
    default: break;
  }
  return nullptr;
}

// True when the item would no longer fit. Books, jackets and unsealers count as one each, and
// money and metal are read from `id`, as in `addItem`. A null item or an unlisted kind is never at
// its limit.
bool UserDataWrapper::isItemLimit(const Ref<ItemParam>& item) const {
  if (!item) return false;
  switch (item->kind) {
    case ItemParam::KIND_BOOK: return !addBookEnabled(1);
    case ItemParam::KIND_MONEY: return !addMoneyEnabled(item->id);
    case ItemParam::KIND_BATTLE: return !addBattleItemEnabled(item->id, item->num);
    case ItemParam::KIND_MATERIAL: return !addMaterialEnabled(item->id, item->num);
    case ItemParam::KIND_FREE_METAL:
    case ItemParam::KIND_CHARGE_METAL: return !addMetalEnabled(item->id);
    case ItemParam::KIND_GACHA_TICKET: return !gachaPart().canAddTicket(item->id, item->num);
    case ItemParam::KIND_BOOST_TICKET: return !addBoostTicketEnabled(item->id, item->num);
    case ItemParam::KIND_TRIGGER: return !addTriggerEnabled(item->id, item->num);
    case ItemParam::KIND_JACKET: return !addJacketEnabled(1);
    case ItemParam::KIND_UNSEALER: return !addUnsealerEnabled(1);
    default: return false;
  }
}

// Compares the amount held with the one the item asks for. Kinds outside the list, materials among
// them, answer false whatever the player holds.
bool UserDataWrapper::hasItem(const ItemParam& item) const {
  switch (item.kind) {
    case ItemParam::KIND_MONEY:
    case ItemParam::KIND_BATTLE:
    case ItemParam::KIND_FREE_METAL:
    case ItemParam::KIND_CHARGE_METAL:
    case ItemParam::KIND_GACHA_TICKET:
    case ItemParam::KIND_TRIGGER: return hasItemNum(item) >= GameSetting::getItemNum(item);
    default: return false;
  }
}

std::int32_t UserDataWrapper::hasItemNum(const ItemParam& item) const {
  switch (item.kind) {
    case ItemParam::KIND_MONEY: return getMoney();
    case ItemParam::KIND_BATTLE: return getBattleItemNum(item.id);
    // Free metal is answered with the total, because `consumeMetal` goes on to the charged metal
    // once the free part is used up. The charged kind counts only its own.
    case ItemParam::KIND_FREE_METAL: return getMetal();
    case ItemParam::KIND_CHARGE_METAL: return getChargeMetal();
    case ItemParam::KIND_GACHA_TICKET: return gachaPart().getTicketNum(item.id);
    case ItemParam::KIND_TRIGGER: return getTrigger(item.id);
    case ItemParam::KIND_JACKET: return numJackets();
    case ItemParam::KIND_UNSEALER: return numUnsealers();
    default: return 0;
  }
}

// Spends the item as a price, with money and metal again taking the amount from `id`. Kinds not
// listed leave the counts as they are.
void UserDataWrapper::useItem(const ItemParam& item) {
  switch (item.kind) {
    case ItemParam::KIND_MONEY: return consumeMoney(item.id);
    case ItemParam::KIND_FREE_METAL: return consumeMetal(item.id);
    case ItemParam::KIND_CHARGE_METAL: return consumeChargeMetal(item.id);
    case ItemParam::KIND_GACHA_TICKET: return gachaPart().consumeTicket(item.id, item.num);
    case ItemParam::KIND_TRIGGER: return consumeTrigger(item.id, item.num);
    default: return;
  }
}

}  // namespace vyx
