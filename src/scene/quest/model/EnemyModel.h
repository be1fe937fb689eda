#pragma once

#include "protocol/records/BattleRecords.h"
#include "scene/quest/model/EntrantModel.h"

namespace vyx {

/// An enemy in battle, named by its index in the set-up's list. Its hit points live in the record.
class EnemyModel : public EntrantModel {
public:
  /// Throws when the record lacks its status, or names a book or skill that the master data lacks.
  EnemyModel(Ref<BattleEnemyInfo> info, std::int32_t index);

  const Ref<BattleEnemyInfo>& getEnemyInfo() const { return enemyInfo; }
  void decreaseHp(std::int32_t dHp);
  void increaseHp(std::int32_t dHp);
  bool isAlive() const { return enemyInfo->hp > 0; }
  const Ref<BookDef>& getBookDef() const { return bookDef; }
  bool hasSkill() const { return static_cast<bool>(skillDef); }
  /// Null without a skill.
  const Ref<SkillDef>& getSkillDef() const { return skillDef; }
  /// The book's, or one shared set of defaults.
  const Ref<BookEnemyParam>& getEnemyParam() const { return enemyParam; }
  std::int32_t getAttackInterval() const { return enemyInfo->attackInterval; }
  std::int32_t getAttackRestTime() const { return enemyInfo->attackRestTime; }
  std::int32_t getSkillInterval() const { return enemyInfo->skillInterval; }
  std::int32_t getSkillRestTime() const { return enemyInfo->skillRestTime; }
  std::int32_t getID() const { return id; }
  /// -1 once the book has gone from the master data.
  std::int32_t getJob() const;

private:
  Ref<BattleEnemyInfo> enemyInfo;
  Ref<BookDef> bookDef;
  Ref<SkillDef> skillDef;
  Ref<BookEnemyParam> enemyParam;
  std::int32_t id;
};

}  // namespace vyx
