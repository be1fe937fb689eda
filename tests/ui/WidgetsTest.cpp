/*
 * Exercises three small parts of the interface on a live stage: widgets that move or fade in and
 * out, the pooled balloon that explains an item, and the item icon. Layouts are built while the
 * engine steps, so the tests wait for a state before they measure. Balloons are reused and an icon
 * can be filled repeatedly, so several checks look for remains of an earlier use. Some tests write
 * their own zones and tickets into the master data first.
 */
#include "data/master/GameSetting.h"
#include "layout/BookImageCreator.h"
#include "platform/display/Image.h"
#include "sorv/text/ColorTextField.h"
#include "support/ui/UiTest.h"
#include "ui/ItemIcon.h"
#include "ui/PopupBalloon.h"

namespace vyx {
namespace {

class WidgetsTest : public UiTest {
protected:
  Ref<Sprite> build(const Json& layout) {
    Ref<Sprite> root;
    Engine::setupLayout(layout, bind([&root](const Ref<BuiltLayout>& built) { root = built->root(); }));
    // The callback writes to a local variable, so the function must not return before it has run.
    stepUntil([&root] { return root; });
    Engine::getTopScene()->addChild(root);
    return root;
  }
  Ref<Quad> anchorAt(double x, double y) {
    const auto anchor = make<Quad>(100, 100, 0x3D3486);
    anchor->setPosition(x, y);
    Engine::getTopScene()->addChild(anchor);
    return anchor;
  }
  Rect balloonArea() const { return find("sprite/bg")->getBounds(nullptr); }
};

TEST_F(WidgetsTest, AWidgetMovesByItsEntriesOrFadesAlsoWhileLocked) {
  const auto widget = make<UIBase>(build(R"({"version": "2.0", "layout": {"cls": "Sprite", "children": [{"cls": "Quad",
    "params": {"name": "part"}, "tweenData": {"twname": "moveOut", "time": 0.2, "properties": {"x": 50}}}]}})"));
  int calls = 0;
  const Action count = bind([&calls] { ++calls; });
  widget->setTweenLocked(true);
  widget->startTween("moveOut", false, count);
  widget->moveIn(count);
  wait(1);
  // Under the lock the part stays where it is, and the two calls together report only once.
  EXPECT_EQ(calls, 1);
  const auto part = find("part");
  EXPECT_EQ(part->x(), 0);

  // The lock is still on: it holds back startTween but not a move out.
  widget->moveOut(count);
  // The widget is hidden only at the end of the movement.
  EXPECT_TRUE(widget->isVisible());
  wait(1);
  EXPECT_FALSE(widget->isVisible());
  EXPECT_EQ(part->x(), 50);

  widget->moveIn(count);
  step(2);
  // The layout has no entry for moving in, so the whole widget fades in from transparent.
  EXPECT_LT(widget->getDisplaySprite()->alpha(), 0.5);
  wait(1);
  EXPECT_EQ(calls, 3);
}

TEST_F(WidgetsTest, AMoveInDuringAMoveOutKeepsTheWidgetShown) {
  const auto widget = make<UIBase>(build(R"({"version": "2.0", "layout": {"cls": "Sprite", "children": [{"cls": "Quad",
    "params": {"name": "part"}}]}})"));
  int outs = 0;
  int ins = 0;
  widget->moveOut(bind([&outs] { ++outs; }));
  step(3);
  // Comes three steps into the fade out, which has to be dropped before its end would hide the
  // widget.
  widget->moveIn(bind([&ins] { ++ins; }));
  wait(1);
  EXPECT_TRUE(widget->isVisible());
  EXPECT_EQ(widget->getDisplaySprite()->alpha(), 1);
  EXPECT_EQ(ins, 1);
  // The dropped move out neither hides nor calls back.
  EXPECT_EQ(outs, 0);
  widget->moveOut(bind([&outs] { ++outs; }));
  wait(1);
  EXPECT_FALSE(widget->isVisible());
  EXPECT_EQ(outs, 1);
}

TEST_F(WidgetsTest, ABalloonFollowsItsAnchorUntilTheNextTouchAndIsReused) {
  const auto anchor = anchorAt(270, 400);
  // Asking twice for the same anchor must leave one balloon, as the count of children shows below.
  for (int i = 0; i < 2; ++i)
    PopupBalloon::fromPool(nullptr, anchor, "Red Ink\nFound in:\nThe Map Room", {}, HAlign::Center);
  stepUntil([] { return Engine::isLoadingShown(); });
  // A touch while the loading overlay is up does not close the balloon.
  tap(Point(10, 10));
  shot("balloon");
  EXPECT_EQ(Engine::getPopupContainer().numChildren(), 1);
  // The anchor is 100 wide and starts at 270, so its middle is 270 + 50 = 320. Vertically the
  // balloon centres on the anchor's own y.
  EXPECT_NEAR((balloonArea().center() - Point(320, 400)).length(), 0, 0.5);
  anchor->setY(300);
  step();
  EXPECT_NEAR(balloonArea().center().y, 300, 0.5);

  tap(Point(10, 10));
  waitUntilGone("sprite/bg");
  step(2);
  // The anchor reaches from 520 to 620 at the very top, beyond the given area. The balloon is
  // pushed back to its right edge, 600, and its top, 20.
  PopupBalloon::fromPool(nullptr, anchorAt(520, 0), "Phoenix Quill", Rect(0, 20, 600, 1000));
  shot("balloon-fitted");
  EXPECT_EQ(Engine::getPopupContainer().numChildren(), 1);
  EXPECT_NEAR(balloonArea().right(), 600, 0.5);
  EXPECT_NEAR(balloonArea().y, 20, 0.5);
  // The first use was centred; the reused balloon must go back to the default.
  EXPECT_EQ(find("sprite/text").as<TextField>()->format()->horizontalAlign(), HAlign::Left);
}

// A balloon shown again after the window changed its scale broke its widest line in two and showed only the first
// half ("Phoenix" of "Phoenix Quill").
TEST_F(WidgetsTest, ABalloonKeepsEachLineWholeWhenTheWindowScaleChanges) {
  const auto anchor = anchorAt(60, 300);
  for (const std::string text : {"Phoenix Quill", "Red Ink\nFound in:\nThe Map Alcove\nThe Ember Stacks"}) {
    for (const double scale : {1.0, 1.125, 1.6875, 0.75}) {
      // A larger scale means a smaller stage in units: at 1.6875 its width is 640 / 1.6875, about
      // 379.
      stage().setStageSize(640 / scale, 1136 / scale);
      PopupBalloon::fromPool(nullptr, anchor, text, Rect(0, 20, 600, 1000));
      stepUntil([] { return Engine::isLoadingShown(); });
      wait(1);
      // What the balloon shows is what the text takes with room to spare.
      const auto field = find("sprite/text").as<ColorTextField>();
      const Rect shown = field->textBounds();
      // With this much room no line has to wrap, so the second measure is the text's natural size.
      field->setWidth(2000);
      field->setHeight(2000);
      const Rect whole = field->textBounds();
      EXPECT_NEAR(shown.width, whole.width, 0.5) << text << " at " << scale;
      EXPECT_NEAR(shown.height, whole.height, 0.5) << text << " at " << scale;
      tap(Point(10, 10));
      waitUntilGone("sprite/bg");
      step(2);
    }
  }
}

TEST_F(WidgetsTest, BalloonsGoWithTheCacheInAnyState) {
  PopupBalloon::fromPool(nullptr, anchorAt(0, 0), "unbuilt");
  // The layout is not built yet; finishing it later must not bring the balloon up.
  PopupBalloon::disposeCache();
  wait(1);
  EXPECT_FALSE(sees("unbuilt"));

  // The second round shows that a balloon can be made anew after a scene took the last one with
  // it.
  for (const char* scene : {"second", "third"}) {
    PopupBalloon::fromPool(nullptr, anchorAt(0, 0), "same");
    stepUntil([this] { return sees("same"); });
    Engine::switchScene(make<PlainScene>(scene));
    waitFor(scene);
    EXPECT_FALSE(sees("same") || Engine::isLoadingShown());
  }
}

TEST_F(WidgetsTest, AMaterialsTextListsItsLastingZones) {
  for (const int id : {901, 902}) {
    const auto zone = make<ZoneDef>();
    zone->name = "Zone " + std::to_string(id);
    zone->event = id == 902;
    GameSetting::def()->zoneMap.set(id, zone);
  }
  // 902 is an event's zone and 999 is not defined, so only 901 is listed.
  GameSetting::getMaterial(1)->dropZones = {902, 999, 901};
  // Without a list the text is the bare name, with no heading.
  GameSetting::getMaterial(2)->dropZones = nullptr;
  EXPECT_EQ(PopupBalloon::createPopupBalloonMaterialText(1), "Red Ink\nFound in:\nZone 901");
  EXPECT_EQ(PopupBalloon::createPopupBalloonMaterialText(2), "Violet Ink");
}

TEST_F(WidgetsTest, AnItemIconShowsEachKindAndNothingOfTheLast) {
  BookImageCreator::setup(TaskQueue::IMMEDIATE());
  const auto gacha = make<ShopGachaDef>();
  gacha->abbreviation = "Rare";
  gacha->category = 99;
  GameSetting::def()->gachaTable.set(900, gacha);

  struct Case {
    ItemParam item;
    std::string amount;
    std::string caption;
    bool hasPicture = true;
  };
  // Money and metal show their second argument as a bare number, the others their count after an
  // x. A ticket given no count shows x1, while a trigger with a count of 0 shows nothing. The last
  // two have no picture but still an amount.
  const std::vector<Case> cases = {
      {ItemParam(ItemParam::KIND_BOOK, 1001), "", ""},
      {ItemParam(ItemParam::KIND_MONEY, 125000), "125000", ""},
      {ItemParam(ItemParam::KIND_CHARGE_METAL, 5), "5", ""},
      {ItemParam(ItemParam::KIND_BATTLE, 2, 3), "x3", ""},
      {ItemParam(ItemParam::KIND_MATERIAL, 11, 12), "x12", ""},
      {ItemParam(ItemParam::KIND_TRIGGER, 1001, 0), "", ""},
      {ItemParam(ItemParam::KIND_GACHA_TICKET, 900, 2), "x2", "Rare"},
      {ItemParam(ItemParam::KIND_GACHA_CATEGORY_TICKET, 901), "x1", ""},
      {ItemParam(ItemParam::KIND_STAMINA, 0, 4), "x4", "", false},
      {ItemParam(ItemParam::KIND_BOOK, -1), "x1", "", false},
  };
  for (int place = 0; const Case& each : cases) {
    const auto sprite = build("_Item");
    // Five to a row: place 7 gives x = 10 + 2 * 125 = 260 and y = 100 + (7 - 2) * 25 = 225.
    sprite->setPosition(10 + place % 5 * 125, 100 + (place - place % 5) * 25);
    sprite->setName("item" + std::to_string(++place));
    const auto icon = make<ItemIcon>(sprite);
    // Fills the icon with a captioned ticket first, so that a caption or amount left behind would
    // show in the checks.
    icon->updateIconByObject(Json::object({{"kind", ItemParam::KIND_GACHA_TICKET}, {"id", 900}, {"num", 7}}));
    icon->updateIconByItemParam(each.item);
    wait(0.5);

    const auto shown = [&](const std::string& name) { return find(sprite->name() + "/" + name); };
    const auto text = [&](const std::string& name) { return shown(name) ? shown(name).as<TextField>()->text() : ""; };
    SCOPED_TRACE(sprite->name());
    EXPECT_EQ(text("num"), each.amount);
    EXPECT_EQ(text("caption"), each.caption);
    // Exactly one of the two pictures is there, never both and never neither.
    EXPECT_NE(!shown("book"), !shown("material"));
    EXPECT_EQ(static_cast<bool>((shown("book") ? shown("book") : shown("material")).as<Image>()->texture()),
              each.hasPicture);
  }
  shot("items");
}

}  // namespace
}  // namespace vyx
