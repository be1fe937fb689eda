#pragma once

#include "protocol/Value.h"
#include "protocol/records/ItemRecords.h"
#include "protocol/records/SkillRecords.h"

namespace vyx {

/// How a book is drawn as an enemy.
struct BookEnemyParam : RecordOf<TypeTags::ID_BookEnemyParam> {
  bool layerFrontest = false;

  void visitFields(FieldVisitor& v) override;
};

/// The definition of a book, and the vocabulary of jobs, attacks, rarities and voices.
struct BookDef : RecordOf<TypeTags::ID_BookDef> {
  static constexpr std::int32_t JOB_BRAVE = 0;
  static constexpr std::int32_t JOB_LOVE = 1;
  static constexpr std::int32_t JOB_LOGIC = 2;
  static constexpr std::int32_t JOB_STRANGE = 3;

  static constexpr std::int32_t JOB_BIT_BRAVE = 1;
  static constexpr std::int32_t JOB_BIT_LOVE = 2;
  static constexpr std::int32_t JOB_BIT_LOGIC = 4;
  static constexpr std::int32_t JOB_BIT_STRANGE = 8;
  static constexpr std::int32_t JOB_BIT_ALL = -1;

  static constexpr std::int32_t ATTACK_NONE = 0;
  static constexpr std::int32_t ATTACK_NORMAL = 1;
  static constexpr std::int32_t ATTACK_SCRATCH = 2;
  static constexpr std::int32_t ATTACK_SHOCK = 3;
  static constexpr std::int32_t ATTACK_SLASH = 4;
  static constexpr std::int32_t ATTACK_MAGIC_1 = 5;
  static constexpr std::int32_t ATTACK_MAGIC_2 = 6;
  static constexpr std::int32_t ATTACK_TEST_POISON = 100;
  static constexpr std::int32_t ATTACK_TEST_FOCUS = 101;
  static constexpr std::int32_t ATTACK_TEST_SHIELD = 102;

  static constexpr std::int32_t RARE_0 = 0;
  static constexpr std::int32_t RARE_1 = 1;
  static constexpr std::int32_t RARE_2 = 2;
  static constexpr std::int32_t RARE_3 = 3;
  static constexpr std::int32_t RARE_4 = 4;
  static constexpr std::int32_t RARITY_MAX = 4;
  static constexpr std::int32_t RARITY_HIGH = 3;

  static constexpr std::int32_t BATTLE_SITUATION_START = 0;
  static constexpr std::int32_t BATTLE_SITUATION_WIN = 1;
  static constexpr std::int32_t BATTLE_SITUATION_LOSE = 2;
  static constexpr std::int32_t BATTLE_SITUATION_QUIZ_QUESTION = 3;
  static constexpr std::int32_t BATTLE_SITUATION_QUIZ_CORRECT_SELF = 4;
  static constexpr std::int32_t BATTLE_SITUATION_QUIZ_CORRECT_OTHER = 5;
  static constexpr std::int32_t BATTLE_SITUATION_QUIZ_INCORRECT_SELF = 6;
  static constexpr std::int32_t BATTLE_SITUATION_QUIZ_INCORRECT_OTHER = 7;
  static constexpr std::int32_t BATTLE_SITUATION_COLLABO_START = 8;
  static constexpr std::int32_t BATTLE_SITUATION_COLLABO_FAILED = 9;
  static constexpr std::int32_t BATTLE_SITUATION_SKILL_CUTIN = 10;
  static constexpr std::int32_t BATTLE_SITUATION_ATTACK = 11;
  static constexpr std::int32_t BATTLE_SITUATION_DAMAGE = 12;
  static constexpr std::int32_t BATTLE_SITUATION_DIE = 13;
  static constexpr std::int32_t BATTLE_SITUATION_BUFF = 14;
  static constexpr std::int32_t BATTLE_SITUATION_REVIVAL = 15;
  static constexpr std::int32_t BATTLE_SITUATION_RANDOM_PLAYER = 16;
  static constexpr std::int32_t BATTLE_SITUATION_RANDOM_ENEMY = 17;
  static constexpr std::int32_t BATTLE_SITUATION_APPRECIATION = 18;

  // Bit n is set where the voice of situation n may be skipped at random.
  static constexpr std::int32_t BATTLE_VOICE_MUTEABLE_SITUATIONS = 0x98F0;

  static constexpr std::int32_t UI_SITUATION_PROFILE = 0;
  static constexpr std::int32_t UI_SITUATION_REINFORCEMENT = 1;

  static constexpr std::int32_t SKILL_MOVIE_NONE = 0;
  static constexpr std::int32_t SKILL_MOVIE_SMALL = 1;
  static constexpr std::int32_t SKILL_MOVIE_NORMAL = 2;

  static constexpr std::int32_t UNLOCKTYPE_LEVEL = 0;
  static constexpr std::int32_t UNLOCKTYPE_ABILITY = 1;

  std::int32_t testmode = 0;
  std::int32_t id = 0;
  std::string name;
  std::int32_t job = 0;
  std::int32_t jobBits = 0;  ///< 1 << job for each deck that it may join
  std::int32_t rsrc = 0;     ///< names its art and voices
  std::string comment;
  std::int32_t skill = 0;          ///< id of a `SkillDef`
  Ref<BookEnemyParam> enemyParam;  ///< null: every flag is false
  std::int32_t attackEffect = 0;
  std::int32_t expTableType = 0;  ///< id of an `ExpTableDef`
  bool organizeDisabled = false;  ///< it may join no deck
  std::int32_t rarity = 0;
  WireList<IntList> battleVoices;  ///< voice ids by battle situation
  WireList<IntList> uiVoices;      ///< voice ids by interface situation
  std::int32_t skillMovieType = 0;

  void visitFields(FieldVisitor& v) override;
};

/// The stats of a book or a combatant.
struct StatusParam : RecordOf<TypeTags::ID_StatusParam> {
  std::int32_t level = 0;
  std::int32_t maxHp = 0;
  std::int32_t atk = 0;
  std::int32_t def = 0;
  std::int32_t mnd = 0;

  void visitFields(FieldVisitor& v) override;
};

/// A book that the player owns.
struct BookData : RecordOf<TypeTags::ID_BookData> {
  // The player cannot take FAVORITE_FORCE off.
  static constexpr std::int32_t FAVORITE_OFF = 0;
  static constexpr std::int32_t FAVORITE_ON = 1;
  static constexpr std::int32_t FAVORITE_FORCE = 2;

  std::int32_t bookId = 0;
  std::int32_t uniqueKey = 0;  ///< of this copy; decks hold these
  std::int32_t level = 0;
  std::int32_t levelCap = 0;
  std::int32_t levelUnlockedCount = 0;  ///< level-cap steps done
  std::int32_t exp = 0;                 ///< since the start of this level
  std::int32_t grade = 0;
  std::int32_t unlockPoint = 0;
  std::int32_t unlockPointAccum = 0;
  std::int32_t unlockedIndicesBits = 0;  ///< bit i: unlock step i is done
  std::int32_t unlockableCount = 0;      ///< steps that can be done now
  std::int32_t favorite = 0;
  std::int32_t acquiredSecs = 0;
  Ref<UnlockPointMaterialData> currentUnlockMaterial;
  Ref<StatusParam> status;
  RecordList<AbilityParam> abilities;
  std::int32_t numUnlocks = 0;

  void visitFields(FieldVisitor& v) override;
};

/// A character of the home screen and the stories.
struct CharaDef : RecordOf<TypeTags::ID_CharaDef> {
  std::int32_t id = 0;
  std::string name;
  std::int32_t rsrc = 0;   ///< names its art and voices
  IntList genderCharaIds;  ///< unless null, the character to use by gender
  TextList homeAnimation;
  WireList<IntList> homeVoices;  ///< voice ids, parallel to `homeAnimation`

  void visitFields(FieldVisitor& v) override;
};

/// What a character says after a wrong answer. The lists are parallel: element 0 serves when the correct option is not
/// revealed, element k + 1 when it is option k.
struct CharaMessageDef : RecordOf<TypeTags::ID_CharaMessageDef> {
  std::int32_t id = 0;
  TextList message;
  IntList voice;  ///< 0 or less: none
  TextList animation;

  void visitFields(FieldVisitor& v) override;
};

/// The deck and the rank of one job.
struct JobData : RecordOf<TypeTags::ID_JobData> {
  std::int32_t job = 0;
  IntList bookKeys;              ///< up to seven unique keys, the main deck's three first; 0 or less: empty
  std::int32_t deckIconKey = 0;  ///< unique key of the leader book
  std::int32_t jobRank = 0;
  std::int32_t rankPoint = 0;  ///< since the start of this rank

  void visitFields(FieldVisitor& v) override;
};

}  // namespace vyx
