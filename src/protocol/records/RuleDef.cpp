/*
 * Walks the game's tunable rules for a FieldVisitor in one long flat sequence, with no condition
 * or computation on the way. Every visit therefore meets the same fields in the same order,
 * whatever their values. A call inserted in the middle moves all later fields back by one place,
 * which matters to a visitor that goes by position. The name string is separate from the member,
 * so renaming a member alone does not change what the visitor is told.
 */
#include "protocol/records/RuleDef.h"

#include "protocol/FieldVisitor.h"

namespace vyx {

void RuleDef::visitFields(FieldVisitor& v) {
  v.i32("normalQuizAnswerLimitTime", normalQuizAnswerLimitTime);
  v.i32("normalQuizStartDelayTime", normalQuizStartDelayTime);
  v.i32("normalQuizJudgeWaitTime", normalQuizJudgeWaitTime);
  v.i32("normalQuizJudgeTime", normalQuizJudgeTime);
  v.i32("normalQuizJudgeDelayTime", normalQuizJudgeDelayTime);
  v.i32("normalQuizAttackEffectTime", normalQuizAttackEffectTime);
  v.i32("skillTargetChoiceLimitTime", skillTargetChoiceLimitTime);
  v.i32("attackChargeEffectTime", attackChargeEffectTime);
  v.i32("incorrectDamageEffectTime", incorrectDamageEffectTime);
  v.i32("correctQuizAttackWaitTime", correctQuizAttackWaitTime);
  v.i32("collaboQuizCountdownTime", collaboQuizCountdownTime);
  v.i32("skipCollaboQuizCountdownTime", skipCollaboQuizCountdownTime);
  v.i32("collaboQuizStartDelayTime", collaboQuizStartDelayTime);
  v.i32("collaboQuizPreparePerformanceByEnemy", collaboQuizPreparePerformanceByEnemy);
  v.i32("skillEffectWaitTime", skillEffectWaitTime);
  v.i32("skillPerformanceEnemyWaitTime", skillPerformanceEnemyWaitTime);
  v.i32("quizTextSpeed", quizTextSpeed);
  v.i32("collaboYesNoQuizTextSpeed", collaboYesNoQuizTextSpeed);
  v.i32("collaboTitleTextSpeed", collaboTitleTextSpeed);
  v.i32("collaboQuizCorrectIncreaseSkillPoint", collaboQuizCorrectIncreaseSkillPoint);
  v.i32("collaboQuizCorrectAdvanceRevivalCount", collaboQuizCorrectAdvanceRevivalCount);
  v.i32("playerCollaboSkillCooldownTime", playerCollaboSkillCooldownTime);
  v.i32("playerChanceSkillCooldownTime", playerChanceSkillCooldownTime);
  v.i32("battleItemCooldownTime", battleItemCooldownTime);
  // The only field of this walk that is visited as a boolean.
  v.boolean("rentalDeckModeEnabled", rentalDeckModeEnabled);
  // The three difficulty fields go through value, which takes lists and nested records elsewhere,
  // and not through a number call.
  v.value("difficultyBorders", difficultyBorders);
  v.value("difficultySkillPoints", difficultySkillPoints);
  v.value("difficultyAttackPercents", difficultyAttackPercents);
  v.i32("playerDeadGetSkillPointPercent", playerDeadGetSkillPointPercent);
  v.i32("skillPointDownStatusAfraid", skillPointDownStatusAfraid);
  // Not an i32 like skillPointDownStatusAfraid just above, so the two cannot be handled as a
  // matching pair of numbers.
  v.value("skillPointUpStatusRouse", skillPointUpStatusRouse);
  v.i32("attackTimerPercentNotInFront", attackTimerPercentNotInFront);
  v.i32("attackTimerPercentStatusBlunt", attackTimerPercentStatusBlunt);
  v.i32("skillTimerPercentStatusAfraid", skillTimerPercentStatusAfraid);
  v.i32("skillTimerPercentStatusRouse", skillTimerPercentStatusRouse);
  v.i32("textSpeedStatusBlunt", textSpeedStatusBlunt);
  v.i32("jobMismatchSkillPowerPercent", jobMismatchSkillPowerPercent);
  v.i32("skillPowerPercentMax", skillPowerPercentMax);
  v.i32("skillPowerPercentMin", skillPowerPercentMin);
  v.i32("moribundPlayerHpPercent", moribundPlayerHpPercent);
  v.value("hurryUpEnemyAttackIntervalPercent", hurryUpEnemyAttackIntervalPercent);
  v.value("hurryUpTextSpeedPercent", hurryUpTextSpeedPercent);
  v.i32("delayedPacketConnectingTime", delayedPacketConnectingTime);
  v.i32("delayedPacketCautionTime", delayedPacketCautionTime);
  v.i32("delayedPacketDisconnectTime", delayedPacketDisconnectTime);
  // Goes through value, unlike the plain i32 times around it.
  v.value("rareEnemyApperPerformanceTime", rareEnemyApperPerformanceTime);
  // An i8 ends at 127, so a limit in minutes can be little more than two hours.
  v.i8("focusGainedLimitTimeMinites", focusGainedLimitTimeMinites);
  v.i32("delayedPingThreshold", delayedPingThreshold);
  // Visited as a number, not as a boolean, so values other than 0 and 1 can pass through.
  v.i8("forcedLeaveByDelayedPingDialog", forcedLeaveByDelayedPingDialog);
  v.i8("delayedPingCountPerDialog", delayedPingCountPerDialog);
  // In seconds, the i8 limit of 127 is just over two minutes; a longer reset time would need a
  // wider kind.
  v.i8("delayedPingCountResetTimeSecs", delayedPingCountResetTimeSecs);
  // An i16 ends at 32767, a lower ceiling than that of the i32 packet times above.
  v.i16("checkDelayedPacketInterval", checkDelayedPacketInterval);
  v.i32("maxChainBattleCount", maxChainBattleCount);
  v.value("chainBattleRareQuestAppearBonus", chainBattleRareQuestAppearBonus);
  v.value("chainBattleDropBonus", chainBattleDropBonus);
  // A full 100 percent fits in an i8, but nothing above 127 does.
  v.i8("chainBattleRecoverHpPercent", chainBattleRecoverHpPercent);
  v.value("battleItemOrder", battleItemOrder);
  v.value("gachaTicketIconCategoryOutlineColors", gachaTicketIconCategoryOutlineColors);
  v.i32("matchingChatAndEmotionIntervalTime", matchingChatAndEmotionIntervalTime);
  v.i32("reloadFollowerTime", reloadFollowerTime);
  v.value("ruleFlags", ruleFlags);
  v.i32("eventBannerUpdateTime", eventBannerUpdateTime);
  v.i8("roundingFollowPastDay", roundingFollowPastDay);
  // The one text field of the walk; localeCode after it goes through value and is a field of its
  // own, not derived from this one here.
  v.utf("locale", locale);
  v.value("localeCode", localeCode);
  v.i8("friendBoardLvupSpace", friendBoardLvupSpace);
  // Despite its name this goes through value, not through map, the call that UserData uses for its
  // RecordMap members.
  v.value("friendsBoardElementNumMap", friendsBoardElementNumMap);
  v.value("friendLevel", friendLevel);
  v.i16("friendLvdownDay", friendLvdownDay);
  v.value("guildBoardElementNumMap", guildBoardElementNumMap);
  // The i8 caps the member limit at 127, while the chat limits below have the full range of an
  // i32.
  v.i8("maxGuildMemberNum", maxGuildMemberNum);
  v.i32("maxRecentChatUserNum", maxRecentChatUserNum);
  v.i32("maxChatInputChars", maxChatInputChars);
  // Uses shorts, so each entry has to fit 16 bits, although QuizGenreDef visits its id and parent
  // as i32.
  v.shorts("parentQuizGenre", parentQuizGenre);
}

}  // namespace vyx
