/*
 * Lists the fields of the gacha records for a `FieldVisitor`, one named call for each member. The
 * definition, the current offer, the player's counters and the draw result meet through shared
 * indexes: a price index picks an entry of `prices`, and a pay index picks an entry of its
 * `items`.
 */
#include "protocol/records/GachaRecords.h"

#include "protocol/FieldVisitor.h"

namespace vyx {

void ShopGachaPriceDef::visitFields(FieldVisitor& v) {
  v.value("items", items);
}

void ShopGachaDef::visitFields(FieldVisitor& v) {
  v.i32("category", category);
  v.i32("id", id);
  v.i32("sortIndex", sortIndex);
  v.i32("bannerId", bannerId);
  v.value("motionBannerIds", motionBannerIds);
  v.utf("name", name);
  v.utf("information", information);
  v.utf("balloon", balloon);
  v.utf("abbreviation", abbreviation);
  v.value("prices", prices);
  v.i32("playLimit", playLimit);
  v.utf("startTime", startTime);
  v.utf("endTime", endTime);
}

void ShopGachaData::visitFields(FieldVisitor& v) {
  v.value("def", def);
  v.f32("rarePercent", rarePercent);
  // The member is a double but is visited as a 32-bit float, so 1.1 comes back as about
  // 1.1000000238, while 1 stays exact and does not count as above 1.
  v.f32("bonusRate", bonusRate);
  v.i32("restEndTime", restEndTime);
  v.i32("restTicketEndTime", restTicketEndTime);
  v.i32("restTime", restTime);
  v.utf("term", term);
  v.utf("ticketTerm", ticketTerm);
}

void UserGachaData::visitFields(FieldVisitor& v) {
  v.i32("numTicket", numTicket);
  v.i32("playCount", playCount);
  // Has the same shape as `prices`: the counter at [1][0] belongs to the first way to pay of the
  // second price.
  v.value("payCounts", payCounts);
}

void GachaResult::visitFields(FieldVisitor& v) {
  v.value("payItem", payItem);
  v.value("items", items);
  v.value("param", param);
  v.i32("payIndex", payIndex);
}

}  // namespace vyx
