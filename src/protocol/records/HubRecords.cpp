/*
 * Lists the fields of the login bonus, mission and home banner records for a `FieldVisitor`. Small
 * numbers are visited as 8 or 16 bits although their members have 32, so a value must fit the
 * narrower width to survive a round trip.
 */
#include "protocol/records/HubRecords.h"

#include "protocol/FieldVisitor.h"

namespace vyx {

void LoginPresentItemDef::visitFields(FieldVisitor& v) {
  v.i32("id", id);
  v.value("presents", presents);
}

void LoginPresentDef::visitFields(FieldVisitor& v) {
  v.i32("id", id);
  v.utf("message", message);
  v.value("loginpresent", loginpresent);
}

void LoginPresentRewardData::visitFields(FieldVisitor& v) {
  v.i32("index", index);
  v.value("items", items);
  // Runs parallel to `items`: entry 2 here belongs to item 2, so both lists must keep the same
  // order.
  v.value("param", param);
  v.boolean("sentMail", sentMail);
}

void MissionParam::visitFields(FieldVisitor& v) {
  v.i8("type", type);
  v.i8("category", category);
  v.i16("guide", guide);
  v.i16("goalValue", goalValue);
  v.i32("finishSecs", finishSecs);
  v.utf("targetDesc", targetDesc);
  v.utf("title", title);
  v.utf("nextTitle", nextTitle);
  v.value("rewards", rewards);
}

void MissionData::visitFields(FieldVisitor& v) {
  v.i32("key", key);
  // The accessors of `MissionData` read through this ref without a null check, so it must be set
  // before they are called.
  v.value("param", param);
  v.i16("currentValue", currentValue);
}

void EventBannerSettingDef::visitFields(FieldVisitor& v) {
  v.i32("id", id);
  v.utf("bannerID", bannerID);
  v.boolean("visible", visible);
  v.i32("startTimeSecs", startTimeSecs);
  v.i32("limitTimeSecs", limitTimeSecs);
  v.utf("endTimeStr", endTimeStr);
  v.i8("browserType", browserType);
  v.utf("webURL", webURL);
}

}  // namespace vyx
