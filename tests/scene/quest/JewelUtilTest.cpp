/*
 * Checks the helpers that turn a jewel's picture into a physics body and a texture into shards. A
 * bitmap becomes a field of values, negative inside the picture; the outline where it crosses zero
 * becomes a body centred on its mass, and the result is cached by name, with a copy handed to each
 * caller. The picking test then finds bodies in a space by distance. The shard tests follow a
 * texture through radialSplit into triangles around its centre, and through cloneRadialSplit into
 * copies that can be moved and disposed of freely.
 */
#include <cmath>

#include "platform/host/Bitmap.h"
#include "scene/quest/jewel/PhysicsUtil.h"
#include "scene/quest/jewel/PolygonUtil.h"
#include "support/sorv/WidgetTest.h"

namespace vyx {
namespace {

// Distances are measured from pixel centres, hence the half, so the disc is symmetrical about the
// middle of the picture and its centre of mass lies there.
Ref<Bitmap> disc(int side, double radius, std::uint32_t argb = 0xFF3366CC) {
  auto picture = make<Bitmap>(side, side);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      if (std::hypot(x + 0.5 - side / 2.0, y + 0.5 - side / 2.0) < radius) picture->setPixel32(x, y, argb);
  return picture;
}

// The outline cache outlives a test, and names such as "jem0" would otherwise bring back an
// earlier test's shapes; each test therefore ends by emptying it.
class PhysicsUtilTest : public testing::Test {
protected:
  void TearDown() override { PhysicsUtil::dispose(); }
};

TEST_F(PhysicsUtilTest, ThePictureIsInsideWhereItIsMoreOpaqueThanTheThreshold) {
  // The first row has alpha 128, 255, 0, 255 and the second 0, 0, 0, 255. The value is the
  // threshold, 128 by default, minus the alpha: 0, -127, 128, -127 along the first row.
  auto picture = make<Bitmap>(4, 2);
  picture->setPixel32(0, 0, 0x80FFFFFF);
  picture->setPixel32(1, 0, 0xFFFFFFFF);
  picture->setPixel32(3, 0, 0xFFFFFFFF);
  picture->setPixel32(3, 1, 0xFFFFFFFF);
  const Ref<IsoObject> iso = PhysicsUtil::createBitmapDataIso(picture);
  EXPECT_EQ(iso->getBounds(), Rect(0, 0, 4, 2));
  struct Case {
    double x, y, value;
  };
  // Between pixels the value is interpolated: halfway from 0 to -127 gives -63.5, and (1.5, 0.5)
  // is the mean of the four pixels around it.
  for (const auto& [x, y, value] :
       {Case{0, 0, 0}, Case{1, 0, -127}, Case{2, 0, 128}, Case{0.5, 0, -63.5},
        Case{1.5, 0.5, (-127 + 128 + 128 + 128) / 4.0}, Case{3, 0, -127},
        // At the right edge the value rises to the threshold, so an opaque last column closes.
        Case{4, 0, 128}, Case{3.5, 0, 0.5}})
    EXPECT_DOUBLE_EQ(iso->iso(x, y), value) << x << ", " << y;
  // With a threshold of 200 an opaque pixel gives 200 - 255 = -55.
  EXPECT_DOUBLE_EQ(PhysicsUtil::createBitmapDataIso(picture, 200)->iso(1, 0), -55);
}

TEST_F(PhysicsUtilTest, AnOutlineIsExtractedOncePerNameAndCentredOnItsMass) {
  const Ref<physics::Body> first =
      PhysicsUtil::createBodyFromIso("jem0", *PhysicsUtil::createBitmapDataIso(disc(120, 45)), {0, 0, 120, 120});
  ASSERT_GT(first->shapeCount(), 0U);
  EXPECT_NEAR(first->centreOfShapes().x, 0, 0.5);
  EXPECT_NEAR(first->centreOfShapes().y, 0, 0.5);
  // The picture's centre lands on the body's origin: the disc reaches 45 points every way from it.
  physics::Space space;
  space.add(first);
  // 40 is well inside the radius of 45 and 52 well outside, which leaves room for an outline that
  // follows the circle only roughly.
  for (const Point inside : {Point(40, 0), Point(-40, 0), Point(0, 40), Point(0, -40)})
    EXPECT_EQ(space.queryCircle(inside, 0.1).size(), 1U) << inside.x << ", " << inside.y;
  for (const Point outside : {Point(52, 0), Point(-52, 0), Point(0, 52), Point(0, -52)})
    EXPECT_TRUE(space.queryCircle(outside, 0.1).empty()) << outside.x << ", " << outside.y;

  const auto other = PhysicsUtil::createBitmapDataIso(disc(60, 10));
  // The name decides, not the picture: "jem0" is already known, so the much smaller disc passed
  // here is not looked at and the moment equals the first body's.
  const Ref<physics::Body> second = PhysicsUtil::createBodyFromIso("jem0", *other, {0, 0, 60, 60});
  EXPECT_NE(second.get(), first.get());
  EXPECT_EQ(second->shapeCount(), first->shapeCount());
  // The first body is in a space by now; a copy must not inherit that.
  EXPECT_EQ(second->space(), nullptr);
  EXPECT_DOUBLE_EQ(second->moment(), first->moment());
  EXPECT_EQ(PhysicsUtil::cachedBodyCount(), 1U);

  // A new name does extract the small disc, so the moment is smaller and the cache grows to two.
  const Ref<physics::Body> small = PhysicsUtil::createBodyFromIso("jem1", *other, {0, 0, 60, 60}, true);
  EXPECT_LT(small->moment(), first->moment());
  EXPECT_EQ(PhysicsUtil::cachedBodyCount(), 2U);
  PhysicsUtil::dispose();
  EXPECT_EQ(PhysicsUtil::cachedBodyCount(), 0U);
  // Emptying the cache must not pull the shapes from bodies that are already in use.
  EXPECT_GT(first->shapeCount(), 0U) << "copies handed out keep their shapes";
}

TEST_F(PhysicsUtilTest, AnOpaqueEdgeColumnStillGetsAClosedOutline) {
  auto picture = make<Bitmap>(40, 40);
  // Columns 20 to 39 are opaque, up to the very edge. The outline can close there because the
  // value climbs back to the threshold at x = 40.
  picture->fillRect({20, 0, 20, 40}, 0xFF000000);
  const auto body = PhysicsUtil::createBodyFromIso("edge", *PhysicsUtil::createBitmapDataIso(picture), {0, 0, 40, 40});
  ASSERT_GT(body->shapeCount(), 0U);
  // The right half: its centre of mass at (30, 20) of the picture.
  physics::Space space;
  space.add(body);
  // Relative to the centre of mass at (30, 20), x = 8 is column 38 of the picture, inside, and x =
  // -14 is column 16, in the transparent half.
  EXPECT_EQ(space.queryCircle({8, 0}, 0.1).size(), 1U);
  EXPECT_TRUE(space.queryCircle({-14, 0}, 0.1).empty());
}

TEST_F(PhysicsUtilTest, TheNearestDynamicBodyIsPickedAndStaticOnesAreIgnored) {
  physics::Space space;
  auto wall = make<physics::Body>(physics::BodyKind::Static);
  // The wall covers the whole query circle, so only its being static can explain the null result.
  wall->addBox({0, 0, 400, 400});
  space.add(wall);
  EXPECT_EQ(PhysicsUtil::pickDynamicBodyInCircle(space, {100, 100}, 80), nullptr);

  const auto ball = [&](Point at) {
    auto body = make<physics::Body>();
    body->addCircle(30);
    body->setPosition(at);
    space.add(body);
    return body;
  };
  // Seen from (100, 100) the balls lie 100, 40 and 40 points away. The order of adding matters,
  // since it settles the tie between the last two.
  const auto far = ball({200, 100});
  const auto near = ball({60, 100});
  const auto tied = ball({140, 100});
  EXPECT_EQ(PhysicsUtil::pickDynamicBodyInCircle(space, {100, 100}, 80), near.get()) << "of equal distances the first";
  // From (190, 100) the distances are 10, 130 and 50, so the ball that was too far before is now
  // the nearest.
  EXPECT_EQ(PhysicsUtil::pickDynamicBodyInCircle(space, {190, 100}, 80), far.get());
  // A filter that does not match the balls leaves nothing to pick, however near they are.
  EXPECT_EQ(PhysicsUtil::pickDynamicBodyInCircle(space, {100, 100}, 80, false, physics::Filter{2, 2}), nullptr);
  // With the last argument true the whole ball must lie within the circle: its far edge is 40 + 30
  // = 70 points away, which fits a radius of 80 but not the 60 of the next check.
  EXPECT_EQ(PhysicsUtil::pickDynamicBodyInCircle(space, {100, 100}, 80, true), near.get());
  EXPECT_EQ(PhysicsUtil::pickDynamicBodyInCircle(space, {100, 100}, 60, true), nullptr);
  EXPECT_DOUBLE_EQ(PhysicsUtil::distance2D({1, 2}, {4, 6}), 5);
}

using PolygonUtilTest = WidgetTest;

// Corners in the triangle's own coordinates, the centre of the split first; moving or turning the
// triangle does not change them.
std::vector<Point> cornersOf(const Triangle& triangle) {
  std::vector<Point> corners;
  for (const auto& vertex : triangle.data().vertices) corners.push_back(vertex.position());
  return corners;
}

TEST_F(PolygonUtilTest, TheDefaultSplitFansEightTrianglesFromTheCentre) {
  const auto split = PolygonUtil::radialSplit(Texture::fromColor(100, 60));
  ASSERT_EQ(split.size(), 8U);
  const Point c(50, 30);
  // Each edge is cut in two. Top and bottom pieces take turns from left to right, then left and
  // right pieces from top to bottom.
  const std::vector<std::vector<Point>> expected{
      {c, {0, 0}, {50, 0}}, {c, {0, 60}, {50, 60}},   {c, {50, 0}, {100, 0}}, {c, {50, 60}, {100, 60}},
      {c, {0, 0}, {0, 30}}, {c, {100, 0}, {100, 30}}, {c, {0, 30}, {0, 60}},  {c, {100, 30}, {100, 60}}};
  for (std::size_t i = 0; i < split.size(); ++i) {
    EXPECT_EQ(cornersOf(*split[i]), expected[i]) << i;
    EXPECT_THAT(split[i]->bounds(), isRect(0, 0, 50, 30)) << i;
    EXPECT_EQ(split[i]->color(), 0xFFFFFFU);
    // Every shard shows the texture's upper-left half.
    EXPECT_EQ(split[i]->getTexCoords(1), Point(1, 0));
    EXPECT_EQ(split[i]->getTexCoords(2), Point(0, 1));
  }
}

TEST_F(PolygonUtilTest, UnequalCountsKeepEachEdgeTogetherAndNoneLeavesAnEdgeBare) {
  const auto texture = Texture::fromColor(90, 60);
  // Three pieces on the top edge, one on the bottom, two on each side. With unequal counts the
  // edges no longer take turns: 0 to 2 are the top, 3 the bottom, and the left begins at 4.
  const auto split = PolygonUtil::radialSplit(texture, 3, 1, 2, 2);
  ASSERT_EQ(split.size(), 8U);
  EXPECT_EQ(cornersOf(*split[0])[2], Point(30, 0));
  EXPECT_EQ(cornersOf(*split[2])[1], Point(60, 0));
  EXPECT_EQ(cornersOf(*split[3]), (std::vector<Point>{{45, 30}, {0, 60}, {90, 60}}));
  EXPECT_EQ(cornersOf(*split[4]), (std::vector<Point>{{45, 30}, {0, 0}, {0, 30}}));

  // A count of zero gives that edge no triangles, leaving 1 + 3, and a negative count is treated
  // as zero.
  EXPECT_EQ(PolygonUtil::radialSplit(texture, 0, 0, 1, 3).size(), 4U);
  EXPECT_TRUE(PolygonUtil::radialSplit(texture, -1, 0, 0, -2).empty());
}

TEST_F(PolygonUtilTest, CopiesAreIndependentOfTheCachedSplit) {
  const auto split = PolygonUtil::radialSplit(Texture::fromColor(100, 60, GREEN));
  const auto copies = PolygonUtil::cloneRadialSplit(split);
  ASSERT_EQ(copies.size(), split.size());
  for (std::size_t i = 0; i < split.size(); ++i) {
    EXPECT_NE(copies[i].get(), split[i].get());
    EXPECT_EQ(cornersOf(*copies[i]), cornersOf(*split[i]));
    EXPECT_EQ(copies[i]->texture(), split[i]->texture());
  }
  // Position, turn, transparency and a single vertex are all changed on one copy, since each could
  // be shared by mistake; the vertex most easily, as it lies in the triangle's own data.
  copies[0]->setX(40);
  copies[0]->setRotation(1);
  copies[0]->setAlpha(0.2);
  copies[0]->setVertexPosition(0, {0, 0});
  copies[1]->dispose();
  EXPECT_EQ(split[0]->x(), 0);
  EXPECT_EQ(split[0]->rotation(), 0);
  EXPECT_EQ(split[0]->alpha(), 1);
  EXPECT_EQ(cornersOf(*split[0])[0], Point(50, 30));
  // A disposed copy leaves the original drawable.
  show(split[1]);
  // The second shard has its corners at (50, 30), (0, 60) and (50, 60). At x = 35 it starts at y =
  // 39, so this pixel lies inside it.
  EXPECT_THAT(pixelAt(35, 52), isColor(GREEN));
}

}  // namespace
}  // namespace vyx
