/*
 * Wraps the server's record of one enemy and resolves its book and skill from the master data at
 * construction, so that a bad record fails there and not in battle. Damage and healing write
 * straight into the record, which other holders of it see too.
 */
#include "scene/quest/model/EnemyModel.h"

#include <algorithm>

#include "data/master/GameSetting.h"
#include "protocol/ResponseMismatchError.h"

namespace vyx {
namespace {

const Ref<BookEnemyParam>& defaultEnemyParam() {
  static const Ref<BookEnemyParam> shared = make<BookEnemyParam>();
  return shared;
}

}  // namespace

EnemyModel::EnemyModel(Ref<BattleEnemyInfo> info, std::int32_t index)
    : enemyInfo(std::move(info)), bookDef(GameSetting::getBook(enemyInfo->bookId)), id(index) {
  // increaseHp reads the status without a test and relies on this check.
  if (!enemyInfo->status) throw ResponseMismatchError("an enemy without status");
  if (!bookDef) throw ResponseMismatchError("no enemy book " + std::to_string(enemyInfo->bookId));
  // Never null from here on. The defaults are one object for all enemies without their own, so a
  // change to it would reach them all.
  enemyParam = bookDef->enemyParam ? bookDef->enemyParam : defaultEnemyParam();
  // An id of 0 or less means no skill and leaves skillDef null.
  if (enemyInfo->skillId > 0) {
    skillDef = GameSetting::getSkill(enemyInfo->skillId);
    if (!skillDef) throw ResponseMismatchError("no enemy skill " + std::to_string(enemyInfo->skillId));
  }
  addStatusEffect(enemyInfo->statusEffectTypes);
}

void EnemyModel::decreaseHp(std::int32_t dHp) {
  // A negative blow heals, up to the largest number the record holds.
  enemyInfo->hp = static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{enemyInfo->hp} - dHp, 0, INT32_MAX));
}

void EnemyModel::increaseHp(std::int32_t dHp) {
  // Added in 64 bits, so a huge heal stops at the maximum: 900 plus 300 with a maximum of 1000
  // gives 1000.
  enemyInfo->hp =
      static_cast<std::int32_t>(std::min<std::int64_t>(enemyInfo->status->maxHp, std::int64_t{enemyInfo->hp} + dHp));
}

std::int32_t EnemyModel::getJob() const {
  const Ref<BookDef> book = GameSetting::getBook(enemyInfo->bookId);
  return book ? book->job : -1;
}

}  // namespace vyx
