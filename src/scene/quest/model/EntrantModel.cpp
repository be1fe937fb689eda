/*
 * Keeps the list of status effects on a player or enemy. Adding does not look for duplicates, so
 * removal has to take every entry of a type, and the list of types has to drop repeats.
 */
#include "scene/quest/model/EntrantModel.h"

#include <algorithm>

namespace vyx {

void EntrantModel::addStatusEffect(const IntList& types) {
  for (const std::int32_t type : types) {
    // Only the type is filled in; the effect's other fields keep their defaults.
    auto effect = make<StatusEffectParam>();
    effect->type = type;
    statusEffects.push_back(std::move(effect));
  }
}

void EntrantModel::removeStatusEffect(std::int32_t type) {
  // From 3, 5, 3, removing 3 leaves 5.
  std::erase_if(statusEffects.edit(),
                [type](const Ref<StatusEffectParam>& effect) { return type == -1 || effect->type == type; });
}

bool EntrantModel::hasStatusEffect(std::int32_t type) const {
  return std::ranges::any_of(statusEffects,
                             [type](const Ref<StatusEffectParam>& effect) { return effect->type == type; });
}

IntList EntrantModel::getStatusEffectTypes() const {
  IntList types = IntList::makeEmpty();
  for (const auto& effect : statusEffects) {
    // Entries 3, 5, 3 give 3, 5.
    if (!types.contains(effect->type)) types.push_back(effect->type);
  }
  return types;
}

}  // namespace vyx
