/*
 * Names the fields of books, their stats, characters and job decks to a `FieldVisitor`, with the
 * method called giving each field's type. `StatusParam` is shared: owned books, battle players and
 * battle enemies all hold one, so a change to its fields reaches all three.
 */
#include "protocol/records/BookRecords.h"

#include "protocol/FieldVisitor.h"

namespace vyx {

void BookEnemyParam::visitFields(FieldVisitor& v) {
  v.boolean("layerFrontest", layerFrontest);
}

void BookDef::visitFields(FieldVisitor& v) {
  v.i8("testmode", testmode);
  v.i32("id", id);
  v.utf("name", name);
  v.i8("job", job);
  // To be tested by bit, not by equality: 5 admits jobs 0 and 2, and `JOB_BIT_ALL`, being -1, has
  // every bit set.
  v.i8("jobBits", jobBits);
  v.i32("rsrc", rsrc);
  v.utf("comment", comment);
  v.i32("skill", skill);
  v.value("enemyParam", enemyParam);
  v.i8("attackEffect", attackEffect);
  v.i8("expTableType", expTableType);
  v.boolean("organizeDisabled", organizeDisabled);
  v.i8("rarity", rarity);
  // The outer index is a `BATTLE_SITUATION_...` value. For a situation beyond the list `[]`
  // throws, while `getOr` gives a null list, which reads as no voices.
  v.value("battleVoices", battleVoices);
  v.value("uiVoices", uiVoices);
  v.i8("skillMovieType", skillMovieType);
}

void StatusParam::visitFields(FieldVisitor& v) {
  v.i16("level", level);
  v.i32("maxHp", maxHp);
  v.i32("atk", atk);
  v.i32("def", def);
  v.i32("mnd", mnd);
}

void BookData::visitFields(FieldVisitor& v) {
  v.i32("bookId", bookId);
  v.i32("uniqueKey", uniqueKey);
  v.i16("level", level);
  v.i16("levelCap", levelCap);
  v.i16("levelUnlockedCount", levelUnlockedCount);
  v.i32("exp", exp);
  v.i16("grade", grade);
  v.i16("unlockPoint", unlockPoint);
  v.i16("unlockPointAccum", unlockPointAccum);
  // One bit per step, so 5 means that steps 0 and 2 are done, and 32 steps are the most it can
  // hold.
  v.i32("unlockedIndicesBits", unlockedIndicesBits);
  v.i8("unlockableCount", unlockableCount);
  // Three states, so it cannot be a boolean: `FAVORITE_FORCE` is 2.
  v.i8("favorite", favorite);
  v.i32("acquiredSecs", acquiredSecs);
  v.value("currentUnlockMaterial", currentUnlockMaterial);
  v.value("status", status);
  v.value("abilities", abilities);
  v.i32("numUnlocks", numUnlocks);
}

void CharaDef::visitFields(FieldVisitor& v) {
  v.i32("id", id);
  v.utf("name", name);
  v.i32("rsrc", rsrc);
  v.value("genderCharaIds", genderCharaIds);
  v.value("homeAnimation", homeAnimation);
  v.value("homeVoices", homeVoices);
}

void CharaMessageDef::visitFields(FieldVisitor& v) {
  v.i32("id", id);
  // With four options each of the three lists needs five elements, as option 3 reads element 4.
  v.value("message", message);
  v.value("voice", voice);
  v.value("animation", animation);
}

void JobData::visitFields(FieldVisitor& v) {
  v.i8("job", job);
  // Holds `BookData::uniqueKey`, not `bookId`, which tells two copies of the same book apart.
  v.value("bookKeys", bookKeys);
  v.i32("deckIconKey", deckIconKey);
  v.i16("jobRank", jobRank);
  v.i16("rankPoint", rankPoint);
}

}  // namespace vyx
