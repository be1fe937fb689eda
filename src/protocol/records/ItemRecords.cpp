/*
 * Lists the fields of items, materials, unlock steps, jackets and decks for a `FieldVisitor`, and
 * works out what a gacha payment costs. `StaminaData` stands apart: it reads and writes its bytes
 * directly, without a visitor.
 */
#include "protocol/records/ItemRecords.h"

#include "base/ByteWriter.h"
#include "base/Number.h"
#include "protocol/FieldVisitor.h"

namespace vyx {

// Kinds listed here need `id` to say which thing is meant, which leaves `num` for the amount. A
// new kind falls to the default and is priced through `id` until it is added.
bool ItemParam::hasNumber() const {
  switch (kind) {
    case KIND_BOOK:
    case KIND_BATTLE:
    case KIND_MATERIAL:
    case KIND_GACHA_TICKET:
    case KIND_BOOST_TICKET:
    case KIND_MISSION:
    case KIND_TRIGGER: return true;
    default: return false;
  }
}

void ItemParam::visitFields(FieldVisitor& v) {
  v.i32("kind", kind);
  v.i32("id", id);
  v.i32("num", num);
}

// Without a table the price is constant and the ref held in `item` itself is returned, so a caller
// that changes the result may change the definition. With a table a new record is made and the
// amount stored in `item` is ignored. `item` must not be null when there is a table.
Ref<ItemParam> PayItemParam::itemToPay(std::int32_t payCount) const {
  if (!itemValueTable) return item;
  const std::int32_t amount = toInt32(itemValueTable->valueAt(payCount));
  // For an amount of 5, a gacha ticket with id 3 becomes kind 7, id 3, num 5, while money becomes
  // kind 1, id 5 and keeps the default num of 1.
  return item->hasNumber() ? make<ItemParam>(item->kind, item->id, amount) : make<ItemParam>(item->kind, amount);
}

void PayItemParam::visitFields(FieldVisitor& v) {
  v.value("item", item);
  v.i32("num", num);
  v.value("itemValueTable", itemValueTable);
}

void TriggerDef::visitFields(FieldVisitor& v) {
  // Sixteen bits are enough for trigger ids, which start at 1000; eight would not be.
  v.i16("id", id);
  v.i16("rarity", rarity);
  v.utf("name", name);
  v.utf("desc", desc);
}

void BattleItemDef::visitFields(FieldVisitor& v) {
  v.i16("id", id);
  v.i16("type", type);
  v.utf("name", name);
  v.utf("desc", desc);
  v.i16("rsrc", rsrc);
  v.value("price", price);
}

void MaterialDef::visitFields(FieldVisitor& v) {
  v.i16("id", id);
  v.i16("rarity", rarity);
  v.utf("name", name);
  v.utf("desc", desc);
  v.i8("grade", grade);
  v.shorts("dropZones", dropZones);
}

void MaterialAmountData::visitFields(FieldVisitor& v) {
  v.i16("materialId", materialId);
  v.i16("amount", amount);
}

void UnlockPointMaterialData::visitFields(FieldVisitor& v) {
  v.value("materials", materials);
  v.i16("rewardUnlockPoint", rewardUnlockPoint);
}

void UnlockParam::visitFields(FieldVisitor& v) {
  v.i16("unlockPoint", unlockPoint);
  // The width is signed, so the negative value that means no earlier step is kept.
  v.i16("conditionUnlockedIndex", conditionUnlockedIndex);
  v.i8("type", type);
  v.i16("conditionLevel", conditionLevel);
  v.value("intParam", intParam);
  v.i16("price", price);
  v.value("objectParam", objectParam);
  v.shorts("voices", voices);
}

void JacketDef::visitFields(FieldVisitor& v) {
  v.i32("id", id);
  v.utf("name", name);
  v.i32("requiredExp", requiredExp);
}

void UnsealerDef::visitFields(FieldVisitor& v) {
  v.i32("id", id);
  v.utf("name", name);
  v.i32("usableNum", usableNum);
}

void JacketData::visitFields(FieldVisitor& v) {
  v.i32("id", id);
  v.i32("uniqueKey", uniqueKey);
  v.i32("unsealerKey", unsealerKey);
  v.i32("accumulatedExp", accumulatedExp);
  v.i32("acquiredTimeSecs", acquiredTimeSecs);
}

void UnsealerData::visitFields(FieldVisitor& v) {
  v.i32("id", id);
  v.i32("uniqueKey", uniqueKey);
  v.i32("jacketKey", jacketKey);
  v.i32("restUsableNum", restUsableNum);
  v.i32("acquiredTimeSecs", acquiredTimeSecs);
}

void DeckFormationResult::visitFields(FieldVisitor& v) {
  v.i32("currentDeckIndex", currentDeckIndex);
  v.value("deck", deck);
  // Sent as stored and not derived here, so code that changes `deck` must also update it: a deck
  // starting -1, 12, 5 needs 12.
  v.i32("deckIconKey", deckIconKey);
}

// Must mirror `write` in order and width: two 16-bit values, then one of 32 bits. `STAMINA_MAX`,
// 9999, fits the 16-bit fields.
void StaminaData::read(ByteReader& buffer) {
  currentValue = buffer.readI16();
  maxChargeableValue = buffer.readI16();
  nextChargeTimeRest = buffer.readI32();
}

void StaminaData::write(ByteWriter& buffer) const {
  buffer.writeI16(currentValue);
  buffer.writeI16(maxChargeableValue);
  buffer.writeI32(nextChargeTimeRest);
}

}  // namespace vyx
