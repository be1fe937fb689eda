/*
 * Turns a book's entry in the world data into what its copies can unlock, and measures one copy's
 * progress against it. The steps are rebuilt from the JSON at each call, while progress lives in
 * the copy's own fields: a bit for each ability step and a count for level steps. countUnlockable
 * takes the result of unlockSteps, so both must number the ability steps alike.
 */
#include "server/features/BookUnlocks.h"

#include <algorithm>

#include "protocol/ValueJson.h"
#include "protocol/records/SkillRecords.h"
#include "server/Server.h"

namespace vyx::server {
namespace {

/// The world's steps of a book alternate kinds, each needing the one before; the unlock list names an ability step's
/// prerequisite by its place among the ability steps.
UnlockSteps split(const Json& steps) {
  UnlockSteps split{RecordList<UnlockParam>::makeEmpty(), RecordList<UnlockParam>::makeEmpty()};
  int lastAbility = -1;
  for (const Json& entry : steps.items()) {
    const auto step = recordFromJson<UnlockParam>(entry["unlock"]);
    if (step->type == BookDef::UNLOCKTYPE_ABILITY) {
      // Level steps in between are passed over: for ability, level, ability, the second ability
      // gets index 1 and names 0 as its prerequisite.
      step->conditionUnlockedIndex = lastAbility;
      lastAbility = split.abilities.size();
      split.abilities.push_back(step);
    } else {
      // Level steps carry no prerequisite index; their order is kept by the copy's
      // levelUnlockedCount.
      step->conditionUnlockedIndex = -1;
      split.levels.push_back(step);
    }
  }
  return split;
}

}  // namespace

UnlockSteps unlockSteps(Server& server, std::int32_t bookId) {
  const Json& book = server.worldData.book(bookId);
  if (book.isNull()) return {RecordList<UnlockParam>::makeEmpty(), RecordList<UnlockParam>::makeEmpty()};
  return split(book["steps"]);
}

/// The offers follow the steps, one exchange each, and the last one stays.
Ref<UnlockPointMaterialData> materialSet(Server& server, std::int32_t bookId, std::int32_t pointsEarned) {
  const Json& book = server.worldData.book(bookId);
  const auto none = make<UnlockPointMaterialData>();
  none->materials = RecordList<MaterialAmountData>::makeEmpty();
  if (book.isNull() || book["steps"].items().empty()) return none;
  std::int64_t earned = 0;
  Ref<UnlockPointMaterialData> offer;
  for (const Json& step : book["steps"].items()) {
    offer = recordFromJson<UnlockPointMaterialData>(step["exchange"]);
    // Counting at least one point keeps an exchange without a reward from being skipped. With
    // rewards 10 and 20, a copy at 9 points gets the first offer and one at 10 the second.
    earned += std::max(1, offer->rewardUnlockPoint);
    if (earned > pointsEarned) break;
  }
  return offer;
}

std::int32_t countUnlockable(const UnlockSteps& steps, const BookData& book, std::int32_t money) {
  // Each step is held against the full points and money, so the count may exceed what the copy
  // could pay for together.
  const auto affordable = [&](const UnlockParam& step) {
    return step.unlockPoint <= book.unlockPoint && step.price <= money && step.conditionLevel <= book.level;
  };
  const auto done = [&book](int index) { return index >= 0 && index < 32 && (book.unlockedIndicesBits >> index & 1); };
  std::int32_t count = 0;
  for (int index = 0; index < steps.abilities.size(); ++index) {
    const UnlockParam& step = *steps.abilities[index];
    const bool ready = step.conditionUnlockedIndex < 0 || done(step.conditionUnlockedIndex);
    if (!done(index) && ready && affordable(step)) ++count;
  }
  // Only the next level step can count, however many are affordable.
  if (const Ref<UnlockParam> next = steps.levels.getOr(book.levelUnlockedCount); next && affordable(*next)) ++count;
  return count;
}

// Fills only fields still unset, so repeated calls keep a copy's progress; the change is made in
// place and not stored here.
void prepareForUnlocks(Server& server, BookData& book) {
  const Json& world = server.worldData.book(book.bookId);
  if (world.isNull()) return;
  if (!book.currentUnlockMaterial) book.currentUnlockMaterial = materialSet(server, book.bookId, 0);
  if (book.numUnlocks == 0) book.numUnlocks = static_cast<std::int32_t>(world["steps"].items().size());
  if (book.abilities.isNull() && !world["ability"].isNull()) {
    book.abilities = RecordList<AbilityParam>({recordFromJson<AbilityParam>(world["ability"])});
  }
}

}  // namespace vyx::server
