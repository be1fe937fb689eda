#pragma once

#include <array>

#include "protocol/Value.h"

namespace vyx {

/// What a skill or a chance question does about a status effect.
struct AppendixParam : RecordOf<TypeTags::ID_AppendixParam> {
  std::int32_t triggerStatusType = 0;
  bool removeStatusEffect = false;  ///< else the skill is effective against targets that have it

  void visitFields(FieldVisitor& v) override;
};

/// A status effect that a skill gives.
struct StatusEffectParam : RecordOf<TypeTags::ID_StatusEffectParam> {
  static constexpr std::int32_t TYPE_DAMAGE_OVER_TIME = 0;
  static constexpr std::int32_t TYPE_HEALING_OVER_TIME = 1;
  static constexpr std::int32_t TYPE_REDUCE_OPTION = 2;
  static constexpr std::int32_t TYPE_HAUL_ENEMY = 3;
  static constexpr std::int32_t TYPE_PARALYSIS = 4;
  static constexpr std::int32_t TYPE_ANGER = 5;
  static constexpr std::int32_t TYPE_DEFENSIVE = 6;
  static constexpr std::int32_t TYPE_BLUNT = 7;
  static constexpr std::int32_t TYPE_AFRAID = 8;
  static constexpr std::int32_t TYPE_ROUSE = 9;
  static constexpr std::int32_t TYPE_FORCE_ROTATION_ENEMY = 10;
  static constexpr std::int32_t TYPE_REVIVAL = 11;
  static constexpr std::int32_t TYPE_BIND = 12;
  static constexpr std::int32_t TYPE_NORMAL_QUIZ_SECOND_CHANCE = 13;
  static constexpr std::int32_t TYPE_BARRIER_COUNT = 14;
  static constexpr std::int32_t TYPE_BARRIER_DAMAGE = 15;
  static constexpr std::int32_t TYPE_ATTACK_BOOST_LOW = 16;
  static constexpr std::int32_t TYPE_ATTACK_BOOST_MIDDLE = 17;
  static constexpr std::int32_t TYPE_ATTACK_BOOST_HIGH = 18;
  static constexpr std::int32_t TYPE_DEFENSE_BOOST_LOW = 19;
  static constexpr std::int32_t TYPE_DEFENSE_BOOST_MIDDLE = 20;
  static constexpr std::int32_t TYPE_DEFENSE_BOOST_HIGH = 21;
  static constexpr std::int32_t TYPE_ATTACK_REDUCE_LOW = 22;
  static constexpr std::int32_t TYPE_ATTACK_REDUCE_MIDDLE = 23;
  static constexpr std::int32_t TYPE_ATTACK_REDUCE_HIGH = 24;
  static constexpr std::int32_t TYPE_DEFENSE_REDUCE_LOW = 25;
  static constexpr std::int32_t TYPE_DEFENSE_REDUCE_MIDDLE = 26;
  static constexpr std::int32_t TYPE_DEFENSE_REDUCE_HIGH = 27;

  static constexpr std::int32_t STATUS_EFFECT_NUM = 28;

  // TARGET_SKILL stands for the skill's own targets.
  static constexpr std::int32_t TARGET_SKILL = 0;
  static constexpr std::int32_t TARGET_SELF = 1;
  static constexpr std::int32_t TARGET_FRIEND_ALL = 2;
  static constexpr std::int32_t TARGET_OPPONENT_ALL = 3;
  static constexpr std::int32_t TARGET_OPPONENT_FRONT = 4;

  /// These are shown as a change of state, not as a buff or a debuff.
  static constexpr std::array NOT_COMBINE_STATUSEFFECT{TYPE_ANGER, TYPE_DEFENSIVE, TYPE_BLUNT, TYPE_AFRAID, TYPE_ROUSE};

  std::int32_t type = 0;
  std::int32_t target = 0;

  void visitFields(FieldVisitor& v) override;
};

/// The skill of a book.
struct SkillDef : RecordOf<TypeTags::ID_SkillDef> {
  static constexpr std::int32_t TYPE_ATTACK_NORMAL = 1;
  static constexpr std::int32_t TYPE_ATTACK_EACH = 2;
  static constexpr std::int32_t TYPE_ATTACK_SEVERALLY = 3;
  static constexpr std::int32_t TYPE_HEAL = 10;
  static constexpr std::int32_t TYPE_HEAL_EACH = 11;
  static constexpr std::int32_t TYPE_DEBUFF = 20;
  static constexpr std::int32_t TYPE_BUFF = 30;
  static constexpr std::int32_t TYPE_BUFF_EACH = 31;
  static constexpr std::int32_t TYPE_CHANCE_QUIZ = 40;

  // A target is a side and a choice within it.
  static constexpr std::int32_t TARGETMASK_OPPONENT = 1 << 30;
  static constexpr std::int32_t TARGETMASK_FRIEND = 1 << 29;
  static constexpr std::int32_t TARGETMASK_ANY = 1;
  static constexpr std::int32_t TARGETMASK_FRONT = 2;
  static constexpr std::int32_t TARGETMASK_ALL = 4;
  static constexpr std::int32_t TARGETMASK_SELF = 8;
  static constexpr std::int32_t TARGETMASK_DEAD = 16;
  static constexpr std::int32_t TARGETMASK_RANDOM = 32;
  static constexpr std::int32_t TARGETMASK_ANY_AND_SELF = 64;

  static constexpr std::int32_t TARGET_NONE = 0;
  static constexpr std::int32_t TARGET_OPPONENT_ANY = TARGETMASK_OPPONENT | TARGETMASK_ANY;
  static constexpr std::int32_t TARGET_OPPONENT_FRONT = TARGETMASK_OPPONENT | TARGETMASK_FRONT;
  static constexpr std::int32_t TARGET_OPPONENT_ALL = TARGETMASK_OPPONENT | TARGETMASK_ALL;
  static constexpr std::int32_t TARGET_OPPONENT_RANDOM = TARGETMASK_OPPONENT | TARGETMASK_RANDOM;
  static constexpr std::int32_t TARGET_FRIEND_ANY = TARGETMASK_FRIEND | TARGETMASK_ANY;
  static constexpr std::int32_t TARGET_FRIEND_ALL = TARGETMASK_FRIEND | TARGETMASK_ALL;
  static constexpr std::int32_t TARGET_FRIEND_SELF = TARGETMASK_FRIEND | TARGETMASK_SELF;
  static constexpr std::int32_t TARGET_FRIEND_DEAD = TARGETMASK_FRIEND | TARGETMASK_DEAD;
  static constexpr std::int32_t TARGET_FRIEND_ANY_AND_SELF = TARGETMASK_FRIEND | TARGETMASK_ANY_AND_SELF;

  // The first `typeParam` of a TYPE_CHANCE_QUIZ.
  static constexpr std::int32_t CHANCEQUIZ_TYPE_ATTACK = 1;
  static constexpr std::int32_t CHANCEQUIZ_TYPE_HEAL = 10;
  static constexpr std::int32_t CHANCEQUIZ_TYPE_SP_BONUS = 20;
  static constexpr std::int32_t CHANCEQUIZ_TYPE_SP_BONUS_RANDOM = 21;
  static constexpr std::int32_t CHANCEQUIZ_TYPE_BUFF = 30;
  static constexpr std::int32_t CHANCEQUIZ_TYPE_DEBUFF = 40;

  static constexpr std::int32_t TYPE_DIFFICULTY_EASY = 0;
  static constexpr std::int32_t TYPE_DIFFICULTY_NORMAL = 1;
  static constexpr std::int32_t TYPE_DIFFICULTY_HARD = 2;
  static constexpr std::int32_t TYPE_DIFFICULTY_VERYHARD = 3;
  static constexpr std::int32_t TYPE_DIFFICULTY_NONE = 4;

  static constexpr std::int32_t EFFECT_NONE = 0;
  static constexpr std::int32_t EFFECT_VALKYRIE = 1;
  static constexpr std::int32_t EFFECT_HAUL = 2;
  static constexpr std::int32_t EFFECT_SHIELD = 3;

  static constexpr std::int32_t EFFECT_POS_TARGET = 0;
  static constexpr std::int32_t EFFECT_POS_TARGET_GROUP = 1;

  std::int32_t id = 0;
  std::string name;
  std::string comment;
  std::string detailedComment;
  std::int32_t skillPoint = 0;  ///< needed, and spent by a use
  std::int32_t conditionCorrectCount = 0;
  std::int32_t conditionConsecutiveCorrectCount = 0;
  std::int32_t conditionCorrectCountDifficultyType = 0;  ///< negative: every difficulty counts
  std::int32_t collaboQuiz = 0;                          ///< id of a `CollaboQuizDef`
  std::int32_t enemyAttackBlockedTime = 0;
  std::int32_t type = 0;
  std::int32_t target = 0;
  std::int32_t power = 0;  ///< percent
  IntList typeParam;
  std::int32_t hateValue = 0;
  std::int32_t attackRepeat = 0;
  RecordList<StatusEffectParam> statusEffects;
  RecordList<AppendixParam> appendixes;
  bool skipCollaboQuiz = false;
  bool chanceQuizSkill = false;
  std::int32_t skillEffect = 0;
  std::int32_t skillEffectPos = 0;

  void visitFields(FieldVisitor& v) override;
};

/// A passive effect.
struct AbilityParam : RecordOf<TypeTags::ID_AbilityParam> {
  // The bits of `type` above the ability's number.
  static constexpr std::int32_t UNIQUE_BITFLAG = INT32_MIN;
  static constexpr std::int32_t MOST_POWERFUL_BITFLAG = 1 << 30;
  static constexpr std::int32_t LOW_POWER_STRENGTH_BITFLAG = 1 << 29;

  static constexpr std::int32_t TYPE_CORRECT_HP_HEAL = 0;
  static constexpr std::int32_t TYPE_CORRECT_CRITICAL_ATTACK = 1;
  static constexpr std::int32_t TYPE_CORRECT_SP_BONUS = 2;
  static constexpr std::int32_t TYPE_REDUCE_OPTION = 3;
  static constexpr std::int32_t TYPE_DIED_ENDURE_HP1 = 4;
  static constexpr std::int32_t TYPE_DAMAED_AVOIDANCE = 5;
  static constexpr std::int32_t TYPE_STATUS_SKILL_CT_DOWN = 6;
  static constexpr std::int32_t TYPE_STATUS_SKILL_POWEER_UP = UNIQUE_BITFLAG | 7;
  static constexpr std::int32_t TYPE_STATUS_SKILL_CHARGED = UNIQUE_BITFLAG | 8;
  static constexpr std::int32_t TYPE_CORRECT_REVIVE_COUNTUP = 9;
  static constexpr std::int32_t TYPE_STATUS_MONEY_BONUS = 10;
  static constexpr std::int32_t TYPE_STATUS_MORIBUND_ATK_UP = 11;
  static constexpr std::int32_t TYPE_CORRECT_MORIBUND_CRITICAL = 12;
  static constexpr std::int32_t TYPE_CORRECT_CHAIN_SP_BONUS = MOST_POWERFUL_BITFLAG | LOW_POWER_STRENGTH_BITFLAG | 13;
  static constexpr std::int32_t TYPE_COLLABO_GENRE_DESIGNATION = 14;

  /// The job of each ability number.
  static constexpr std::array JOB_TYPE{1, 0, 3, 3, 2, 2, 3, 0, 3, 1, 3, 0, 0, 1, 3};
  /// The weight of each source of a deck's ability, by position.
  static constexpr std::array RATIOS{1.0, 0.5, 0.4, 0.3, 0.2, 0.1, 0.05};

  std::int32_t type = 0;
  std::string desc;
  std::int32_t genre = 0;       ///< negative or unknown: every genre
  std::int32_t difficulty = 0;  ///< negative: every difficulty
  std::int32_t grade = 0;
  std::int32_t power = 0;

  /// The type without its flags: the number that names the ability's text.
  std::int32_t number() const { return type & 0xFFFF; }
  /// Throws for an unknown ability.
  std::int32_t job() const;

  void visitFields(FieldVisitor& v) override;
};

/// One ability of a deck, summed over its books.
struct AbilityInfo : RecordOf<TypeTags::ID_AbilityInfo> {
  Ref<AbilityParam> ability;
  RecordList<AbilityParam> sources;
  IntList bookIds;  ///< parallel to `sources`

  /// The sources' powers, weighted by `RATIOS`. A source beyond those, or a null one, adds nothing.
  double totalPower() const;

  void visitFields(FieldVisitor& v) override;
};

/// The ability of one cell of the friend board.
struct FriendAbilityDef : RecordOf<TypeTags::ID_FriendAbilityDef> {
  std::int32_t id = 0;
  RecordList<AbilityParam> abilityParam;  ///< by cell level; read it with `getClamped`

  void visitFields(FieldVisitor& v) override;
};

/// The ability of one cell of the guild board.
struct GuildAbilityDef : RecordOf<TypeTags::ID_GuildAbilityDef> {
  std::int32_t id = 0;
  RecordList<AbilityParam> abilityParam;  ///< by cell level; read it with `getClamped`

  void visitFields(FieldVisitor& v) override;
};

/// One member's cell on a friend or guild board.
struct BoardData : RecordOf<TypeTags::ID_BoardData> {
  std::int32_t encodedUid = 0;
  std::int32_t playCount = 0;
  std::int32_t lastPlaySecs = 0;
  std::int32_t boardIndex = 0;  ///< -1 until placed
  std::int32_t boardLevel = 0;  ///< before decay

  void visitFields(FieldVisitor& v) override;
};

}  // namespace vyx
