/*
 * Checks scrolling by touch, wheel and code on a container 300 by 400 whose content is 5000 high,
 * so positions run from 0 to 4600. Gestures are either slides, which rest before the lift, or
 * drags, which leave speed to coast on; settle() then steps frames until the scroller has come to
 * rest. The last test puts vertical lists inside a horizontal pager to see which of the two takes
 * a touch.
 */
#include "platform/controls/button/ControlButton.h"
#include "platform/controls/layout/TiledLayout.h"
#include "platform/controls/scroll/ScrollContainer.h"
#include "platform/display/input/TouchEvent.h"
#include "support/platform/controls/BoxRow.h"
#include "support/platform/display/DisplayTest.h"

namespace vyx {
namespace {

using testing::ElementsAre;

class Scrolling : public DisplayTest {
protected:
  Scrolling() {
    scroller->setSize(300, 400);
    scroller->addChild(make<Quad>(300, 5000, 0xFF0000));
    step();
  }

  double position() const { return scroller->verticalScrollPosition(); }
  void settle(const Scroller& moving) {
    stepUntil([&] { return !moving.isScrolling(); });
  }
  /// Without a throw.
  void slide(Point from, Point to) {
    press(from);
    moveTo(to);
    // Ten frames at rest before the lift, so that no speed is left to throw with.
    step(10);
    lift(to);
  }

  Ref<ScrollContainer> scroller = show(make<ScrollContainer>());
};

TEST_F(Scrolling, FollowsTheFingerAndCoastsOnlyWhenThrown) {
  const auto starts = countEvents(*scroller, Scroller::SCROLL_START);
  const auto ends = countEvents(*scroller, Scroller::SCROLL_COMPLETE);
  slide({100, 300}, {100, 190});
  step(5);
  // The finger moved 110, but the first 10 go to telling a drag from a tap.
  EXPECT_EQ(position(), 100);
  EXPECT_EQ(scroller->viewPort().y(), -100);
  // Just below the container's 400: the content reaches further down but is clipped.
  EXPECT_THAT(pixelAt(100, 410), isColor(0));

  const auto thrown = [this](double rate) {
    scroller->setDecelerationRate(rate);
    scroller->setVerticalScrollPosition(0);
    drag({100, 390}, {100, 80});
    settle(*scroller);
    // The finger itself accounts for 310 - 10 = 300; what remains is the coasting.
    return position() - 300;
  };
  const double far = thrown(0.998);
  EXPECT_GT(far, 500);
  EXPECT_NEAR(thrown(Scroller::DECELERATION_RATE_FAST), far / 5, 10);
  // One slide and two throws. Setting the position in code between them adds no start.
  EXPECT_EQ(*starts, 3);
  EXPECT_EQ(*ends, 3);
}

TEST_F(Scrolling, SpringsBackFromElasticEdgesAndStopsAtRigidOnes) {
  press({100, 10});
  moveTo({100, 220});
  // Past the edge the content lags behind the finger: 200 of pull must show as less than 200.
  EXPECT_THAT(position(), testing::AllOf(testing::Lt(-20), testing::Gt(-200)));
  lift({100, 220});
  settle(*scroller);
  EXPECT_EQ(position(), 0);

  for (const bool elastic : {true, false}) {
    scroller->setHasElasticEdges(elastic);
    // The finger takes it to 4500 at most, so only the coasting can reach the edge at 4600.
    scroller->setVerticalScrollPosition(4200);
    drag({100, 390}, {100, 80});
    double furthest = 0;
    // The comma records the position before the end is tested, so the overshoot is seen frame by
    // frame.
    stepUntil([&] { return furthest = std::max(furthest, position()), !scroller->isScrolling(); });
    EXPECT_EQ(furthest > 4600, elastic);
    EXPECT_EQ(position(), 4600);
  }
}

TEST_F(Scrolling, ADragOrACatchCancelsTheTapBeneathButDisablingDoesNot) {
  const auto button = make<ControlButton>();
  button->setSize(300, 5000);
  // Stopping the event at the button must not keep the scroller from seeing the touch.
  button->addEventListener(TouchEvent::TOUCH, bindStatic([](Event& event) { event.stopPropagation(); }));
  scroller->addChild(button);
  const auto triggers = countEvents(*button, Event::TRIGGERED);
  // A move of 5 is still a tap; the 14 of the next slide is already a drag and triggers nothing.
  slide({100, 300}, {100, 295});
  EXPECT_EQ(*triggers, 1);
  slide({100, 300}, {100, 286});
  drag({100, 390}, {100, 80});
  // Touching the coasting content catches it, and that touch must not count as a tap on the
  // button.
  tap({100, 100});
  EXPECT_FALSE(scroller->isScrolling());
  EXPECT_EQ(*triggers, 1);

  const double before = position();
  scroller->setIsEnabled(false);
  slide({100, 300}, {100, 100});
  turnWheel({100, 100}, {0, 1});
  EXPECT_EQ(position(), before);
  // A disabled scroller does not claim the touch, so the long slide, which ends on the button,
  // triggers it.
  EXPECT_EQ(*triggers, 2);
}

TEST_F(Scrolling, TheWheelAndCodeStayWithinTheContent) {
  turnWheel({100, 100}, {0, 1});
  turnWheel({100, 100}, {0, 1});
  settle(*scroller);
  EXPECT_EQ(position(), 180);
  scroller->scrollToPosition({}, 99999, 0.5);
  step(5);
  EXPECT_THAT(position(), testing::AllOf(testing::Gt(180), testing::Lt(4600)));
  // Leaving the stage halfway through the animation jumps to its end, which is the target held to
  // 4600.
  scroller->removeFromParent();
  EXPECT_EQ(position(), 4600);

  scroller->viewPort().getChildAt(0)->setHeight(500);
  scroller->readjustLayout();
  step();
  // The content is now 500 high, which leaves 500 - 400 = 100 to scroll.
  EXPECT_EQ(position(), 100);
}

TEST_F(Scrolling, APullHoldsItsViewOpenUntilItIsClearedEvenWithRigidEdges) {
  scroller->setHasElasticEdges(false);
  scroller->setTopPullView(make<Quad>(10, 10));
  const auto pulls = countEvents(*scroller, Scroller::TOP_PULL);
  slide({100, 100}, {100, 120});
  settle(*scroller);
  // A pull of 20 less the first 10 does not open the view far enough to count.
  EXPECT_EQ(*pulls, 0);
  slide({100, 100}, {100, 200});
  settle(*scroller);
  EXPECT_EQ(*pulls, 1);
  // Held open by the height of the pull view, until it is made inactive.
  EXPECT_EQ(position(), -10);

  scroller->setIsTopPullViewActive(false);
  scroller->addEventListener(Scroller::TOP_PULL, bindStatic([this] { scroller->setIsTopPullViewActive(false); }));
  step();
  settle(*scroller);
  slide({100, 100}, {100, 200});
  settle(*scroller);
  EXPECT_EQ(*pulls, 2);
  EXPECT_EQ(position(), 0);
}

TEST_F(Scrolling, OneThatIsDisposedUnderAFingerIsFreed) {
  const Weak<Scroller> watched = scroller;
  press({100, 100});
  // Takes the fixture's own reference away, so that a leftover one, such as the touch's, would
  // show in the weak reference.
  std::exchange(scroller, nullptr)->removeFromParent(true);
  lift({100, 100});
  step();
  EXPECT_FALSE(watched);
}

struct ListPage : ItemRenderer {
  ListPage() { addChild(list); }
  Ref<List> list = makeBoxList({300, 400}, 50, {300, 50});
};

TEST_F(Scrolling, APagerAndTheListsInItShareTheTouchByItsAxis) {
  const auto pager = show(make<List>(), {320, 0});
  pager->setSize(300, 400);
  pager->setLayout(make<TiledColumnsLayout>());
  pager->setSnapToPages(true);
  pager->setHasElasticEdges(false);
  pager->setItemRendererFactory(bindStatic([] { return make<ListPage>(); }));
  pager->setDataProvider(make<ListCollection>(std::array{1, 2, 3, 4}));
  std::vector<int> pages;
  pager->addEventListener(Event::SCROLL, bindStatic([&] {
                            if (pages.empty() || pages.back() != pager->horizontalPageIndex())
                              pages.push_back(pager->horizontalPageIndex());
                          }));
  step();
  const auto first = pager->renderers().at(0).as<ListPage>()->list;

  press({500, 300});
  // Mostly vertical, so the list takes the touch and keeps it: the long sideways move that follows
  // leaves the pager still. The list scrolls 60 - 10 = 50.
  moveTo({498, 250});
  moveTo({330, 240});
  step(10);
  lift({330, 240});
  EXPECT_EQ(first->verticalScrollPosition(), 50);
  EXPECT_EQ(pager->horizontalScrollPosition(), 0);

  // Pulls the pager by 90, less than half a page of 300, so it snaps back.
  slide({600, 300}, {500, 300});
  settle(*pager);
  EXPECT_EQ(pager->horizontalScrollPosition(), 0);
  // Twice a page's width in one throw still advances a single page.
  drag({610, 300}, {10, 280}, 3);
  EXPECT_EQ(first->verticalScrollPosition(), 50);
  settle(*pager);
  EXPECT_EQ(pager->horizontalScrollPosition(), 300);

  const auto starts = countEvents(*pager, Scroller::SCROLL_START);
  pager->scrollToPageIndex(3, 0, 0.5);
  settle(*pager);
  EXPECT_EQ(*starts, 1);
  EXPECT_EQ(pager->horizontalScrollPosition(), 900);
  // Page 2 is passed on the way but not reported: while scrolling to page 3 the index already
  // names the target.
  EXPECT_THAT(pages, ElementsAre(0, 1, 3));
}

}  // namespace
}  // namespace vyx
