#pragma once

#include "protocol/records/BookRecords.h"
#include "protocol/records/ItemRecords.h"

namespace vyx::server {

class Server;

/// What a book can unlock, as the unlock list shows it: its ability steps in index order (an ability step's index is
/// its bit of the unlocked bits) and its level-cap steps in step order.
struct UnlockSteps {
  RecordList<UnlockParam> abilities;
  RecordList<UnlockParam> levels;
};

/// The same for every copy of a book, so that the stand-in stores only how far each copy has come.
UnlockSteps unlockSteps(Server& server, std::int32_t bookId);
/// The materials that a copy trades for unlock points once its trades have earned it `pointsEarned`. Never null.
Ref<UnlockPointMaterialData> materialSet(Server& server, std::int32_t bookId, std::int32_t pointsEarned);
/// How many steps the copy could unlock now, points and money allowed for.
std::int32_t countUnlockable(const UnlockSteps& steps, const BookData& book, std::int32_t money);
/// Gives a copy that lacks them its material set, the number of its steps and its innate ability.
void prepareForUnlocks(Server& server, BookData& book);

}  // namespace vyx::server
