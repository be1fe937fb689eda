#pragma once

#include "protocol/records/GameDef.h"
#include "protocol/records/ItemRecords.h"

namespace vyx::server {

/// What a book can unlock: its ability steps in index order and its level-cap steps in step order.
struct UnlockSteps {
  RecordList<UnlockParam> abilities;
  RecordList<UnlockParam> levels;
};

/// The same for every copy of a book, so that the stand-in needs to store only how far each copy has come.
UnlockSteps unlockSteps(const GameDef& master, const BookDef& def);
/// The materials that a copy trades for unlock points after `exchanges` earlier trades. Never null.
Ref<UnlockPointMaterialData> materialSet(const GameDef& master, const BookDef& def, std::int32_t exchanges);
/// How many steps the copy could unlock now, points and money allowed for.
std::int32_t countUnlockable(const UnlockSteps& steps, const BookData& book, std::int32_t money);
/// Gives a copy that has none its material set and the number of its steps.
void prepareForUnlocks(const GameDef& master, BookData& book);

}  // namespace vyx::server
