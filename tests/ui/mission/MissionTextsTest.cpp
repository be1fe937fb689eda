/*
 * Checks the texts of missions and presents, mostly through static functions that need no dialog:
 * time left, progress, category titles, closing guide pages and the sums of received presents.
 * Tables pair each input with its exact wording, so a change of rounding or phrasing fails here.
 * The last test alone builds a layout, and sends several rewards through one slot to see what
 * carries over from the one before.
 */
#include "base/TimeZoneUtil.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"
#include "support/ui/UiTest.h"
#include "ui/MissionRewardItemUI.h"
#include "ui/mission/MissionClearUI.h"
#include "ui/mission/MissionItem.h"
#include "ui/mission/RemainTime.h"
#include "ui/present/PresentBoxDialog.h"
#include "ui/present/ReceivedConfirmationDialog.h"

namespace vyx {
namespace {

// In seconds, like MINUTE below and the times given to RemainTime.
constexpr std::int64_t HOUR = 3600;
constexpr std::int64_t MINUTE = 60;

using MissionTextsTest = UiTest;

TEST_F(MissionTextsTest, TimeLeftIsInDaysHoursOrMinutes) {
  struct Case {
    std::int64_t seconds;
    std::string mission;
    std::string present;
  };
  // Days begin at 25 hours, so 24 hours and 59 minutes still read as 24 hours. Days and hours are
  // cut off, but minutes differ by style: 30 minutes and 20 seconds are 31 for a mission and 30
  // for a present. Zero and less give 0 in both.
  for (const Case& c : std::vector<Case>{
           {25 * HOUR, "1 days left", "1 days"},
           {24 * HOUR + 59 * MINUTE, "24 h left", "24 hours"},
           {HOUR + 30 * MINUTE, "1 h left", "1 hours"},
           {HOUR, "1 h left", "1 hours"},
           {59 * MINUTE + 59, "60 min left", "59 min"},
           {30 * MINUTE + 20, "31 min left", "30 min"},
           {30, "1 min left", "0 min"},
           {0, "0 min left", "0 min"},
           {-5, "0 min left", "0 min"},
           {30 * 24 * HOUR, "30 days left", "30 days"},
           {6 * 24 * HOUR - 1, "5 days left", "5 days"},
       }) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(RemainTime::text(c.seconds, RemainTime::MISSION), c.mission);
    EXPECT_EQ(RemainTime::text(c.seconds, RemainTime::PRESENT), c.present);
  }
  const std::int32_t now = TimeZoneUtil::epochMillisToOffsetSecs();
  // A present keeps for 30 days from the time given. One second later 30 * 86400 - 1 seconds
  // remain, which cut to 29 days.
  EXPECT_EQ(PresentBoxDialog::remainText(now), "30 days");
  EXPECT_EQ(PresentBoxDialog::remainText(now - 1), "29 days");
}

TEST_F(MissionTextsTest, ProgressFollowsTheTypeAndThePattern) {
  struct Case {
    std::int32_t type;
    std::string pattern;
    std::optional<std::string> shown;
  };
  // %1 is the current value and %2 the goal, and the $s mark does not reach the text. Without a
  // pattern a default wording is used, with the goal added for a counter. TYPE_NONE shows no
  // progress even when it has a pattern.
  for (const Case& c : std::vector<Case>{
           {MissionParam::TYPE_NONE, "Won %1", std::nullopt},
           {MissionParam::TYPE_ACCUMULATION, "Won $s%1 so far", "Won 7 so far"},
           {MissionParam::TYPE_ONETIME, "", "Progress: 7"},
           {MissionParam::TYPE_COUNTER, "%1 of %2", "7 of 20"},
           {MissionParam::TYPE_COUNTER, "", "Progress: 7 / 20"},
       }) {
    auto mission = make<MissionData>();
    mission->param = make<MissionParam>();
    mission->param->type = c.type;
    mission->param->targetDesc = c.pattern;
    mission->param->goalValue = 20;
    mission->currentValue = 7;
    EXPECT_EQ(MissionItem::progressText(*mission), c.shown) << c.type << " " << c.pattern;
  }
}

TEST_F(MissionTextsTest, TheTitleNamesTheCategoryOrTheMissionsAsAWhole) {
  for (const auto& [category, title] : std::vector<std::pair<std::int32_t, std::string>>{
           {MissionParam::CATEGORY_DAILY, "Daily mission"},
           {MissionParam::CATEGORY_SPECIAL, "Special mission"},
           {9, "Missions"},
           {-1, "Missions"},
       }) {
    auto mission = make<MissionData>();
    mission->param = make<MissionParam>();
    mission->param->category = category;
    EXPECT_EQ(MissionItem::categoryTitle(*mission), title) << category;
  }
}

TEST_F(MissionTextsTest, ClosingPagesAreTheLastOfTheGuide) {
  const auto guide = [](int count, TextList texts, IntList images) {
    auto def = make<GuideDef>();
    def->guideCount = count;
    def->text = std::move(texts);
    def->rsrcIds = std::move(images);
    return def;
  };
  // Writes a page as its text followed by its picture number, so "c3 " is text c with picture 3,
  // and -1 marks a page without a picture.
  const auto texts = [](const std::vector<MissionClearUI::Page>& pages) {
    std::string joined;
    for (const auto& page : pages) joined += page.text + std::to_string(page.image) + " ";
    return joined;
  };
  // A count of 2 means the last page and the two before it, three of the five. A count of 0 leaves
  // just the last.
  EXPECT_EQ(texts(MissionClearUI::guidePages(*guide(2, {"a", "b", "c", "d", "e"}, {1, 2, 3, 4, 5}))), "c3 d4 e5 ");
  EXPECT_EQ(texts(MissionClearUI::guidePages(*guide(0, {"a", "b"}, {1, 2}))), "b2 ");
  // Too few entries, or a negative count: what is missing keeps the page before.
  EXPECT_EQ(texts(MissionClearUI::guidePages(*guide(2, {"a", "b"}, {7}))), "-1 a-1 b7 ");
  EXPECT_EQ(texts(MissionClearUI::guidePages(*guide(-3, {"a", "b"}, {1, 2}))), "b2 ");
  EXPECT_TRUE(MissionClearUI::guidePages(*guide(1, {}, {})).empty());
}

TEST_F(MissionTextsTest, TheConfirmationSumsByKindAndItem) {
  RecordList<SystemMailData> presents;
  // For material the second value is the item and the third the amount; for money and metals the
  // second is the amount.
  for (const ItemParam& item : {ItemParam(ItemParam::KIND_MONEY, 1100), ItemParam(ItemParam::KIND_CHARGE_METAL, 5),
                                ItemParam(ItemParam::KIND_MATERIAL, 1, 2), ItemParam(ItemParam::KIND_MONEY, 250),
                                ItemParam(ItemParam::KIND_FREE_METAL, 30), ItemParam(ItemParam::KIND_MATERIAL, 1, 3),
                                ItemParam(ItemParam::KIND_BOOST_TICKET, 0, 1), ItemParam(ItemParam::KIND_MISSION, 1)}) {
    auto present = make<SystemMailData>();
    present->item = make<ItemParam>(item);
    presents.push_back(present);
  }
  // A mail without an item must be passed over and add no line.
  presents.push_back(make<SystemMailData>());
  std::vector<std::string> lines;
  for (const auto& line : ReceivedConfirmationDialog::aggregate(presents))
    lines.push_back(std::to_string(line.kind) + " " + line.text());
  // Coins add up to 1100 + 250 and Red Ink to 2 + 3. The lines go by kind and not by arrival. Free
  // and charged metal share a name but keep separate lines, and the ticket and the mission give
  // none.
  EXPECT_THAT(lines, testing::ElementsAre("1 Coins x1,350", "4 Red Ink x5", "5 Starstones x30", "6 Starstones x5"));
}

TEST_F(MissionTextsTest, ARewardSlotNamesEachRewardItShows) {
  Ref<BuiltLayout> built;
  Engine::setupLayout("_MissionRewardConfirmDialog",
                      bind([&built](const Ref<BuiltLayout>& layout) { built = layout; }));
  stepUntil([&built] { return built; });
  const auto sprite = DisplayTreeUtil::get<Sprite>(*built->get("dialogSprite"), "0");
  const auto slot = make<MissionRewardItemUI>(sprite);
  const auto name = DisplayTreeUtil::get<ColorTextField>(*sprite, "name");
  struct Case {
    ItemParam item;
    std::string shown;
  };
  // Each in turn on the same slot: a kind without a name keeps the text before it, an unknown item shows none.
  for (const auto& [item, shown] :
       {Case{ItemParam(ItemParam::KIND_MATERIAL, 1, 2), "Red Ink"},
        Case{ItemParam(ItemParam::KIND_BOOST_TICKET, 0, 1), "Red Ink"},
        Case{ItemParam(ItemParam::KIND_MATERIAL, 9999, 1), ""}, Case{ItemParam(ItemParam::KIND_MONEY, 100), "Coins"},
        Case{ItemParam(ItemParam::KIND_BATTLE, 9999, 1), ""}}) {
    SCOPED_TRACE(item.kind);
    slot->setReward(&item, 0);
    EXPECT_TRUE(slot->isVisible());
    EXPECT_EQ(name->text(), shown);
  }
  // No reward hides the slot as a whole, unlike an unknown item, which leaves it visible with an
  // empty name.
  slot->setReward(nullptr, 0);
  EXPECT_FALSE(slot->isVisible());
}

}  // namespace
}  // namespace vyx
