// Times are milliseconds and text speeds characters a second, unless the name says otherwise.
local theme = import 'theme.libsonnet';

{
  rule: {
    normalQuizAnswerLimitTime: 15000,
    normalQuizStartDelayTime: 400,
    normalQuizJudgeWaitTime: 300,
    normalQuizJudgeTime: 1400,
    normalQuizJudgeDelayTime: 400,
    normalQuizAttackEffectTime: 500,
    skillTargetChoiceLimitTime: 10000,
    attackChargeEffectTime: 500,
    incorrectDamageEffectTime: 500,
    correctQuizAttackWaitTime: 200,

    collaboQuizCountdownTime: 3000,
    skipCollaboQuizCountdownTime: 1200,
    collaboQuizStartDelayTime: 800,
    collaboQuizPreparePerformanceByEnemy: 1500,
    // The cards come back twice this long after a skill's total is shown: no sooner than the total of the skill
    // results' layout leaves (a heal's, the longer, at 2.7 s), lest the next question be typed under it.
    skillEffectWaitTime: 1400,
    skillPerformanceEnemyWaitTime: 1500,
    collaboQuizCorrectIncreaseSkillPoint: 2,
    collaboQuizCorrectAdvanceRevivalCount: 1,
    playerCollaboSkillCooldownTime: 15000,
    playerChanceSkillCooldownTime: 6000,
    battleItemCooldownTime: 10000,

    quizTextSpeed: 45,
    collaboYesNoQuizTextSpeed: 70,
    collaboTitleTextSpeed: 60,

    // Easy, normal, hard, very hard
    difficultyBorders: [75, 50, 25, 0],
    difficultySkillPoints: [2, 3, 4, 6],
    difficultyAttackPercents: [100, 120, 150, 200],
    skillPointUpStatusRouse: [1, 1, 2, 3],

    playerDeadGetSkillPointPercent: 50,
    skillPointDownStatusAfraid: -2,
    attackTimerPercentNotInFront: 50,
    attackTimerPercentStatusBlunt: 60,
    skillTimerPercentStatusAfraid: 60,
    skillTimerPercentStatusRouse: 150,
    textSpeedStatusBlunt: 50,
    jobMismatchSkillPowerPercent: 70,
    skillPowerPercentMax: 130,
    skillPowerPercentMin: 70,
    moribundPlayerHpPercent: 25,
    hurryUpEnemyAttackIntervalPercent: [125, 150, 200],
    hurryUpTextSpeedPercent: [120, 140, 160],
    rareEnemyApperPerformanceTime: [0, 2500, 3000],

    delayedPacketConnectingTime: 3000,
    delayedPacketCautionTime: 8000,
    delayedPacketDisconnectTime: 20000,
    focusGainedLimitTimeMinites: 3,
    delayedPingThreshold: 2000,
    forcedLeaveByDelayedPingDialog: 3,
    delayedPingCountPerDialog: 5,
    delayedPingCountResetTimeSecs: 60,
    checkDelayedPacketInterval: 2000,

    maxChainBattleCount: 4,
    chainBattleRareQuestAppearBonus: [0, 20, 50, 100, 150],
    chainBattleDropBonus: [0, 10, 20, 30, 50],
    chainBattleRecoverHpPercent: 30,
    rentalDeckModeEnabled: true,
    battleItemOrder: [2, 0],
    gachaTicketIconCategoryOutlineColors: [theme.rgb(theme.darker(color)) for color in [theme.blue, theme.red, theme.green]],

    matchingChatAndEmotionIntervalTime: 1000,
    reloadFollowerTime: 60000,
    eventBannerUpdateTime: 5000,
    roundingFollowPastDay: 30,
    friendBoardLvupSpace: 2,
    friendsBoardElementNumMap: [3, 5, 7],
    friendLevel: [0, 3, 10, 30],
    friendLvdownDay: 14,
    guildBoardElementNumMap: [3, 3, 5, 7],
    maxGuildMemberNum: 49,
    maxRecentChatUserNum: 20,
    maxChatInputChars: 120,

    ruleFlags: [],
    // There is one set of resources, so no locale has variants.
    locale: '',
    localeCode: ['ja'],
  },
}
