/*
 * Checks gauges, masked images and triangles mainly by reading pixels back from the screen, often
 * just to either side of an expected edge. The gauges show a part of a texture set by a
 * percentage, which CircleGauge can also advance by the clock. Several tests change a property
 * after the shape is set up, to pin whether the picture follows at once or at a later change.
 */
#include "sorv/display/CircleGauge.h"
#include "sorv/display/GeneralGauge.h"
#include "sorv/display/MaskedImage.h"
#include "sorv/display/Triangle.h"
#include "support/sorv/WidgetTest.h"

namespace vyx {
namespace {

constexpr std::uint32_t OPAQUE = 0xFF000000;

using GaugeTest = WidgetTest;

TEST_F(GaugeTest, ABarIsCutFromTheChosenSideAndNeverStretched) {
  Bitmap quarters(100, 100, OPAQUE | RED);
  quarters.fillRect({50, 0, 50, 50}, OPAQUE | GREEN);
  quarters.fillRect({0, 50, 50, 50}, OPAQUE | BLUE);
  quarters.fillRect({50, 50, 50, 50}, OPAQUE | WHITE);
  const auto gauge = show(make<GeneralGauge>(Texture::fromColor(100, 100), 0.25));
  gauge->setTexture(Texture::fromBitmap(quarters));

  struct Case {
    bool horizontal;
    bool fromStart;
    Rect shown;
  };
  // The chosen side is the one cut away: at 0.25, a gauge set to the left shows only 75 to 100.
  for (const auto& [horizontal, fromStart, shown] :
       {Case{true, true, {75, 0, 25, 100}}, Case{true, false, {0, 0, 25, 100}}, Case{false, true, {0, 75, 100, 25}},
        Case{false, false, {0, 0, 100, 25}}}) {
    gauge->setHorizontal(horizontal);
    gauge->setFromLeft(fromStart);
    gauge->setFromUp(fromStart);
    const auto picture = screen();
    for (int y = 5; y < 100; y += 15) {
      for (int x = 5; x < 100; x += 15) {
        // The colours meet at 50, so samples there are skipped.
        if (x == 50 || y == 50) continue;
        EXPECT_EQ(picture->getPixel32(x, y), shown.contains(Point(x, y)) ? quarters.getPixel32(x, y) : OPAQUE)
            << x << "," << y;
      }
    }
  }
}

class CircleGaugeTest : public WidgetTest {
protected:
  /// How many quarters show, clockwise from twelve o'clock.
  int quartersShown() const {
    const auto picture = screen();
    const auto isLit = [&](double x, double y) {
      const Point spot = gauge->localToGlobal({x, y});
      return picture->getPixel32(toInt32(spot.x), toInt32(spot.y)) != OPAQUE;
    };
    // The probes run clockwise from the top right, so the lit ones must form an unbroken run from
    // the first. The point 97, 3 lies outside the circle of radius 50 and stays dark.
    const bool lit[] = {isLit(80, 20), isLit(80, 80), isLit(20, 80), isLit(20, 20)};
    EXPECT_TRUE(std::ranges::is_sorted(lit, std::greater()));
    EXPECT_FALSE(isLit(97, 3));
    return static_cast<int>(std::ranges::count(lit, true));
  }

  Ref<CircleGauge> gauge = show(make<CircleGauge>(Texture::fromColor(100, 100)));
};

TEST_F(CircleGaugeTest, SweepsOnTheClockUntilItIsFinished) {
  gauge->setScale(2);
  gauge->setCycleTime(1);
  gauge->start();
  EXPECT_EQ(quartersShown(), 0);
  stepMillis(250);
  EXPECT_EQ(quartersShown(), 1);
  // The 500 ms while stopped do not count: 250 before and 250 after make two quarters.
  gauge->stop();
  stepMillis(500);
  gauge->play();
  stepMillis(250);
  EXPECT_EQ(quartersShown(), 2);
  stepMillis(1000);
  EXPECT_EQ(quartersShown(), 4);
  EXPECT_EQ(gauge->percent(), 1);

  gauge->finish();
  gauge->init();
  stepMillis(500);
  EXPECT_EQ(gauge->percent(), 0);
}

TEST_F(CircleGaugeTest, InvertsFromTheNextChange) {
  gauge->setPercent(0.25);
  gauge->setInvert(true);
  EXPECT_EQ(quartersShown(), 1);
  // 0.26 inverted leaves 0.74, which covers three probes; setting the invert alone had left the
  // picture as it was.
  gauge->setPercent(0.26);
  EXPECT_EQ(quartersShown(), 3);
}

using MaskedImageTest = WidgetTest;

TEST_F(MaskedImageTest, ShowsWhereTheMasksAlphaReachesTheThreshold) {
  // 0x33 is 51 of 255, exactly 0.2, and passes, while 0x32 falls just short. The 40 x 10 mask is
  // stretched over 80 x 80, so its halves meet at x = 40.
  Bitmap shape(40, 10, 0x33FFFFFF);
  shape.fillRect({20, 0, 20, 10}, 0x32FFFFFF);
  const auto image = show(make<MaskedImage>(Texture::fromColor(80, 80, RED)));
  image->setMaskAlphaThreshold(0.2);
  image->setMaskTexture(Texture::fromBitmap(shape));
  EXPECT_THAT(pixelAt(30, 70), isColor(RED));
  EXPECT_THAT(pixelAt(50, 70), isColor(BLACK));
  image->setMaskTexture(nullptr);
  EXPECT_THAT(pixelAt(50, 70), isColor(RED));
}

TEST_F(MaskedImageTest, ASlicedMaskKeepsItsCornersOnTheScreen) {
  Bitmap shape(64, 64, OPAQUE | WHITE);
  shape.fillRect({0, 0, 12, 12}, 0);
  shape.fillRect({52, 52, 12, 12}, 0);
  const auto image = show(make<MaskedImage>(Texture::fromColor(100, 100, RED)));
  image->setMaskScale9Grid(Rect(16, 16, 32, 32));
  image->setMaskTexture(Texture::fromBitmap(shape));
  image->setWidth(495);
  image->setHeight(200);
  // The cut corners stay 12 wide, so 10 is cut and 14 kept, and on the right the edge is at 483.
  // Plain stretching would widen the cut to 12 * 495 / 64, about 93.
  for (const Point cut : {Point(10, 10), Point(485, 190)}) EXPECT_THAT(pixelAt(cut.x, cut.y), isColor(BLACK));
  for (const Point kept : {Point(14, 10), Point(10, 14), Point(481, 190)})
    EXPECT_THAT(pixelAt(kept.x, kept.y), isColor(RED));
}

using TriangleTest = WidgetTest;

TEST_F(TriangleTest, ACloneKeepsMovedCornersAndTheBoundsOfItsSize) {
  EXPECT_THROW(make<Triangle>(0, 10), Error);
  EXPECT_THAT(make<Triangle>(-10, 10)->bounds(), isRect(-10, 0, 10, 10));

  const auto original = Triangle::fromTexture(Texture::fromColor(40, 30, GREEN));
  EXPECT_EQ(original->data().vertices[2].position(), Point(0, 30));
  original->setVertexPosition(0, {80, 80});
  const auto copy = show(original->clone());
  original->dispose();
  // Bounds come from the size, 40 x 30, not from the corner moved to 80, 80. The copy is drawn
  // after the original is disposed, so it must not depend on it.
  EXPECT_THAT(copy->bounds(), isRect(0, 0, 40, 30));
  EXPECT_THAT(pixelAt(50, 50), isColor(GREEN));
  EXPECT_THAT(pixelAt(5, 5), isColor(BLACK));
}

}  // namespace
}  // namespace vyx
