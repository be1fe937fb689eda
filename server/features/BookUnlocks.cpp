#include "server/features/BookUnlocks.h"

#include <algorithm>

#include "protocol/records/BookRecords.h"
#include "protocol/records/SkillRecords.h"

namespace vyx::server {
namespace {

struct AbilityStep {
  int slot;           ///< which of the book's abilities
  std::int32_t grade;
  std::int32_t condition;  ///< the step that comes first; -1 for none
  std::int32_t level;
  std::int32_t points;
  std::int32_t price;
};

// Two abilities, the first of which grows; a rarer book pays more for each.
constexpr AbilityStep ABILITY_STEPS[]{
    {0, 0, -1, 1, 20, 100},
    {1, 0, -1, 5, 40, 300},
    {0, 1, 0, 10, 80, 800},
};
constexpr std::int32_t LEVEL_STEPS = 2;
constexpr std::int32_t LEVEL_STEP_CAP = 5;
constexpr std::int32_t LEVEL_STEP_POINTS = 30;

/// The abilities that the boards describe, as the steps grant them at grade 0.
std::vector<Ref<AbilityParam>> knownAbilities(const GameDef& master) {
  std::vector<Ref<AbilityParam>> found;
  const auto add = [&found](const RecordList<AbilityParam>& grades) {
    const Ref<AbilityParam> first = grades.getOr(0);
    if (!first || std::ranges::any_of(found, [&](const auto& known) { return known->type == first->type; })) return;
    found.push_back(first);
  };
  for (const auto& [cell, def] : master.friendAbilityMap) add(def->abilityParam);
  for (const auto& [cell, def] : master.guildAbilityMap) add(def->abilityParam);
  std::ranges::sort(found, {}, [](const auto& ability) { return ability->number(); });
  return found;
}

Ref<AbilityParam> grant(const Ref<AbilityParam>& base, std::int32_t grade) {
  const auto ability = make<AbilityParam>();
  ability->type = base->type;
  ability->desc = base->desc;
  ability->genre = base->genre;
  ability->difficulty = base->difficulty;
  ability->grade = grade;
  ability->power = base->power * (grade + 1);
  return ability;
}

}  // namespace

UnlockSteps unlockSteps(const GameDef& master, const BookDef& def) {
  UnlockSteps steps;
  steps.abilities = RecordList<UnlockParam>::makeEmpty();
  steps.levels = RecordList<UnlockParam>::makeEmpty();
  const auto known = knownAbilities(master);
  const std::int32_t scale = 1 + std::max(0, def.rarity);
  for (const AbilityStep& step : ABILITY_STEPS) {
    if (known.empty()) break;
    const auto unlock = make<UnlockParam>();
    unlock->type = BookDef::UNLOCKTYPE_ABILITY;
    unlock->conditionUnlockedIndex = step.condition;
    unlock->conditionLevel = step.level;
    unlock->unlockPoint = step.points * scale;
    unlock->price = step.price * scale;
    const auto& base = known[(static_cast<std::size_t>(std::max(0, def.id)) * 2 + step.slot) % known.size()];
    unlock->objectParam = grant(base, step.grade);
    steps.abilities.push_back(unlock);
  }
  for (std::int32_t index = 0; index < LEVEL_STEPS; ++index) {
    const auto unlock = make<UnlockParam>();
    unlock->type = BookDef::UNLOCKTYPE_LEVEL;
    unlock->conditionUnlockedIndex = -1;
    unlock->unlockPoint = LEVEL_STEP_POINTS * scale * (index + 1);
    unlock->intParam = {LEVEL_STEP_CAP};
    steps.levels.push_back(unlock);
  }
  return steps;
}

Ref<UnlockPointMaterialData> materialSet(const GameDef& master, const BookDef& def, std::int32_t exchanges) {
  const auto set = make<UnlockPointMaterialData>();
  set->materials = RecordList<MaterialAmountData>::makeEmpty();
  std::vector<std::int32_t> ids;
  for (const auto& [id, material] : master.materialMap) ids.push_back(id);
  std::ranges::sort(ids);
  if (ids.empty()) return set;
  for (std::size_t kind = 0; kind < std::min<std::size_t>(2, ids.size()); ++kind) {
    const auto entry = make<MaterialAmountData>();
    entry->materialId = ids[(static_cast<std::size_t>(std::max(0, def.id + exchanges)) + kind * 3) % ids.size()];
    entry->amount = 1 + (exchanges + static_cast<std::int32_t>(kind)) % 3;
    set->materials.push_back(entry);
  }
  set->rewardUnlockPoint = 20 + 10 * std::max(0, def.rarity);
  return set;
}

std::int32_t countUnlockable(const UnlockSteps& steps, const BookData& book, std::int32_t money) {
  const auto affordable = [&](const UnlockParam& step) {
    return step.unlockPoint <= book.unlockPoint && step.price <= money && step.conditionLevel <= book.level;
  };
  std::int32_t count = 0;
  for (int index = 0; index < steps.abilities.size(); ++index) {
    const UnlockParam& step = *steps.abilities[index];
    const bool done = (book.unlockedIndicesBits >> index & 1) != 0;
    const bool ready = step.conditionUnlockedIndex < 0 || (book.unlockedIndicesBits >> step.conditionUnlockedIndex & 1);
    if (!done && ready && affordable(step)) ++count;
  }
  if (const Ref<UnlockParam> next = steps.levels.getOr(book.levelUnlockedCount); next && affordable(*next)) ++count;
  return count;
}

void prepareForUnlocks(const GameDef& master, BookData& book) {
  const Ref<BookDef> def = master.bookMap.get(book.bookId);
  if (!def) return;
  if (!book.currentUnlockMaterial) book.currentUnlockMaterial = materialSet(master, *def, 0);
  if (book.numUnlocks == 0) {
    const UnlockSteps steps = unlockSteps(master, *def);
    book.numUnlocks = steps.abilities.size() + steps.levels.size();
  }
}

}  // namespace vyx::server
