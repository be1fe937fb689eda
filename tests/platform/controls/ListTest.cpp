/*
 * Tests the virtual lists, which keep renderers just for the rows in view, first flat and then
 * grouped under headers. An item is a Point that gives its row's width and height, so the expected
 * places can be worked out from the data. A test changes the collection or the scroll position,
 * steps so that the list lays itself out, and then asks which renderers exist and where they are.
 * The grouped tests are mostly about rows keeping their place on screen while content above them
 * is measured or added.
 */
#include "platform/controls/layout/TiledLayout.h"
#include "platform/controls/list/GroupedList.h"
#include "support/platform/controls/BoxRow.h"
#include "support/platform/display/DisplayTest.h"

namespace vyx {
namespace {

using testing::ElementsAre;

using Lists = DisplayTest;

std::vector<int> shownIndexes(const VirtualList& list) {
  std::vector<int> indexes;
  for (const auto& renderer : list.renderers()) indexes.push_back(renderer->index());
  return indexes;
}

// Measured from the top of the list and not of its content, so it changes with scrolling. The item
// must have a renderer at the time of the call.
double topOf(const VirtualList& list, const ListItem& item) {
  return list.itemToItemRenderer(item)->getBounds(&list).y;
}

TEST_F(Lists, OnlyRowsInViewHaveRenderersAndAllGoWithTheList) {
  const auto list = show(makeBoxList({300, 200}, 10000, {100, 100}));
  list->setLayout(make<TiledRowsLayout>());
  std::vector<Ref<BoxRow>> made;
  list->setItemRendererFactory(bindStatic([&] { return made.emplace_back(make<BoxRow>()); }));
  // The last position lies far past the end and is held to the largest one allowed.
  for (const double position : {50.0, 100000.0, 1e9}) {
    list->setVerticalScrollPosition(position);
    step();
  }
  // With three tiles to a row, 9996 to 9998 fill the last row but one and 9999 stands alone in the
  // last.
  EXPECT_THAT(shownIndexes(*list), ElementsAre(9996, 9997, 9998, 9999));
  EXPECT_THAT(list->renderers().back()->getBounds(nullptr), isRect(0, 100, 100, 100));
  EXPECT_EQ(list->renderers().back()->parent()->parent(), list.get());
  EXPECT_EQ(list->renderers().back()->parent()->numChildren(), 4);
  // At position 50 three rows of three are in view, which takes nine renderers; the later
  // positions need fewer and use the same ones again.
  EXPECT_EQ(made.size(), 9U);
  list->dispose();
  for (const auto& row : made) EXPECT_TRUE(row->isDisposed());
}

TEST_F(Lists, RowsFollowTheCollectionAndItsFilter) {
  const auto list = show(makeBoxList({300, 200}, 20, {300, 50}));
  ListCollection& items = *list->dataProvider();
  list->setVerticalScrollPosition(100);
  step();
  const auto row = list->renderers().front().as<BoxRow>();
  const int commits = row->commits;
  items.getItemAt(2).as<Point>().y = 150;
  items.updateAll();
  step();
  // One update commits the row once and keeps its renderer.
  EXPECT_EQ(row->commits, commits + 1);
  // Item 2, now 150 high, starts at the top of the view, which leaves 50 of the 200 for item 3.
  EXPECT_THAT(shownIndexes(*list), ElementsAre(2, 3));
  EXPECT_EQ(list->verticalScrollPosition(), 100);

  // Of the first 20 items just the one made 150 high passes. The new item, 101 high, goes in
  // before it.
  items.setFilterFunction(bindStatic([](const ListItem& item) { return item.as<Point>().y > 100; }));
  items.addItemAt(Point(300, 101), 0);
  // The index counts what the filter lets through, so this removes the item of 150 and leaves the
  // new one alone. One added and one removed keep the unfiltered data at 20.
  items.removeItemAt(1);
  step();
  EXPECT_THAT(shownIndexes(*list), ElementsAre(0));
  EXPECT_EQ(list->renderers().front()->height(), 101);
  EXPECT_EQ(items.data().size(), 20U);
  // The 101 that remain fit into the view, so there is nothing left to scroll.
  EXPECT_EQ(list->verticalScrollPosition(), 0);
  list->setDataProvider(nullptr);
  step();
  EXPECT_TRUE(list->renderers().empty());
}

TEST_F(Lists, TheSelectedIndexHoldsMinusOneForNone) {
  const auto list = show(makeBoxList({300, 200}, 3, {300, 50}));
  EXPECT_EQ(list->selectedIndex(), -1);
  // Index 3 is one past the last of three items and gives -1, as setting -1 does.
  for (const auto& [index, kept] : {std::pair(2, 2), std::pair(-1, -1), std::pair(3, -1), std::pair(1, 1)}) {
    list->setSelectedIndex(index);
    EXPECT_EQ(list->selectedIndex(), kept) << index;
  }
  list->setDataProvider(make<ListCollection>(std::vector<Point>{{300, 50}}));
  // Index 1 was selected; replacing the collection clears it.
  EXPECT_EQ(list->selectedIndex(), -1);
}

TEST_F(Lists, ATapTriggersTheRowAndAScrollDoesNot) {
  const auto list = show(makeBoxList({300, 200}, 20, {200, 50}));
  step();
  const auto triggers = countEvents(*list->renderers().at(1), Event::TRIGGERED);
  tap({100, 75});
  // The rows are 200 wide in a list of 300, so this tap falls beside the row.
  tap({250, 75});
  EXPECT_EQ(*triggers, 1);
  // Both ends of the drag lie within the second row, from 50 to 100, so it is the scrolling that
  // keeps it from triggering.
  drag({100, 90}, {100, 76});
  EXPECT_EQ(*triggers, 1);
}

TEST_F(Lists, EachItemMayHaveItsOwnFactoryAndRowsMayGetTheirSizeLate) {
  const auto list = show(makeBoxList({300, 200}, 1000, {300, 50}));
  list->setItemRendererFactoryWithID("late", bindStatic([] { return make<ItemRenderer>(); }));
  // No factory is registered as "other", so the first row falls back to the default one, which
  // makes a BoxRow.
  list->setFactoryIDFunction(bindStatic([](const ListItem&, int index) { return index > 0 ? "late" : "other"; }));
  step();
  ASSERT_EQ(list->renderers().size(), 4U);
  EXPECT_TRUE(list->renderers()[0].as<BoxRow>());
  // The row gets its height after it was laid out: 50 + 150 fill the 200, and the rows after it
  // leave the view.
  list->renderers()[1]->addChild(make<Quad>(300, 150));
  step();
  EXPECT_THAT(shownIndexes(*list), ElementsAre(0, 1));
}

TEST_F(Lists, ARowThatCannotBeFilledDoesNotSpoilTheOthers) {
  const auto list = show(makeBoxList({300, 200}, 3, {300, 50}));
  // The null item raises one error, but its row keeps its place and the row after it is still
  // filled and laid out.
  list->dataProvider()->setItemAt(nullptr, 1);
  step();
  EXPECT_THAT(takeErrors(), ElementsAre(testing::HasSubstr("another type")));
  ASSERT_THAT(shownIndexes(*list), ElementsAre(0, 1, 2));
  EXPECT_GT(list->renderers().back()->y(), 50);
  EXPECT_EQ(list->renderers().back()->height(), 50);
}

/// Dates over messages of all heights.
class Thread : public DisplayTest {
protected:
  Thread() {
    list->setSize(300, 400);
    list->layout()->setGap(5);
    list->layout()->setPadding({.top = 40, .bottom = 40});
    list->setHasElasticEdges(false);
    list->setStickyHeader(true);
    list->setItemRendererFactory(BoxRow::factory());
    list->setHeaderRendererFactory(BoxRow::factory());
    list->setDataProvider(days);
    // The groups are a plain field, so a change made once the list is on show has to be followed
    // by updateAll().
    days->groups = {day(30), day(0), day(30)};
  }

  // The heights run through 30, 67, 104, 141, 58 and so on, staying below 150, so that one row's
  // height says nothing about the next. With no messages the group is a bare header.
  static ListGroup day(int messages) {
    ListGroup group{Point(300, 20), {}};
    for (int i = 0; i < messages; ++i) group.children.emplace_back(Point(300, 30 + i * 37 % 120));
    return group;
  }

  Ref<HierarchicalCollection> days = make<HierarchicalCollection>();
  Ref<GroupedList> list = make<GroupedList>();
};

TEST_F(Thread, LandsOnTheLastRowUnmeasuredAndScrollsBackWithoutJumps) {
  // Asked for before the list is shown, when no row has been measured yet.
  list->scrollToDisplayIndex(2, 29);
  days->updateAll();
  show(list);
  step();
  // The last row ends above the bottom padding: 400 - 40 = 360.
  EXPECT_EQ(list->renderers().back()->getBounds(nullptr).bottom(), 360);
  EXPECT_EQ(list->renderers().back()->index(), 29);
  // The last message is 29; one past it means the very end, padding included.
  list->scrollToDisplayIndex(2, 30);
  step();
  EXPECT_EQ(list->verticalScrollPosition(), list->maxVerticalScrollPosition());

  press({100, 10});
  // This short first move gets the drag going, so that the moves in the loop can be compared in
  // full.
  moveTo({100, 20});
  for (int i = 1; i <= 15; ++i) {
    // Chosen anew each time, as rows leave at the bottom. Rows that come in above are measured for
    // the first time, and the difference from their estimated height must not show as a jump.
    const ListItem watched = list->renderers().at(1)->data();
    const double before = topOf(*list, watched);
    moveTo({100, 20.0 + 70 * i});
    ASSERT_EQ(topOf(*list, watched), before + 70) << i;
  }
}

TEST_F(Thread, KeepsTheTopRowWhenAPullBringsOlderOnes) {
  list->setTopPullView(make<Quad>(10, 10));
  show(list);
  step();
  drag({100, 100}, {100, 300});
  stepUntil([this] { return !list->isScrolling(); });
  ASSERT_TRUE(list->isTopPullViewActive());
  // Copied, because the insertions below move the elements of both vectors.
  const ListItem oldest = days->groups[0].children[0];
  const double before = topOf(*list, oldest);

  // This reference must be used before the groups themselves grow, since that may move them and
  // leave it dangling.
  auto& sameDay = days->groups[0].children;
  sameDay.insert(sameDay.begin(), Point(300, 77));
  days->groups.insert(days->groups.begin(), day(20));
  days->updateAll();
  list->setTopPullView(nullptr);
  step(60);
  EXPECT_EQ(topOf(*list, oldest), before);
  // The 21 messages added above are at least 30 high each, so the position has to grow by more
  // than 500 for the old row to stay put.
  EXPECT_GT(list->verticalScrollPosition(), 500);
}

TEST_F(Thread, KeepsTheTopRowWhenOlderOnesComeInAtRestAtTheTopOrInTheMiddle) {
  show(list);
  for (const double position : {0.0, 400.0}) {
    list->setVerticalScrollPosition(position);
    step();
    const ListItem top = list->renderers().at(1)->data();
    const double before = topOf(*list, top);
    days->groups.insert(days->groups.begin(), day(5));
    // After the insertion the former first group is at index 1, so older rows come in both as a
    // new group and within the old one.
    days->groups[1].children.insert(days->groups[1].children.begin(), Point(300, 50));
    days->updateAll();
    step();
    EXPECT_EQ(topOf(*list, top), before) << position;
  }
}

TEST_F(Thread, AFixedPullViewWaitsAtTheTopOfTheViewBehindTheRows) {
  const auto pull = make<Quad>(10, 10);
  list->setTopPullView(pull);
  list->setTopPullViewDisplayMode(PullViewDisplayMode::Fixed);
  show(list);
  for (const double position : {0.0, 300.0}) {
    list->setVerticalScrollPosition(position);
    step();
    EXPECT_EQ(pull->getBounds(list.get()).y, 0) << position;
  }
  // A lower child index is drawn first, so the rows pass over the pull view.
  EXPECT_LT(list->getChildIndex(pull), list->getChildIndex(list->renderers().front()->parent()));
}

TEST_F(Thread, TheHeaderSticksUntilTheNextPushesItOut) {
  days->groups = {day(3), day(30)};
  show(list);
  const ListItem header = days->groups[0].header;
  // The header starts below the padding, at 40, and is held at 0 once scrolled past. The next one
  // begins at 40 + 20 + 5 + 30 + 5 + 67 + 5 + 104 + 5 = 281; at position 270 that is 11 from the
  // top, so the first, 20 high, is pushed to -9.
  for (const auto& [position, top] : {std::pair(0, 40), {150, 0}, {270, -9}}) {
    list->setVerticalScrollPosition(position);
    step();
    EXPECT_EQ(topOf(*list, header), top);
  }
  // The header also takes the touch, ahead of the rows beneath it.
  EXPECT_EQ(stage().hitTest({100, 5})->parent(), list->itemToItemRenderer(header).get());
}

// Found in the chat: the day's date at the top of the view stood over the name of the message that scrolled under it.
TEST_F(Thread, RowsPassOutOfSightUnderTheHeaderThatSticks) {
  // A header narrower than the rows, so that what shows beside it tells whether a row lies under it.
  days->groups = {{Point(100, 20), day(30).children}};
  show(list);
  for (const double position : {0.0, 333.0}) {
    SCOPED_TRACE(position);
    list->setVerticalScrollPosition(position);
    step();
    const Rect header = list->itemToItemRenderer(days->groups[0].header)->getBounds(nullptr);
    const auto shown = list->renderers();
    // Headers have a negative index and are left out. The margin of 2 keeps a row that merely
    // touches the header's edge from counting.
    const bool under = std::ranges::any_of(shown, [&](const auto& row) {
      const Rect cell = row->getBounds(nullptr);
      return row->index() >= 0 && cell.y < header.bottom() - 2 && cell.bottom() > header.y + 2;
    });
    // The middle renderer stands for a row well clear of the header.
    const Rect below = shown[shown.size() / 2]->getBounds(nullptr);
    EXPECT_THAT(pixelAt(50, header.center().y), isColor(0xFFFFFF)) << "the header";
    EXPECT_THAT(pixelAt(200, below.center().y), isColor(0xFFFFFF)) << "a row in the open";
    // At x 200 the header does not reach, so a row that was still drawn under it would show white
    // here.
    EXPECT_THAT(pixelAt(200, header.center().y), isColor(0)) << "beside the header";
    // Makes sure that at 333 a row really lies there, as the dark pixel would otherwise prove
    // nothing.
    EXPECT_EQ(under, position > 0) << "a row lies under the header";
  }
}

}  // namespace
}  // namespace vyx
