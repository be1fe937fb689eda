/*
 * Exercises the basic controls on a test stage: measuring, layouts, toggles and their groups,
 * tabs, a navigator, page dots and a slider. Controls gather their changes and apply them when a
 * step or validate() runs, so the tests change properties first, let that pass happen, and then
 * compare sizes, positions or drawn pixels. Touches are given in stage coordinates, and event
 * counters tell whether a control reacted once, or not at all.
 */
#include "platform/controls/ControlClasses.h"
#include "platform/controls/PageIndicator.h"
#include "platform/controls/Slider.h"
#include "platform/controls/TabNavigator.h"
#include "platform/controls/button/TabBar.h"
#include "platform/controls/layout/AnchorLayout.h"
#include "platform/controls/layout/LinearLayout.h"
#include "platform/controls/layout/TiledLayout.h"
#include "platform/display/element/ElementClasses.h"
#include "support/platform/controls/BoxRow.h"
#include "support/platform/display/DisplayTest.h"

namespace vyx {
namespace {

using testing::ElementsAre;

class Controls : public DisplayTest {
protected:
  // Red means not selected and green selected, so one pixel tells the state. Validating at once
  // gives the toggle its size before a test touches it.
  Ref<Toggle> showToggle(double x) {
    const auto toggle = make<Toggle>();
    toggle->setDefaultSkin(make<Quad>(80, 80, 0xFF0000));
    toggle->setDefaultSelectedSkin(make<Quad>(80, 80, 0x00FF00));
    show(toggle, {x, 0})->validate();
    return toggle;
  }
};

// Writes down the order of the life cycle calls; draw() still calls the base, without which the
// group would not be measured or laid out.
struct Traced : LayoutGroup {
  void initialize() override { log += "initialize "; }
  void draw() override {
    log += "draw ";
    LayoutGroup::draw();
  }
  std::string log;
};

TEST_F(Controls, GathersChangesIntoOnePassAndMeasuresWhatIsNotGiven) {
  const auto outer = show(make<LayoutGroup>());
  const auto group = make<Traced>();
  group->addEventListener(Control::CREATION_COMPLETE, bindStatic([&] { group->log += "created "; }));
  group->addChild(make<Quad>(900, 40));
  group->setMaxWidth(700);
  step();
  // Off the stage a step neither initializes nor draws the group, whatever has changed.
  EXPECT_EQ(group->log, "");
  outer->addChild(group);
  step(3);
  // Adding the child and limiting the width lead to a single draw, and creation is reported after
  // it.
  EXPECT_EQ(group->log, "initialize draw created ");
  // The child is 900 wide, but the maximum cuts the measured width to 700, and the outer group
  // measures itself by that.
  EXPECT_EQ(outer->actualSize(), Point(700, 40));

  group->setHeight(10);
  group->addChild(make<Quad>(1, 99));
  step();
  EXPECT_EQ(group->log, "initialize draw created draw ");
  // A given height sets the size of the group and does not stretch its content.
  EXPECT_EQ(group->scaleY(), 1);
  EXPECT_EQ(outer->height(), 10);
  // NAN takes the given height back, so the group measures itself again and finds the taller
  // child, 99.
  group->setHeight(NAN);
  step();
  EXPECT_EQ(outer->height(), 99);
}

TEST_F(Controls, LayoutsPlaceTheirItems) {
  const auto tiles = [](Axis axis, int columns, bool square, HAlign align) {
    const auto layout = make<TiledLayout>(axis);
    layout->setRequestedColumnCount(columns);
    layout->setUseSquareTiles(square);
    layout->setHorizontalAlign(align);
    layout->setGap(10);
    return layout;
  };
  const auto column = make<VerticalLayout>();
  column->setGap(5);
  column->setPadding({.top = 40});
  column->setHorizontalAlign(HAlign::Center);
  column->setVerticalAlign(VAlign::Center);
  // The items are 100, 60 and 100 wide and 20 high, in a group of 300 by 200. The column needs 40
  // + 3 * 20 + 2 * 5 = 110, so half of the free 90 puts its first item at 45 + 40 = 85. Tiles take
  // the largest item, 100 wide: two with a gap need 210 and three would need 320, so even a
  // request for three columns gives two. The narrow item is centred in its tile, at 110 + 20 =
  // 130.
  const struct {
    Ref<GroupLayout> layout;
    std::vector<Point> places;
  } cases[] = {
      {column, {{100, 85}, {120, 110}, {100, 135}}},
      {make<HorizontalLayout>(), {{0, 0}, {100, 0}, {160, 0}}},
      {tiles(Axis::Vertical, 0, false, HAlign::Left), {{0, 0}, {130, 0}, {0, 30}}},
      {tiles(Axis::Vertical, 3, true, HAlign::Right), {{90, 40}, {220, 40}, {90, 150}}},
      {tiles(Axis::Vertical, 1, false, HAlign::Center), {{100, 0}, {120, 30}, {100, 60}}},
      {tiles(Axis::Horizontal, 2, true, HAlign::Left), {{0, 40}, {130, 40}, {220, 40}}},
  };
  for (const auto& [layout, places] : cases) {
    const auto group = make<LayoutGroup>();
    group->setSize(300, 200);
    group->setLayout(layout);
    for (const double width : {100, 60, 100}) group->addChild(make<Quad>(width, 20));
    // The group is not on the stage, so its layout has to be run by hand.
    group->validate();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(group->getChildAt(i)->position(), places[i]) << "item " << i;
  }
}

TEST_F(Controls, AnchorsFollowTheGroupsSize) {
  registerControlClasses();
  const auto create = [](const char* name) { return ElementClasses::find(name)->create({}); };
  const auto group = show(create("LayoutGroup").as<LayoutGroup>());
  const auto bar = create("LayoutGroup").as<Control>();
  const auto anchors = create("AnchorLayoutData");
  // The properties are set by name and before the bar has a size. The bar measures itself by its
  // child, 200 by 50, which gives x = (640 - 200) / 2 = 220 and y = 1000 - 50 - 10 = 940.
  anchors->setProperty("bottom", 10);
  anchors->setProperty("horizontalCenter", 0);
  bar->setProperty("layoutData", anchors);
  bar->addChild(make<Quad>(200, 50));
  group->setProperty("layout", create("AnchorLayout"));
  group->addChild(bar);
  group->setSize(640, 1000);
  step();
  EXPECT_EQ(bar->position(), Point(220, 940));
  group->setHeight(500);
  step();
  EXPECT_EQ(bar->y(), 440);
}

TEST_F(Controls, AToggleFlipsOnATapThatEndsOnIt) {
  const auto toggle = showToggle(0);
  const auto triggers = countEvents(*toggle, Event::TRIGGERED);
  press({40, 40});
  EXPECT_EQ(toggle->currentState(), Toggle::State::Down);
  lift({40, 40});
  EXPECT_THAT(pixelAt(40, 40), isColor(0x00FF00));
  // The finger lifts outside the toggle, and the tap below meets a disabled one, so the count
  // stays at 1.
  drag({40, 40}, {300, 40});
  toggle->setIsEnabled(false);
  tap(*toggle);
  EXPECT_EQ(*triggers, 1);

  toggle->setIsEnabled(true);
  // Without toggling, a tap still triggers but leaves the selection as it was.
  toggle->setIsToggle(false);
  tap(*toggle);
  EXPECT_EQ(*triggers, 2);
  EXPECT_TRUE(toggle->isSelected());
  toggle->setIsSelected(false);
  step();
  EXPECT_THAT(pixelAt(40, 40), isColor(0xFF0000));
}

TEST_F(Controls, AGroupKeepsOneToggleSelectedAndTellsEachChangeOnce) {
  const auto group = make<ToggleGroup>();
  const std::array toggles{showToggle(0), showToggle(100), showToggle(200)};
  for (const auto& toggle : toggles) group->addItem(toggle);
  std::vector<int> told;
  group->addEventListener(Event::CHANGE, bindStatic([&] { told.push_back(group->selectedIndex()); }));
  group->setSelectedIndex(0);
  group->setSelectedIndex(0);
  tap(*toggles[2]);
  tap(*toggles[2]);
  EXPECT_FALSE(toggles[0]->isSelected());
  EXPECT_TRUE(toggles[2]->isSelected());
  group->removeItem(toggles[2]);
  group->removeAllItems();
  // Choosing index 0 again and tapping the selected toggle again add nothing. Removing the
  // selected last toggle moves the selection to the new last one, 1, and emptying the group gives
  // -1.
  EXPECT_THAT(told, ElementsAre(0, 2, 1, -1));
  // An empty group has no valid index, not even 0.
  EXPECT_THROW(group->setSelectedIndex(0), Error);
}

TEST_F(Controls, TabsShareTheBarAndStartAgainWithNewLabels) {
  const auto bar = show(make<TabBar>());
  const auto changes = countEvents(*bar, Event::CHANGE);
  bar->setDirection(Axis::Vertical);
  bar->setSize(100, 320);
  bar->setGap(10);
  bar->setLabels({"a", "b", "c"});
  step();
  // The two gaps leave 300 of the 320 to three tabs of 100, so the third begins at 2 * 110 = 220.
  EXPECT_THAT(bar->getTabAt(2)->bounds(), isRect(0, 220, 100, 100));
  tap(*bar->getTabAt(2));
  EXPECT_EQ(bar->selectedIndex(), 2);
  bar->setLabels({"d"});
  EXPECT_EQ(bar->selectedIndex(), 0);
  EXPECT_EQ(bar->numChildren(), 1);
  // The tap alone is reported; neither setting the labels nor the return to index 0 that comes
  // with new ones tells a change.
  EXPECT_EQ(*changes, 1);
}

TEST_F(Controls, ANavigatorShowsOneScreenAndDisposesThemAll) {
  const auto navigator = show(make<TabNavigator>());
  const auto first = make<Quad>(10, 10);
  const auto second = make<Quad>(20, 20);
  navigator->addScreen("first", first);
  navigator->addScreen("second", second);
  navigator->showScreen("second");
  EXPECT_THROW(navigator->showScreen("third"), Error);
  // The unknown name throws and leaves the current screen in place.
  EXPECT_THAT(navigator->children(), ElementsAre(second));
  EXPECT_FALSE(first->isDisposed());
  navigator->dispose();
  // The first screen was not on display, yet it goes with the navigator that it was added to.
  EXPECT_TRUE(first->isDisposed());
}

TEST_F(Controls, AnIndicatorCentresItsDotsAndASliderFollowsTheFinger) {
  const auto dots = show(make<PageIndicator>());
  dots->setSelectedSymbolFactory(bindStatic([] { return make<Quad>(12, 12, 0xFF0000); }));
  dots->setWidth(200);
  dots->setGap(10);
  dots->setPageCount(3);
  dots->setSelectedIndex(1);
  const auto slider = show(make<Slider>(), {0, 100});
  slider->setThumbSkins(make<Quad>(20, 30, 0x0000FF));
  slider->setTrackSkins(make<Quad>(220, 8));
  slider->setMaximum(10);
  slider->setStep(1);
  step();
  // The thumb is 20 wide on a track of 220, which leaves 200 of travel, or 20 for each of the ten
  // steps. Moving by 138 gives 6.9, which rounds to 7, and the centre of the thumb snaps to 10 +
  // 140 = 150.
  drag({10, 115}, {148, 115});
  EXPECT_EQ(slider->value(), 7);
  EXPECT_THAT(pixelAt(150, 115), isColor(0x0000FF));
  // The second of three dots lies in the middle of the 200.
  EXPECT_THAT(pixelAt(100, 6), isColor(0xFF0000));

  dots->setPageCount(100000);
  dots->validate();
  // The number of dots made is bounded, however many pages there are.
  EXPECT_LT(dots->numChildren(), 1000);
}

}  // namespace
}  // namespace vyx
