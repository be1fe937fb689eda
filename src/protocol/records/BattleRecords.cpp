/*
 * Names the fields of the battle and quest result records to a `FieldVisitor`, one call per
 * member, so that one listing per record serves whatever the visitor does. The method called
 * states the field's type, which the member alone does not: small numbers go through `i8` or `i16`
 * though their members are 32 bits wide. A member without a call stays unknown to visitors.
 * `targetCount` is the one calculation here and bounds the loops over an attack's two hit lists.
 */
#include "protocol/records/BattleRecords.h"

#include <algorithm>

#include "protocol/FieldVisitor.h"

namespace vyx {

void BattlePlayerInfo::visitFields(FieldVisitor& v) {
  v.i32("encodedUid", encodedUid);
  v.i8("index", index);
  v.boolean("visible", visible);
  v.boolean("pseudoPlayer", pseudoPlayer);
  v.utf("playerName", playerName);
  v.i32("supportCharaId", supportCharaId);
  v.i32("leaderBookId", leaderBookId);
  v.i32("deckJob", deckJob);
  v.value("status", status);
  v.i32("hp", hp);
  v.i16("skillPoint", skillPoint);
  v.i16("consecutiveCorrectCount", consecutiveCorrectCount);
  v.i16("correctCount", correctCount);
  // The member is an `IntList` like its neighbours, so only the choice of `shorts` over `value`
  // tells that these elements are shorts.
  v.shorts("correctCountDifficulty", correctCountDifficulty);
  v.value("skillBookIds", skillBookIds);
  v.value("skillBookLevels", skillBookLevels);
  v.value("skillBookPowerPercents", skillBookPowerPercents);
  v.value("usedSkillBooks", usedSkillBooks);
  v.value("statusEffectTypes", statusEffectTypes);
  v.i32("skillCooldownRestTime", skillCooldownRestTime);
  v.i8("revivalCountdown", revivalCountdown);
  v.value("abilities", abilities);
  // The elements are unsigned bytes, so a count lies between 0 and 255 and no negative marker fits
  // in.
  v.value("battleItems", battleItems);
}

void BattleEnemyInfo::visitFields(FieldVisitor& v) {
  v.i8("position", position);
  v.i32("bookId", bookId);
  v.i32("skillId", skillId);
  v.value("status", status);
  v.i32("hp", hp);
  // The -1 for all players is no list index: `hasIndex(-1)` is false and `[]` throws, so it has to
  // be handled before any lookup.
  v.i32("attackTargetIndex", attackTargetIndex);
  v.i32("rotationTimer", rotationTimer);
  v.i32("attackInterval", attackInterval);
  v.i32("attackRestTime", attackRestTime);
  v.i32("skillInterval", skillInterval);
  v.i32("skillRestTime", skillRestTime);
  v.value("statusEffectTypes", statusEffectTypes);
}

void BattleSetupInfo::visitFields(FieldVisitor& v) {
  v.i32("battleIndex", battleIndex);
  v.value("players", players);
  // An enemy's place in the list is its index, so a null element has to stay: removing element 0
  // would make enemy 1 answer to index 0.
  v.value("enemies", enemies);
  v.i32("enemySkillInterval", enemySkillInterval);
  v.i32("frontEnemyIndex", frontEnemyIndex);
  v.i32("rotationTimer", rotationTimer);
  // A number rather than a boolean, unlike `isPlayerSkill`, hence `i8`.
  v.i8("inCollaboQuiz", inCollaboQuiz);
  v.boolean("isPlayerSkill", isPlayerSkill);
  v.i32("hurryUpDamageUpPercent", hurryUpDamageUpPercent);
  v.i32("hurryUpCount", hurryUpCount);
}

// A negative length gives 0, and two null lists give an upper bound of 0, so the clamp range is
// never reversed. With `elementLength` 5, three `damage` and two `heavyDamage` elements the result
// is 3. Index 2 is then outside `heavyDamage`, where `[]` would throw, so the shorter list needs
// `getOr`.
std::int32_t SkillAttackResult::targetCount() const {
  return std::clamp(elementLength, 0, std::max(damage.size(), heavyDamage.size()));
}

void SkillAttackResult::visitFields(FieldVisitor& v) {
  v.value("damage", damage);
  v.value("heavyDamage", heavyDamage);
  v.i32("elementLength", elementLength);
}

void QuestResultData::visitFields(FieldVisitor& v) {
  v.i8("battleResult", battleResult);
  v.i32("index", index);
  v.i8("deckJob", deckJob);
  v.i32("rankPoint", rankPoint);
  // An empty slot is a null inner list, which has size 0: test it before reading its key, because
  // `[0]` throws there.
  v.value("expForBooks", expForBooks);
  v.i32("money", money);
  v.i32("timeAttackResult", timeAttackResult);
  v.value("records", records);
}

void QuestResult::visitFields(FieldVisitor& v) {
  v.boolean("acquired", acquired);
  v.value("resultData", resultData);
  v.value("updatedBooks", updatedBooks);
  // Nothing here compares the length of this list with `rewardParams`; a loop over the items that
  // indexes the parameters throws where those are fewer.
  v.value("rewardItems", rewardItems);
  v.value("rewardParams", rewardParams);
  v.value("rankUpItems", rankUpItems);
  v.value("timeAttackRewardItems", timeAttackRewardItems);
  v.value("timeAttackRewardParams", timeAttackRewardParams);
  v.value("playableZones", playableZones);
  v.shorts("clearedTimeAttackFlags", clearedTimeAttackFlags);
  v.value("newZones", newZones);
  // The zone id is element 1 of an inner list, so reading it needs at least two elements.
  v.value("newStories", newStories);
  v.value("resultTalkDef", resultTalkDef);
  v.i32("expForJacket", expForJacket);
  v.i32("accumulatedExp", accumulatedExp);
}

void BattleEntrantRecord::visitFields(FieldVisitor& v) {
  v.value("incomingDamages", incomingDamages);
  v.value("outgoingDamages", outgoingDamages);
  v.i32("chanceSkillUseCount", chanceSkillUseCount);
  v.i32("skillUseCount", skillUseCount);
  v.value("skillPerformCounts", skillPerformCounts);
  v.i32("deadCount", deadCount);
  v.i32("attackCount", attackCount);
  v.i32("revivalCount", revivalCount);
}

}  // namespace vyx
