#pragma once

#include "protocol/Value.h"
#include "protocol/records/BookRecords.h"
#include "protocol/records/ItemRecords.h"
#include "protocol/records/QuizRecords.h"
#include "protocol/records/ScriptRecords.h"

namespace vyx {

/// One party member in battle.
struct BattlePlayerInfo : RecordOf<TypeTags::ID_BattlePlayerInfo> {
  std::int32_t encodedUid = 0;
  std::int32_t index = 0;  ///< by which battle messages name the member
  bool visible = false;
  bool pseudoPlayer = false;  ///< no real person
  std::string playerName;
  std::int32_t supportCharaId = 0;  ///< above 0: a supporting character
  std::int32_t leaderBookId = 0;
  std::int32_t deckJob = 0;
  Ref<StatusParam> status;
  std::int32_t hp = 0;
  std::int32_t skillPoint = 0;
  std::int32_t consecutiveCorrectCount = 0;
  std::int32_t correctCount = 0;
  IntList correctCountDifficulty;
  IntList skillBookIds;
  IntList skillBookLevels;
  IntList skillBookPowerPercents;
  IntList usedSkillBooks;  ///< 1 where the skill has been used
  IntList statusEffectTypes;
  std::int32_t skillCooldownRestTime = 0;  ///< milliseconds
  std::int32_t revivalCountdown = 0;
  WireList<IntList> abilities;  ///< each an ability type and its value
  ByteList battleItems;         ///< counts by battle item id

  void visitFields(FieldVisitor& v) override;
};

/// One enemy in battle. Its times are milliseconds.
struct BattleEnemyInfo : RecordOf<TypeTags::ID_BattleEnemyInfo> {
  std::int32_t position = 0;  ///< reserved
  std::int32_t bookId = 0;
  std::int32_t skillId = 0;  ///< 0 for none
  Ref<StatusParam> status;
  std::int32_t hp = 0;
  std::int32_t attackTargetIndex = 0;  ///< a player index; -1 for all players
  std::int32_t rotationTimer = 0;
  std::int32_t attackInterval = 0;
  std::int32_t attackRestTime = 0;
  std::int32_t skillInterval = 0;
  std::int32_t skillRestTime = 0;
  IntList statusEffectTypes;

  void visitFields(FieldVisitor& v) override;
};

/// The state of a battle at its start or when it is resumed.
struct BattleSetupInfo : RecordOf<TypeTags::ID_BattleSetupInfo> {
  std::int32_t battleIndex = 0;  ///< reserved
  RecordList<BattlePlayerInfo> players;
  RecordList<BattleEnemyInfo> enemies;  ///< by enemy index
  std::int32_t enemySkillInterval = 0;  ///< reserved
  std::int32_t frontEnemyIndex = 0;
  std::int32_t rotationTimer = 0;  ///< milliseconds; 0 or less hides the countdown
  std::int32_t inCollaboQuiz = 0;  ///< 1 while one is running
  bool isPlayerSkill = false;      ///< a player started that quiz
  std::int32_t hurryUpDamageUpPercent = 0;
  std::int32_t hurryUpCount = 0;

  void visitFields(FieldVisitor& v) override;
};

/// The outcome of one attack, by target index.
struct SkillAttackResult : RecordOf<TypeTags::ID_SkillAttackResult> {
  IntList damage;                  ///< -1: a barrier blocked the hit
  IntList heavyDamage;             ///< counts where `damage` is not above 0
  std::int32_t elementLength = 0;  ///< how many targets to read

  /// `elementLength`, but no more than the lists hold: the targets beyond both lists have no hits to read.
  std::int32_t targetCount() const;

  void visitFields(FieldVisitor& v) override;
};

/// The summary of a result.
struct QuestResultData : RecordOf<TypeTags::ID_QuestResultData> {
  std::int32_t battleResult = 0;  ///< `VyxConstants::BATTLERESULT_...`
  std::int32_t index = 0;         ///< the player's own place in `records`
  std::int32_t deckJob = 0;
  std::int32_t rankPoint = 0;
  WireList<IntList> expForBooks;  ///< by deck slot: unique key and experience; null for an empty slot
  std::int32_t money = 0;
  std::int32_t timeAttackResult = 0;     ///< reserved
  RecordList<PlayerQuizRecord> records;  ///< by player index

  void visitFields(FieldVisitor& v) override;
};

/// The outcome of a finished quest for this player.
struct QuestResult : RecordOf<TypeTags::ID_QuestResult> {
  bool acquired = false;  ///< the gains are already credited
  Ref<QuestResultData> resultData;
  RecordList<BookData> updatedBooks;
  RecordList<ItemParam> rewardItems;
  ValueList rewardParams;  ///< parallel to `rewardItems`
  RecordList<ItemParam> rankUpItems;
  RecordList<ItemParam> timeAttackRewardItems;
  ValueList timeAttackRewardParams;  ///< parallel to `timeAttackRewardItems`
  ByteList playableZones;
  IntList clearedTimeAttackFlags;
  IntList newZones;
  WireList<IntList> newStories;  ///< the second of each is a zone id
  Ref<TalkDef> resultTalkDef;    ///< may be null
  std::int32_t expForJacket = 0;
  std::int32_t accumulatedExp = 0;  ///< for the player's stock

  void visitFields(FieldVisitor& v) override;
};

/// The battle statistics of one entrant. Reserved.
struct BattleEntrantRecord : RecordOf<TypeTags::ID_BattleEntrantRecord> {
  IntList incomingDamages;
  IntList outgoingDamages;
  std::int32_t chanceSkillUseCount = 0;
  std::int32_t skillUseCount = 0;
  IntList skillPerformCounts;
  std::int32_t deadCount = 0;
  std::int32_t attackCount = 0;
  std::int32_t revivalCount = 0;

  void visitFields(FieldVisitor& v) override;
};

}  // namespace vyx
