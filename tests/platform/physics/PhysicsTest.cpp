/*
 * Checks the physics as the game uses it: bodies thrown about in a Space, filters, circle queries,
 * copies, moments and the tracing of outlines into convex parts. Most tests build bodies, add them
 * to a space, give them speed and step it, then compare positions or speeds with values worked out
 * by hand. The helpers walls and jewel supply a closed field and a triangular body. Tolerances
 * allow for stepping in small slices and for tracing on a grid.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <random>

#include "platform/physics/Outline.h"
#include "platform/physics/Space.h"

namespace vyx::physics {
namespace {

constexpr double W = 640;
constexpr double H = 1136;

// The field's edges: a floor, two walls and a ceiling of one static body.
Ref<Body> walls() {
  // y grows downwards, so the floor's top is at 1036. The walls run from above the ceiling to
  // below the floor's top, which leaves no gap in the corners.
  auto body = make<Body>(BodyKind::Static);
  const Material bouncy{1, 0, 1};
  body->addBox({0, H - 100, W, 400}, bouncy);
  body->addBox({-10, -200, 10, H + 200}, bouncy);
  body->addBox({W, -200, 10, H + 200}, bouncy);
  body->addBox({0, -10, W, 10}, bouncy);
  return body;
}

Ref<Body> jewel(Point at, double side = 60) {
  // A triangle pointing down, with the body's origin in the middle of its bounding box. Its filter
  // puts it in category 2 and lets it meet all but category 4, the shards.
  auto body = make<Body>();
  body->addPolygon(std::vector<Point>{{-side / 2, -side / 2}, {side / 2, -side / 2}, {0, side / 2}}, {1, 0, 1},
                   {2, ~std::uint32_t{4}});
  body->setMass(5);
  body->setPosition(at);
  return body;
}

bool inField(const Body& body) {
  const Point p = body.position();
  // A position may reach 10 pixels into a wall or the ceiling, since contacts give way a little,
  // but it must stay above the floor's top.
  return std::isfinite(p.x) && std::isfinite(p.y) && p.x > -10 && p.x < W + 10 && p.y > -10 && p.y < H - 100;
}

TEST(PhysicsTest, DragKeepsItsShareOfSpeedPerSecondWhateverTheSteps) {
  for (const double frame : {1.0 / 60, 1.0 / 30, 0.005}) {
    Space space;
    // The drag is the share of speed kept after one second: exp(-0.15) is about 0.861, so 100
    // falls to about 86.1 whether the second takes 30, 60 or 200 steps.
    space.setDrag(std::exp(-0.15));
    auto body = make<Body>();
    body->addCircle(10);
    body->setMass(5);
    space.add(body);
    body->applyImpulse({500, 0});
    EXPECT_DOUBLE_EQ(body->velocity().x, 100);
    for (int i = 0; i < std::lround(1 / frame); ++i) space.step(frame);
    EXPECT_NEAR(body->velocity().x, 100 * std::exp(-0.15), 0.5) << frame;
    EXPECT_DOUBLE_EQ(body->velocity().y, 0) << "no gravity by default";
  }
}

TEST(PhysicsTest, ALongFrameIsCappedAndNothingLeavesTheField) {
  Space space;
  space.setDrag(std::exp(-0.15));
  space.add(walls());
  auto fast = jewel({W / 2, H / 2});
  space.add(fast);
  // Divided by the mass of 5 this gives a velocity of (450, -400), a speed of about 602 pixels per
  // second.
  fast->applyImpulse({2500 * 0.9, -2500 * 0.8});
  const Point before = fast->position();
  const double speed = fast->velocity().length();
  space.step(1);
  // The steps of one frame are capped: it moves no further than that share of a second carries it.
  EXPECT_LT((fast->position() - before).length(), speed * Space::MAX_SUBSTEPS * Space::MAX_SUBSTEP + 1);
  // The lower bound shows that the capped time is really used up. Its tenth leaves room for the
  // drag.
  EXPECT_GT((fast->position() - before).length(), speed * Space::MAX_SUBSTEPS * Space::MAX_SUBSTEP * 0.9);
  space.step(10);
  EXPECT_TRUE(inField(*fast));
}

TEST(PhysicsTest, ManyJewelsStayInsideTheWalls) {
  Space space;
  space.setDrag(std::exp(-0.15));
  space.add(walls());
  // Laid out apart, as the field drops them, and thrown every way at the field's speed.
  std::mt19937 random(7);
  std::uniform_real_distribution<double> angle(0, 2 * std::numbers::pi);
  std::vector<Ref<Body>> jewels;
  for (int i = 0; i < 800; ++i) {
    // 20 columns and 40 rows, the last at x 624 and y 1008.5. With a side of 22 there are 10
    // pixels between columns and 3.5 between rows, so no two overlap at the start.
    jewels.push_back(jewel({16 + 32.0 * (i % 20), 14 + 25.5 * (i / 20)}, 22));
    space.add(jewels.back());
    const double a = angle(random);
    // 2500 / 5 is 500 pixels per second, about 8 in each frame, for the three seconds that follow.
    jewels.back()->applyImpulse({2500 * std::cos(a), 2500 * std::sin(a)});
  }
  for (int frame = 0; frame < 180; ++frame) space.step(1.0 / 60);
  int outside = 0;
  for (const Ref<Body>& body : jewels) outside += inField(*body) ? 0 : 1;
  EXPECT_EQ(outside, 0);
}

TEST(PhysicsTest, FiltersDecideWhichShapesMeet) {
  const Filter wall;
  const Filter jewels{2, ~std::uint32_t{4}};
  // The mask ~7 clears the bits 1, 2 and 4, so shards meet neither walls nor jewels nor one
  // another.
  const Filter shards{4, ~std::uint32_t{7}};
  EXPECT_TRUE(jewels.meets(wall));
  EXPECT_TRUE(jewels.meets(jewels));
  EXPECT_FALSE(shards.meets(wall));
  EXPECT_FALSE(shards.meets(jewels));
  EXPECT_FALSE(shards.meets(shards));

  // Two shards thrown at each other pass through; two jewels bounce.
  for (const bool asShards : {true, false}) {
    Space space;
    const Filter filter = asShards ? shards : jewels;
    auto left = make<Body>();
    auto right = make<Body>();
    left->addCircle(20, {}, {1, 0, 1}, filter);
    right->addCircle(20, {}, {1, 0, 1}, filter);
    left->setPosition({0, 0});
    right->setPosition({100, 0});
    space.add(left);
    space.add(right);
    left->setVelocity({300, 0});
    right->setVelocity({-300, 0});
    for (int i = 0; i < 30; ++i) space.step(1.0 / 60);
    // In half a second each travels 150 pixels. Unhindered, the left one ends at 150 and the right
    // one at -50, so they have swapped sides. Jewels touch after 0.1 s, when the 60 pixels between
    // their rims are used up, and turn back.
    EXPECT_EQ(left->position().x > right->position().x, asShards);
  }
}

TEST(PhysicsTest, CircleQueryFindsOverlapsOrContainedBodiesAndHonoursTheFilter) {
  Space space;
  auto near = jewel({100, 100}, 40);
  auto far = jewel({300, 100}, 40);
  auto shard = make<Body>();
  shard->addCircle(10, {}, {}, {4, ~std::uint32_t{7}});
  shard->setPosition({110, 100});
  space.add(near);
  space.add(far);
  space.add(shard);

  // Bodies are expected in the order they were added. The circle ends at x 110 and so reaches both
  // of them, though the centre of the first lies outside it.
  EXPECT_EQ(space.queryCircle({150, 100}, 40), (std::vector<Body*>{near.get(), shard.get()}));
  EXPECT_EQ(space.queryCircle({100, 100}, 30), (std::vector<Body*>{near.get(), shard.get()}));
  EXPECT_EQ(space.queryCircle({100, 100}, 30, false, Filter{2, ~std::uint32_t{4}}), std::vector<Body*>{near.get()});
  // The triangle's upper corners are 20 across and 20 up from the centre, 28.3 away and beyond the
  // radius of 25. The shard's far rim is at 10 + 10 = 20 and fits.
  EXPECT_EQ(space.queryCircle({100, 100}, 25, true), std::vector<Body*>{shard.get()}) << "the jewel sticks out";
  EXPECT_EQ(space.queryCircle({100, 100}, 60, true), (std::vector<Body*>{near.get(), shard.get()}));
  EXPECT_TRUE(space.queryCircle({600, 600}, 50).empty());

  space.remove(*near);
  EXPECT_EQ(near->space(), nullptr);
  EXPECT_EQ(space.queryCircle({100, 100}, 30), std::vector<Body*>{shard.get()});
}

TEST(PhysicsTest, ACopyHasTheShapesAndMassButNoSpaceOrData) {
  Space space;
  auto body = jewel({50, 60});
  body->data = 7;
  space.add(body);
  const Ref<Body> copy = body->copy();
  EXPECT_EQ(copy->space(), nullptr);
  EXPECT_FALSE(copy->data.has_value());
  EXPECT_EQ(copy->shapeCount(), 1U);
  EXPECT_DOUBLE_EQ(copy->mass(), 5);
  EXPECT_DOUBLE_EQ(copy->moment(), body->moment());
  EXPECT_EQ(copy->position(), body->position());
  // The copy can join the same space at the same place, and the query then finds two separate
  // bodies.
  space.add(copy);
  EXPECT_EQ(space.queryCircle({50, 60}, 1).size(), 2U);
}

TEST(PhysicsTest, MovingShapesByTheirCentrePutsTheCentreAtTheOrigin) {
  auto body = make<Body>();
  body->addBox({10, 10, 20, 20});
  body->addBox({30, 10, 20, 20});
  // The boxes are equally large, so the centre is halfway between theirs, (20, 20) and (40, 20).
  EXPECT_EQ(body->centreOfShapes(), Point(30, 20));
  body->moveShapes(Point{} - body->centreOfShapes());
  EXPECT_NEAR(body->centreOfShapes().x, 0, 1e-9);
  EXPECT_NEAR(body->centreOfShapes().y, 0, 1e-9);
  body->setMass(5);
  // Two 20 x 20 boxes side by side spin like one 40 x 20 box.
  EXPECT_NEAR(body->moment(), 5 * (40 * 40 + 20 * 20) / 12.0, 1e-6);
}

// Sums the cross products of neighbouring corners, which gives twice the signed area; the sign
// depends on the winding and is dropped. The unit square sums to 2, so its area is 1. The
// remainder joins the last corner to the first.
double areaOf(const std::vector<Point>& polygon) {
  double twice = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point a = polygon[i];
    const Point b = polygon[(i + 1) % polygon.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::abs(twice) / 2;
}

TEST(PhysicsTest, OutlinesCoverTheInsideInConvexParts) {
  struct Case {
    const char* name;
    IsoFunction iso;
    double area;
  };
  // Negative values are inside. Filled, the ring covers about 7854; with its hole left open it
  // would be a quarter less, which the tolerance of 12% would not accept.
  const auto ring = [](double x, double y) {
    const double r = std::hypot(x - 60, y - 60);
    return r < 50 && r > 25 ? -1.0 : 1.0;
  };
  const std::vector<Case> cases{
      {"disc", [](double x, double y) { return std::hypot(x - 60, y - 60) - 45; }, std::numbers::pi * 45 * 45},
      {"filling its bounds", [](double, double) { return -1.0; }, 120 * 120},
      {"L", [](double x, double y) { return x < 40 || y > 80 ? -1.0 : 1.0; }, 120 * 120 - 80 * 80},
      {"ring, its hole filled", ring, std::numbers::pi * 50 * 50},
  };
  for (const Case& test : cases) {
    const auto parts = traceConvexOutline(test.iso, {0, 0, 120, 120});
    ASSERT_FALSE(parts.empty()) << test.name;
    // Adding the parts up also catches overlaps. For the L of 8000, a single convex hull would
    // cover 11200 and fail.
    double area = 0;
    for (const auto& part : parts) area += areaOf(part);
    EXPECT_NEAR(area, test.area, test.area * 0.12) << test.name;
  }
  EXPECT_TRUE(traceConvexOutline([](double, double) { return 1.0; }, {0, 0, 120, 120}).empty());
  // Bounds without width hold no area, so even a shape that is inside everywhere yields no parts.
  EXPECT_TRUE(traceConvexOutline([](double, double) { return -1.0; }, {0, 0, 0, 120}).empty());
}

TEST(PhysicsTest, TheLibraryPrintsNothingOnTheGamesOutput) {
  // Whatever ran before, a new space in a fresh process writes nothing: the first is made here in its own file.
  std::fflush(stdout);
  // Output still buffered from before is flushed first, as it would otherwise land in the capture
  // and be taken for the library's.
  testing::internal::CaptureStdout();
  { const Space space; }
  { const Space space; }
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

}  // namespace
}  // namespace vyx::physics
