#pragma once

#include "protocol/Value.h"

namespace vyx {

/// The values that the server tunes. Times are milliseconds unless the name says otherwise, text speeds are characters
/// per second, and percentages are whole percent.
struct RuleDef : RecordOf<TypeTags::ID_RuleDef> {
  static constexpr std::int32_t UNLOCK_REQUIRED_MATERIAL_KIND_MAX = 3;
  static constexpr std::int32_t UNLOCK_POINT_EXCHANGE_LIMIT = 30;

  std::int32_t normalQuizAnswerLimitTime = 0;
  std::int32_t normalQuizStartDelayTime = 0;
  std::int32_t normalQuizJudgeWaitTime = 0;
  std::int32_t normalQuizJudgeTime = 0;
  std::int32_t normalQuizJudgeDelayTime = 0;
  std::int32_t normalQuizAttackEffectTime = 0;  ///< reserved
  std::int32_t skillTargetChoiceLimitTime = 0;  ///< reserved
  std::int32_t attackChargeEffectTime = 0;
  std::int32_t incorrectDamageEffectTime = 0;
  std::int32_t correctQuizAttackWaitTime = 0;
  std::int32_t collaboQuizCountdownTime = 0;
  std::int32_t skipCollaboQuizCountdownTime = 0;
  std::int32_t collaboQuizStartDelayTime = 0;
  std::int32_t collaboQuizPreparePerformanceByEnemy = 0;
  std::int32_t skillEffectWaitTime = 0;
  std::int32_t skillPerformanceEnemyWaitTime = 0;
  std::int32_t quizTextSpeed = 0;
  std::int32_t collaboYesNoQuizTextSpeed = 0;
  std::int32_t collaboTitleTextSpeed = 0;
  std::int32_t collaboQuizCorrectIncreaseSkillPoint = 0;
  std::int32_t collaboQuizCorrectAdvanceRevivalCount = 0;
  std::int32_t playerCollaboSkillCooldownTime = 0;
  std::int32_t playerChanceSkillCooldownTime = 0;
  std::int32_t battleItemCooldownTime = 0;
  bool rentalDeckModeEnabled = false;
  IntList difficultyBorders;         ///< descending shares of correct answers, one for each difficulty
  IntList difficultySkillPoints;     ///< by difficulty
  IntList difficultyAttackPercents;  ///< by difficulty
  std::int32_t playerDeadGetSkillPointPercent = 0;
  std::int32_t skillPointDownStatusAfraid = 0;
  IntList skillPointUpStatusRouse;  ///< by difficulty
  std::int32_t attackTimerPercentNotInFront = 0;
  std::int32_t attackTimerPercentStatusBlunt = 0;
  std::int32_t skillTimerPercentStatusAfraid = 0;
  std::int32_t skillTimerPercentStatusRouse = 0;
  std::int32_t textSpeedStatusBlunt = 0;  ///< percent
  std::int32_t jobMismatchSkillPowerPercent = 0;
  std::int32_t skillPowerPercentMax = 0;
  std::int32_t skillPowerPercentMin = 0;
  std::int32_t moribundPlayerHpPercent = 0;
  IntList hurryUpEnemyAttackIntervalPercent;  ///< by hurry-up count
  IntList hurryUpTextSpeedPercent;            ///< by hurry-up count
  std::int32_t delayedPacketConnectingTime = 0;
  std::int32_t delayedPacketCautionTime = 0;
  std::int32_t delayedPacketDisconnectTime = 0;
  IntList rareEnemyApperPerformanceTime;  ///< by quest rarity
  std::int32_t focusGainedLimitTimeMinites = 0;
  std::int32_t delayedPingThreshold = 0;
  std::int32_t forcedLeaveByDelayedPingDialog = 0;  ///< the delay warnings that end a stay
  std::int32_t delayedPingCountPerDialog = 0;
  std::int32_t delayedPingCountResetTimeSecs = 0;
  std::int32_t checkDelayedPacketInterval = 0;
  std::int32_t maxChainBattleCount = 0;
  IntList chainBattleRareQuestAppearBonus;  ///< percent by chain count
  IntList chainBattleDropBonus;             ///< reserved
  std::int32_t chainBattleRecoverHpPercent = 0;
  IntList battleItemOrder;                       ///< these ids come first
  IntList gachaTicketIconCategoryOutlineColors;  ///< by gacha category
  std::int32_t matchingChatAndEmotionIntervalTime = 0;
  std::int32_t reloadFollowerTime = 0;
  ByteList ruleFlags;  ///< reserved
  std::int32_t eventBannerUpdateTime = 0;
  std::int32_t roundingFollowPastDay = 0;
  std::string locale;
  TextList localeCode;
  std::int32_t friendBoardLvupSpace = 0;
  ByteList friendsBoardElementNumMap;  ///< the board's side by level; read it with `getClamped`
  ByteList friendLevel;                ///< reserved
  std::int32_t friendLvdownDay = 0;    ///< 0: board levels never decay
  ByteList guildBoardElementNumMap;    ///< the board's side by level; read it with `getClamped`
  std::int32_t maxGuildMemberNum = 0;  ///< reserved
  std::int32_t maxRecentChatUserNum = 0;
  std::int32_t maxChatInputChars = 0;
  IntList parentQuizGenre;  ///< in display order

  void visitFields(FieldVisitor& v) override;
};

}  // namespace vyx
