/*
 * Walks the fields of zones, stories, matching results and rankings for a FieldVisitor, and
 * answers a few questions that the raw fields leave open. The fields stay as they were delivered:
 * a ranking point is turned into a count, rating or time only when valueOf is asked, and a missing
 * member state is filled in only when memberStatus is asked. Neither changes the record.
 */
#include "protocol/records/QuestRecords.h"

#include "protocol/FieldVisitor.h"
#include "protocol/VyxConstants.h"
#include "protocol/records/ScriptRecords.h"

namespace vyx {

void TimeAttackParam::visitFields(FieldVisitor& v) {
  v.i32("targetTimeSecs", targetTimeSecs);
  v.value("rewards", rewards);
}

// Both ends of the range count, and the default proxyId of 0 falls outside it, so a zone without a
// tutorial script gives false.
bool ZoneDef::isTutorial() const {
  return proxyId >= 1 && proxyId <= ProxyDef::NUM_TUTORIAL_PROXIES;
}

void ZoneDef::visitFields(FieldVisitor& v) {
  v.i16("id", id);
  v.utf("name", name);
  v.i32("background", background);
  v.i32("syncLevel", syncLevel);
  v.boolean("event", event);
  v.i32("proxyId", proxyId);
  v.i32("storyGroupIndex", storyGroupIndex);
  v.i32("numJoinable", numJoinable);
  v.i32("requiredRank", requiredRank);
  v.utf("condition", condition);
  v.value("requiredItems", requiredItems);
  v.i32("rankingId", rankingId);
  v.value("timeAttackParams", timeAttackParams);
  v.boolean("timeAttack", timeAttack);
}

void ZoneGroupDef::visitFields(FieldVisitor& v) {
  v.i32("id", id);
  v.value("zones", zones);
}

void StoryDef::visitFields(FieldVisitor& v) {
  v.i16("id", id);
  // ZoneGroupDef passes its zones, also an IntList, through value instead. Both calls take that
  // type, so the compiler will not notice if they are swapped.
  v.shorts("zones", zones);
  v.i32("areaId", areaId);
  v.i32("background", background);
  v.value("chara", chara);
}

void QuestData::visitFields(FieldVisitor& v) {
  v.i32("background", background);
  v.i32("music", music);
}

void QuestMatchingResult::visitFields(FieldVisitor& v) {
  v.i16("storyGroupId", storyGroupId);
  v.i16("storyId", storyId);
  v.i16("zoneId", zoneId);
  v.i16("roomType", roomType);
  v.value("questData", questData);
  v.i32("sessionId", sessionId);
  v.utf("hostGlobal", hostGlobal);
  v.value("members", members);
  v.boolean("galleryMode", galleryMode);
}

std::int32_t MatchingRoomInfo::memberStatus(int slot) const {
  // The fallback covers a list shorter than the room, so callers need not check the slot against
  // its size first.
  return memberStatuses.getOr(slot, VyxConstants::STATE_MEMBER_LOST);
}

void MatchingRoomInfo::visitFields(FieldVisitor& v) {
  v.boolean("detail", detail);
  v.i16("storyId", storyId);
  v.i16("zoneId", zoneId);
  v.i32("roomId", roomId);
  v.i32("leaderEncodedUid", leaderEncodedUid);
  v.utf("leaderName", leaderName);
  v.i8("roomType", roomType);
  v.i32("playStyle", playStyle);
  v.utf("message", message);
  v.i8("numMembers", numMembers);
  v.value("memberStatuses", memberStatuses);
  v.value("memberJobs", memberJobs);
  v.value("memberProfiles", memberProfiles);
  v.i32("param", param);
}

void RankingRecord::visitFields(FieldVisitor& v) {
  v.i32("point", point);
  v.i32("uid", uid);
  v.utf("playerName", playerName);
  v.i32("param", param);
}

std::int64_t RankingInfo::valueOf(std::int32_t point) const {
  switch (type) {
    // The division comes before the subtraction: the scaled-down maximum is the offset, and a
    // point below it gives a negative rating.
    case RankingDef::TYPE_RATING:
      return std::int64_t{point} - VyxConstants::QUIZ_RATING_MAX / VyxConstants::QUIZ_RATING_DECIMAL_DIGIT;
    // Points run against time, so that the highest point is the shortest time: a point of
    // TIME_ATTACK_MAX gives 0, and one 5 lower gives 5 * TIME_ATTACK_PRECISION. Widening the point
    // first keeps both steps in 64 bits.
    case RankingDef::TYPE_TIMEATTACK:
      return (VyxConstants::TIME_ATTACK_MAX - std::int64_t{point}) * VyxConstants::TIME_ATTACK_PRECISION;
    // TYPE_CLEAR lands here, as does an unknown type; the point is itself the value.
    default: return point;
  }
}

void RankingInfo::visitFields(FieldVisitor& v) {
  v.i32("contentIndex", contentIndex);
  v.i32("type", type);
  v.i32("myPoint", myPoint);
  v.i32("myRoughPlace", myRoughPlace);
  v.value("topRecords", topRecords);
}

}  // namespace vyx
