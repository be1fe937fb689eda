/*
 * Hands the members of the player's records one by one to a FieldVisitor, which decides what
 * becomes of them. A call pairs a name with a member and picks the kind of field, so one walk
 * serves different visitors. The order of the calls is the order in which a visitor meets the
 * fields, and the kind can be narrower than the member, as where a 32-bit integer goes through i8
 * or i16.
 */
#include "protocol/records/PlayerRecords.h"

#include "protocol/FieldVisitor.h"

namespace vyx {

void RentalData::visitFields(FieldVisitor& v) {
  v.value("jobData", jobData);
  v.value("bookList", bookList);
}

void NoticeFlagData::visitFields(FieldVisitor& v) {
  // A byte packs the type above the state: 0x21 is TYPE_GACHA with FLAG_SET, which isPending
  // reports, while 0x22 is the same type with FLAG_DONE, which it does not.
  v.value("noticeFlags", noticeFlags);
  v.i32("tutorialProgress", tutorialProgress);
}

void UserData::visitFields(FieldVisitor& v) {
  v.i32("uid", uid);
  v.i32("encodedUid", encodedUid);
  v.utf("playerName", playerName);
  v.i32("gender", gender);
  v.i32("screeningFlags", screeningFlags);
  v.boolean("doneFirstLogin", doneFirstLogin);
  v.i32("pushFlags", pushFlags);
  v.value("quizGenreRatings", quizGenreRatings);
  v.i32("money", money);
  v.i32("chargeMetal", chargeMetal);
  v.i32("freeMetal", freeMetal);
  v.i32("maxBooks", maxBooks);
  v.map("bookMap", bookMap);
  v.value("jobDecks", jobDecks);
  v.i32("currentDeckIndex", currentDeckIndex);
  // The masks combine within a byte: a zone that is playable, played and cleared holds 64 + 32 +
  // 16 = 112.
  v.value("playableZones", playableZones);
  v.value("rentalData", rentalData);
  v.i32("stockedExp", stockedExp);
  v.f64("nextDailyPresentTime", nextDailyPresentTime);
  v.i32("smallTalkId", smallTalkId);
  v.shorts("clearedTimeAttackFlags", clearedTimeAttackFlags);
  // Nine hours east are 32400000 milliseconds, far beyond 16 bits, so a narrower kind would not
  // do.
  v.i32("timeZoneOffset", timeZoneOffset);
  v.shorts("materialItems", materialItems);
  v.value("battleItems", battleItems);
  v.value("boostRestTimes", boostRestTimes);
  v.value("triggerItems", triggerItems);
  v.value("noticeFlagData", noticeFlagData);
  v.value("acquiredBookIds", acquiredBookIds);
  v.i32("numAcquiredBooks", numAcquiredBooks);
  v.i32("redrawGachaStartSecs", redrawGachaStartSecs);
  v.utf("profileComment", profileComment);
  v.utf("locale", locale);
  // The member has 32 bits, but an i8 has room for -128 to 127 only.
  v.i8("friendBoardLevel", friendBoardLevel);
  v.map("gachaMap", gachaMap);
  v.i32("guildId", guildId);
  v.i32("guildJoinedTimeSecs", guildJoinedTimeSecs);
  v.i8("guildPosition", guildPosition);
  v.map("jacketMap", jacketMap);
  v.map("unsealerMap", unsealerMap);
  v.value("joinedChatGuildIds", joinedChatGuildIds);
}

void FirstLoginInfo::visitFields(FieldVisitor& v) {
  v.utf("name", name);
  v.i32("gender", gender);
  v.utf("timeZone", timeZone);
  v.utf("pushToken", pushToken);
  v.utf("locale", locale);
  v.i32("deckIndex", deckIndex);
}

void UserProfileData::visitFields(FieldVisitor& v) {
  v.i32("encodedUid", encodedUid);
  v.utf("playerName", playerName);
  v.i32("job", job);
  v.utf("comment", comment);
  v.i32("lastPlaySecs", lastPlaySecs);
  v.i32("followRequestSecs", followRequestSecs);
  v.i32("leaderBookId", leaderBookId);
  v.value("deckBookIds", deckBookIds);
  v.i16("leaderBookLevel", leaderBookLevel);
  v.i32("highestRatingGenreIndex", highestRatingGenreIndex);
  v.i8("followState", followState);
  v.shorts("playerRanks", playerRanks);
  v.i16("numPenddings", numPenddings);
  v.i16("deckLevel", deckLevel);
  v.i16("deckHp", deckHp);
  v.i16("deckAtk", deckAtk);
  v.i16("deckDef", deckDef);
  v.i16("deckMnd", deckMnd);
  v.i32("guildID", guildID);
  // An i32 here, though UserData visits its own guildPosition as an i8; changing one walk leaves
  // the other as it is.
  v.i32("guildPosition", guildPosition);
  v.i32("guildDropoutSecs", guildDropoutSecs);
}

}  // namespace vyx
