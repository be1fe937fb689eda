/*
 * Checks the rules that read master data and the player's record: lookups with their fallbacks,
 * difficulty, ability texts, the decay of board levels, and the tags in texts. Every rule gets its
 * input from small JSON records that useMasterData and usePlayer put in place, and a later call
 * replaces what the earlier one set. Calling useMasterData without an argument therefore shows
 * what a rule does when its setting is absent.
 */
#include "base/TimeZoneUtil.h"
#include "data/VyxTextProcessor.h"
#include "data/master/VyxUtil.h"
#include "support/data/TestData.h"
#include "support/platform/host/HostTest.h"

namespace vyx {
namespace {

using MasterRules = HostTest;

TEST_F(MasterRules, LookupsTellMissingFromEmptyAndFollowThePlayersGender) {
  useMasterData(R"({
    "dict": {"uitext": {"blank": ""}, "others": {"url.info": "a"}},
    "screening": {"flags": [0, 200]},
    "charaMap": {"99": {"genderCharaIds": [3, 4]}, "3": {"rsrc": 30}, "4": {"rsrc": 40, "genderCharaIds": [3, 3]}},
    "bookMap": {"100": {"rsrc": 12}},
    "storyMap": {"1": {"id": 1, "zones": [5]}, "2": {"id": 2, "zones": [6, 7]}}})");
  // An empty text that exists is returned as it is; only a missing one becomes its key with a
  // question mark, or no value in the variant without the key.
  EXPECT_EQ(GameSetting::getUIText("blank"), "");
  EXPECT_EQ(GameSetting::getOtherText("url.x"), "?url.x");
  EXPECT_EQ(GameSetting::getOtherTextWithOutKey("url.x"), std::nullopt);
  EXPECT_EQ(GameSetting::getOtherTextWithOutKey("url.info"), "a");
  EXPECT_TRUE(GameSetting::hasScreeningFlag(1));
  EXPECT_FALSE(GameSetting::hasScreeningFlag(2));
  EXPECT_EQ(GameSetting::getStoryByZoneId(7)->id, 2);
  // Zone 8 belongs to no story, which gives null.
  EXPECT_FALSE(GameSetting::getStoryByZoneId(8));
  EXPECT_EQ(GameSetting::getItemIconName(ItemParam(ItemParam::KIND_BOOK, 100)), "book-12-icon_s");
  EXPECT_EQ(GameSetting::getItemIconName(ItemParam(ItemParam::KIND_BOOK, 101)), "");

  usePlayer(R"({"gender": 0})");
  // Character 99 only stands for a pair indexed by gender: 0 leads to character 3 and so to
  // resource 30.
  EXPECT_EQ(VyxUtil::getCharaOrBookSkeletonName(99), "chara-30-character_skel");
  EXPECT_EQ(VyxUtil::getCharaOrBookSkeletonName(100), "book-12-skillskit_skel");
  usePlayer(R"({"gender": 1})");
  // Gender 1 leads to character 4. That one names a pair of its own, which is not followed, or the
  // result would be 30 again.
  EXPECT_EQ(VyxUtil::getCharaOrBookBustupSkeletonName(99), "chara-40-bustup_skel");
  usePlayer(R"({"gender": 2})");
  // Gender 2 lies beyond the pair, so the character counts as missing.
  EXPECT_FALSE(GameSetting::existsCharaOrBook(99));
}

TEST_F(MasterRules, ConditionArgumentsEndAtAnUnclosedOne) {
  // The arguments are added behind the list passed in, here "0". The name also matches inside
  // "MyClear", and empty brackets give an empty argument.
  const std::vector<std::pair<const char*, std::vector<std::string>>> cases = {
      {"Clear(12)&MyClear(15)", {"0", "12", "15"}},
      {"Rank(3)", {"0"}},
      {"Clear(1)Clear(2", {"0", "1"}},
      {"Clear()Clear", {"0", ""}}};
  for (const auto& [condition, expected] : cases)
    EXPECT_EQ(GameSetting::getMissionConditions("Clear", condition, {"0"}), expected) << condition;
}

TEST_F(MasterRules, DifficultyIsAlwaysAnIndex) {
  useMasterData(R"({"rule": {"difficultyBorders": [70, 40, 10]}})");
  // The index is that of the first border the percentage reaches: 69 misses 70 but reaches 40,
  // hence 1. Below the last border it stays at 2, so it can still index a table of three.
  for (const auto& [percent, index] : {std::pair(70, 0), {69, 1}, {40, 1}, {10, 2}, {5, 2}})
    EXPECT_EQ(VyxUtil::getQuizDifficulty(percent), index) << percent;
  useMasterData();
  // Without borders the index is 0.
  EXPECT_EQ(VyxUtil::getQuizDifficulty(50), 0);
}

TEST_F(MasterRules, AbilityNamesDropTheFlagsThatPowersNeed) {
  useMasterData(R"({"dict": {"uitext": {"%time.secs": "s", "ability.name.7": "Focus"}}})");
  // The name is looked up under 7, without the flags in the type.
  EXPECT_EQ(VyxUtil::getAbilityNameText(AbilityParam::TYPE_STATUS_SKILL_POWEER_UP), "Focus");
  // The power text needs the whole type: the flagged one reads 125 as tenths of a percent, while
  // the bare 7 has no text. Others take it as seconds, a plain number or whole percents.
  const std::vector<std::pair<std::int32_t, const char*>> powers = {
      {6, "125s"}, {0x6000000D, "125"}, {AbilityParam::TYPE_STATUS_SKILL_POWEER_UP, "12.5%"}, {11, "125.0%"}, {7, ""}};
  for (const auto& [type, text] : powers) EXPECT_EQ(VyxUtil::getAbilityPowerText(type, 125), text);
  EXPECT_EQ(VyxUtil::getAbilityJob(0x6000000D), 1);
  EXPECT_EQ(VyxUtil::getAbilityJob(15), 0);
}

TEST_F(MasterRules, BoardCellsDecayOneSecondAfterTheirDays) {
  constexpr int DAY = 86400;
  const auto cell = [](int level, int absence) {
    auto board = cellOf(1, 1);
    board->boardLevel = level;
    // Counted back from the current time, so the absence is exact to the second.
    board->lastPlaySecs = TimeZoneUtil::epochMillisToOffsetSecs() - absence;
    return board;
  };
  useMasterData(R"({"rule": {"friendLvdownDay": 7}})");
  EXPECT_EQ(VyxUtil::getFriendLevel(cell(2, 7 * DAY)), 2);
  // The limit itself still counts as present; one second more costs a level.
  EXPECT_EQ(VyxUtil::getFriendLevel(cell(2, 7 * DAY + 1)), 1);
  // Level 1 is the floor, however long the absence.
  EXPECT_EQ(VyxUtil::getFriendLevel(cell(1, 99 * DAY)), 1);
  useMasterData();
  // Without the setting friends do not decay, whereas guild cells still do after 30 days.
  EXPECT_EQ(VyxUtil::getFriendLevel(cell(2, 99 * DAY)), 2);
  EXPECT_EQ(VyxUtil::getGuildLevel(cell(2, 30 * DAY)), 2);
  EXPECT_EQ(VyxUtil::getGuildLevel(cell(2, 30 * DAY + 1)), 1);

  const auto ability = recordOf<FriendAbilityDef>(R"({"abilityParam": [{"desc": "first"}, {"desc": "last"}]})");
  EXPECT_EQ(VyxUtil::getFriendAbilityDesc(ability), "first");
  // Level 7 is beyond the two entries, so the last one is used; without a cell it is the first.
  EXPECT_EQ(VyxUtil::getFriendAbilityDesc(ability, cell(7, 0)), "last");
  EXPECT_EQ(VyxUtil::getGuildAbilityName(make<GuildAbilityDef>()), "");
}

TEST_F(MasterRules, TextsShowThePlayersNameJobAndGenderOnlyAfterALogin) {
  useMasterData(R"({"dict": {"uitext": {"book.job2": "Logic"}}})");
  VyxTextProcessor hook;
  const std::string blocks = "x<FEMALE>f</FEMALE>y<MALE>m</MALE><MALE>n</MALE>z";
  // With no player logged in, even the tags stay in the text.
  EXPECT_EQ(hook.replaceText(blocks), blocks);
  // "MALES" is taken as an opened MALE block. Nothing is hidden yet, but the hook remembers it for
  // the checks after the login.
  EXPECT_TRUE(hook.setCode("MALES"));
  EXPECT_FALSE(hook.skipCharacter());

  usePlayer(R"({"playerName": "Ann", "gender": 1, "currentDeckIndex": 2})");
  // Deck index 2 selects the text "book.job2", and a tag may occur more than once.
  EXPECT_EQ(hook.replaceText("<PLAYER> of <PLAYER_JOB>, <PLAYER>"), "Ann of Logic, Ann");
  // The block for the player's gender replaces the whole text, so x, y and z go too.
  EXPECT_EQ(hook.replaceText(blocks), "f");
  // Without a block for this gender the text is left alone.
  EXPECT_EQ(hook.replaceText("<MALE>m</MALE>"), "<MALE>m</MALE>");
  // A closing tag before the opening one is ignored, and an unclosed block runs to the end.
  EXPECT_EQ(hook.replaceText("</FEMALE><MALE><FEMALE>open"), "open");
  // A colour code is not the hook's own. The MALE block opened above is still open and now hides
  // text from this player.
  EXPECT_FALSE(hook.unsetCode("0xff0000"));
  EXPECT_TRUE(hook.skipCharacter());
  EXPECT_TRUE(hook.unsetCode("MALE"));
  EXPECT_FALSE(hook.skipCharacter());

  // The name is filled in as typed: nothing in it is read.
  usePlayer(R"({"playerName": "@[ff0000]<PLAYER_JOB><FEMALE>f", "gender": 1})");
  // A space is put after each "@" and "<" of the name, so its tags do not work. Its FEMALE does
  // not count as a block either, which is why the MALE one stays.
  EXPECT_EQ(hook.replaceText("<PLAYER><MALE>m</MALE>"), "@ [ff0000]< PLAYER_JOB>< FEMALE>f<MALE>m</MALE>");

  usePlayer(R"({"gender": 0})");
  // Of two blocks for the same gender the last one wins.
  EXPECT_EQ(hook.replaceText(blocks), "n");
  hook.setCode("FEMALE");
  EXPECT_TRUE(hook.skipCharacter());
  // Forgets open blocks, so the next text does not start out hidden.
  hook.initCode();
  EXPECT_FALSE(hook.skipCharacter());
}

}  // namespace
}  // namespace vyx
