#pragma once

#include "base/Checked.h"
#include "base/Object.h"
#include "protocol/records/SkillRecords.h"

namespace vyx {

/// What players and enemies share in battle: the status effects that the server has put on them.
class EntrantModel : public Object {
public:
  /// One entry for each type, in order; a type may be there more than once.
  void addStatusEffect(const IntList& types);
  /// Every entry of the type; -1 removes them all.
  void removeStatusEffect(std::int32_t type);
  bool hasStatusEffect(std::int32_t type) const;
  /// Each type once, in the order of its first entry.
  IntList getStatusEffectTypes() const;

protected:
  RecordList<StatusEffectParam> statusEffects;
};

}  // namespace vyx
