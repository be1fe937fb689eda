/*
 * Lists the fields of the master data and of the smaller records it holds, such as texts, flags,
 * stale caches and resource files. `GameDef` is the root: visiting it hands over its nested
 * records and maps, whose own `visitFields` describe the next level down. The order of the calls
 * is the order in which a visitor meets the fields, so it is part of the data's shape. Reserved
 * fields are visited too, because they take up a place in that shape.
 */
#include "protocol/records/GameDef.h"

#include "protocol/FieldVisitor.h"

namespace vyx {

void DictDef::visitFields(FieldVisitor& v) {
  // `uitext` and `others` hold plain strings, while the other maps here hold generic values, which
  // need no record type of their own.
  v.map("uitext", uitext);
  v.map("message", message);
  v.map("textplain", textplain);
  v.map("others", others);
  v.map("voice", voice);
  v.map("guide", guide);
  v.value("inviteRewardRobos", inviteRewardRobos);
  v.value("guideLocalizeImages", guideLocalizeImages);
  v.value("noticeLocalizeImages", noticeLocalizeImages);
  v.value("notice", notice);
  v.i32("hintNum", hintNum);
}

void ScreeningDef::visitFields(FieldVisitor& v) {
  // Flags have no names in the data: a flag's position is its FLAG_ constant. With three entries,
  // `getFlagValue(3)` finds nothing and gives 0, so a shorter list leaves the later flags off.
  v.value("flags", flags);
}

void RefreshCacheDef::visitFields(FieldVisitor& v) {
  v.i32("id", id);
  // Number lists and name lists go through the same call, and the member's type alone tells them
  // apart. Changing a family from `IntList` to `TextList` therefore changes its shape without any
  // change here.
  v.value("ability", ability);
  v.value("battleitem", battleitem);
  v.value("boost", boost);
  v.value("effect", effect);
  v.value("emo", emo);
  v.value("field", field);
  v.value("gacha", gacha);
  v.value("image", image);
  v.value("music", music);
  v.value("other", other);
  v.value("planet", planet);
  v.value("stage", stage);
  v.value("test", test);
  v.value("ui", ui);
  v.value("upgrade", upgrade);
  v.value("voice", voice);
  v.value("robo", robo);
  v.value("dialog", dialog);
}

void FileInfoDef::visitFields(FieldVisitor& v) {
  v.utf("path", path);
  v.i32("size", size);
  v.i32("hash", hash);
}

void LoadingTipsDef::visitFields(FieldVisitor& v) {
  v.i32("id", id);
  v.utf("message", message);
}

void ReservedEntryDef::visitFields(FieldVisitor& v) {
  v.i32("id", id);
  v.i32("number", number);
  v.utf("text", text);
}

void ReservedGroupDef::visitFields(FieldVisitor& v) {
  v.i32("id", id);
  v.utf("name", name);
  v.value("entries", entries);
}

void GameDef::visitFields(FieldVisitor& v) {
  v.i32("version", version);
  v.value("dict", dict);
  v.map("dictionaries", dictionaries);
  v.value("rule", rule);
  v.value("screening", screening);
  v.map("refreshCacheMap", refreshCacheMap);
  v.map("charaMap", charaMap);
  v.map("bookMap", bookMap);
  v.map("collaboQuizMap", collaboQuizMap);
  v.map("skillMap", skillMap);
  v.map("quizGenreMap", quizGenreMap);
  v.map("battleItemMap", battleItemMap);
  v.i32("quizGenreIdMax", quizGenreIdMax);
  v.i32("battleItemIdMax", battleItemIdMax);
  v.map("zoneGroupMap", zoneGroupMap);
  v.map("zoneMap", zoneMap);
  v.map("storyGroupMap", storyGroupMap);
  v.map("storyMap", storyMap);
  v.map("guideMap", guideMap);
  v.map("jacketMap", jacketMap);
  v.map("unsealerMap", unsealerMap);
  v.map("charaMessageMap", charaMessageMap);
  v.value("playerRank", playerRank);
  v.map("expTableMap", expTableMap);
  v.map("gachaTable", gachaTable);
  // No code needs these groups, but dropping the call would leave their entries in the way of the
  // fields that follow.
  v.map("reservedMap", reservedMap);
  v.map("friendAbilityMap", friendAbilityMap);
  v.map("guildAbilityMap", guildAbilityMap);
  v.map("materialMap", materialMap);
  v.map("triggerMap", triggerMap);
  v.map("homeSceneBannerTable", homeSceneBannerTable);
  // Has the same record type as `homeSceneBannerTable`, so swapping the two members would still
  // compile.
  v.map("reservedBannerMap", reservedBannerMap);
  v.value("fileInfos", fileInfos);
  v.value("loadingTips", loadingTips);
  v.utf("locale", locale);
}

}  // namespace vyx
