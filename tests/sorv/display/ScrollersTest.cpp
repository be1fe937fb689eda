/*
 * Drives a board in a scroll window and a drifting tile pattern frame by frame, and compares where
 * they stand after a known number of frames. The board starts centred, and drags and zooms end
 * where the window's margins hold it. Step counts are part of the expectations, since movement
 * goes on after the finger is lifted.
 */
#include "platform/display/Quad.h"
#include "platform/display/input/TouchProcessor.h"
#include "platform/display/render/Painter.h"
#include "sorv/display/MultidirectionalTileScroller.h"
#include "sorv/display/ScalableScrollContainer.h"
#include "support/sorv/WidgetTest.h"

namespace vyx {
namespace {

/// A board of 2000 x 2000 in a window of 600 x 800 with margins of 100.
class BoardTest : public WidgetTest {
protected:
  BoardTest() {
    board->addChild(ground);
    window->setSize(600, 800);
    window->addChild(board);
    window->setup(board);
    window->setTargetPadding(100, 100, 100, 100);
    countTriggers(*window);
  }

  Rect shown() const { return board->getBounds(nullptr); }
  /// Moves two fingers at once, to that distance from each other.
  void spread(double distance) {
    // The fingers stay level around x = 300: a distance of 392 puts them at 104 and 496. Both
    // moves are queued before the one step, so they arrive in the same frame.
    for (const int id : {0, 1}) {
      PointerInput input;
      input.phase = PointerInput::MOVED;
      input.id = id;
      input.position = {300 + (id - 0.5) * distance, 400};
      Display::touchProcessor().enqueue(input);
    }
    step();
  }

  Ref<ScalableScrollContainer> window = show(make<ScalableScrollContainer>());
  Ref<Sprite> board = make<Sprite>();
  Ref<Quad> ground = make<Quad>(2000, 2000, RED);
};

TEST_F(BoardTest, OneMovementGlidesFor86Frames) {
  EXPECT_THAT(shown(), isRect(-700, -600, 2000, 2000));
  EXPECT_THAT(pixelAt(620, 400), isColor(BLACK));
  press({300, 400});
  moveTo({260, 400});
  EXPECT_EQ(shown().x, -725);
  lift({260, 400});
  EXPECT_EQ(triggers, 1);
  step(14);
  EXPECT_TRUE(window->isScrolling());
  step();
  EXPECT_FALSE(window->isScrolling());
  // The glide outlasts isScrolling: the board still moves in frame 14 + 1 + 68 + 1 = 84 of those
  // stepped after the lift.
  step(68);
  const double before = shown().x;
  step();
  const double last = shown().x;
  EXPECT_LT(last, before);
  EXPECT_NEAR(last, -700 - 25 * 24.25, 0.1);
  // New content must neither pull the board back to the middle nor set it moving again.
  board->addChild(make<Quad>());
  window->invalidate();
  step(5);
  EXPECT_EQ(shown().x, last);
}

TEST_F(BoardTest, TheEdgesStayWithinTheMargins) {
  drag({50, 750}, {550, 50}, 20);
  step(100);
  EXPECT_THAT(shown(), isRect(100, -1300, 2000, 2000));

  window->disable(true);
  drag({550, 50}, {50, 750});
  EXPECT_EQ(triggers, 1);
  window->manualScalable(0.5);
  // Zooming works although dragging is disabled. x halves from 100 to 50; y would halve to -650
  // but is held at -300, where the board's lower end meets the margin at 700.
  EXPECT_THAT(shown(), isRect(50, -300, 1000, 1000));
}

// Found in play: a board zoomed out to less than its window could be dragged out of it until none of it was seen, as
// the margins held it by its size before the zoom.
TEST_F(BoardTest, ABoardZoomedSmallerThanItsWindowStaysInSightWhereverItIsDragged) {
  window->manualScalable(0.25);
  drag({50, 750}, {550, 50}, 20);
  step(100);
  // 500 is wider than the 400 between the margins, so x may run from 0 to 100; the height fits
  // into its 600, and the top stays at 100.
  EXPECT_THAT(shown(), isRect(100, 100, 500, 500));
  drag({550, 50}, {50, 750}, 20);
  step(100);
  EXPECT_THAT(shown(), isRect(0, 100, 500, 500));
}

TEST_F(BoardTest, TwoFingersZoomBetweenFillingTheRoomAndFullSize) {
  press({100, 400}, 0);
  press({500, 400}, 1);
  spread(392);
  EXPECT_DOUBLE_EQ(board->scaleX(), 0.98);
  // 0.98 * 412 / 392 is 1.03, above full size, and such a step is dropped, not cut to 1.
  spread(412);
  EXPECT_DOUBLE_EQ(board->scaleX(), 0.98);
  // At a distance of 0 no ratio to the next one can be formed, and the zoom must survive that.
  spread(0);
  spread(400);
  spread(20);
  // Width and height stop separately at the room between the margins, 600 - 200 and 800 - 200.
  EXPECT_THAT(shown(), isRect(100, 100, 400, 600));

  lift({290, 400}, 0);
  EXPECT_EQ(triggers, 0);
  Ref<DisplayObject> touched;
  window->addEventListener(Event::TRIGGERED,
                           bindStatic([&](Event& event) { touched = *event.data<Ref<DisplayObject>>(); }));
  lift({310, 400}, 1);
  EXPECT_EQ(touched, ground);
}

using TileScrollerTest = WidgetTest;

TEST_F(TileScrollerTest, DriftsEachFrameAndAlwaysCoversItsArea) {
  const auto scroller = show(make<MultidirectionalTileScroller>(Texture::fromColor(50, 40)), {200, 200});
  scroller->setSize(100, 90);
  const auto tiles = scroller->getChildAt(0);
  // Four columns of 50 and five rows of 40, centred on 100 x 90, leave at least one tile to spare
  // past every edge.
  EXPECT_THAT(tiles->bounds(), isRect(-50, -55, 200, 200));

  scroller->play(2, 0);
  // Without arguments, speed and angle stay: 3 frames of 2 points take the tiles from -50 to -56.
  scroller->play();
  step(3);
  EXPECT_THAT(tiles->bounds(), isRect(-56, -55, 200, 200));
  scroller->play(MultidirectionalTileScroller::KEEP, 90);
  step();
  EXPECT_THAT(tiles->bounds(), isRect(-56, -53, 200, 200));

  for (const double angle : {30.0, 200.0}) {
    scroller->play(1000, angle);
    EXPECT_EQ(scroller->speed(), 40);
    for (int frame = 0; frame < 20; ++frame) {
      step();
      EXPECT_THAT(tiles->bounds().intersection({0, 0, 100, 90}), isRect(0, 0, 100, 90));
    }
  }
  scroller->setTextureScaleX(2);
  EXPECT_FALSE(scroller->isAnimating());

  scroller->setColor(GREEN);
  scroller->setMaskTexture(Texture::fromColor(20, 20));
  EXPECT_THAT(pixelAt(250, 245), isColor(GREEN));
  EXPECT_THAT(pixelAt(235, 245), isColor(BLACK));
}

/// A sky that drifts 0.07 points a frame changes on the screen once a pixel, and not a little every frame.
TEST_F(TileScrollerTest, ASlowDriftIsDrawnAgainOncePerPixel) {
  const auto scroller = show(make<MultidirectionalTileScroller>(Texture::fromColor(50, 40)), {200, 200});
  scroller->setSize(100, 90);
  Display::setPaintsFrames(true);
  step();
  scroller->play(0.07, 0);
  int redrawn = 0;
  for (int frame = 0; frame < 60; ++frame) {
    step();
    if (Display::painter().redrawnArea() > 0) ++redrawn;
  }
  Display::setPaintsFrames(false);
  // 60 * 0.07 is 4.2 points, so the drift reaches a new pixel 4 or 5 times.
  EXPECT_GE(redrawn, 4);
  EXPECT_LE(redrawn, 5);
}

}  // namespace
}  // namespace vyx
