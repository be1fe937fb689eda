/*
 * Times a physics step on a busy field and counts its allocations. The walls, eight copies of one
 * prototype jewel and the shards are set up and run for a simulated second before the timing, so
 * the first frames after the impulses are left out.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/physics/Outline.h"
#include "platform/physics/Space.h"
#include "support/base/AllocationCount.h"

namespace vyx::physics {
namespace {

// One frame of the letter field: 8 cut jewels bouncing inside the screen's walls and the 24 shards of three broken
// ones flying through everything.
void JewelStep(benchmark::State& bench) {
  Space space;
  space.setDrag(std::exp(-0.15));
  const Material bouncy{1, 0, 1};
  auto walls = make<Body>(BodyKind::Static);
  walls->addBox({0, 1036, 640, 400}, bouncy);
  walls->addBox({-10, -200, 10, 1336}, bouncy);
  walls->addBox({640, -200, 10, 1336}, bouncy);
  walls->addBox({0, -10, 640, 10}, bouncy);
  space.add(walls);

  // A cut stone: an octagon of 120 points across.
  const auto stone = [](double x, double y) {
    // Negative inside the stone and zero on its edge: (110, 60) gives 50 - 50 = 0, while (110,
    // 110) gives 100 / 1.41 - 50, about 21, so that corner is cut off.
    const double dx = std::abs(x - 60);
    const double dy = std::abs(y - 60);
    return std::max({dx, dy, (dx + dy) / std::numbers::sqrt2}) - 50;
  };
  const auto outline = traceConvexOutline(stone, {0, 0, 120, 120});
  auto prototype = make<Body>();
  for (const auto& part : outline) prototype->addPolygon(part, bouncy, {2, ~std::uint32_t{4}});
  // Puts the centre of the shapes on the body's origin, so that a position set on a copy is the
  // jewel's middle. All shapes have to be added by now.
  prototype->moveShapes(Point{} - prototype->centreOfShapes());
  prototype->setMass(5);

  for (int i = 0; i < 8; ++i) {
    Ref<Body> jewel = prototype->copy();
    // Two rows of four, by whole-number division: jewel 5 starts at (240, 600).
    jewel->setPosition({100 + 140.0 * (i % 4), 300 + 300.0 * (i / 4)});
    space.add(jewel);
    jewel->applyImpulse({2500 * std::cos(i * 0.8), 2500 * std::sin(i * 0.8)});
  }
  for (int i = 0; i < 24; ++i) {
    auto shard = make<Body>();
    // The mask ~7 leaves out bits 1, 2 and 4, which covers the jewels' 2 and the shards' own 4.
    // The jewels' mask leaves out the 4 in turn.
    shard->addCircle(60, {}, Material::glass(), {4, ~std::uint32_t{7}});
    shard->setMass(5);
    shard->setPosition({320, 500});
    space.add(shard);
    shard->applyImpulse({2500 * std::cos(i * 0.26), 2500 * std::sin(i * 0.26)});
  }

  double sum = 0;
  const auto frame = [&] {
    space.step(1.0 / 60);
    for (const Ref<Body>& body : space.bodies())
      if (body->isAwake()) sum += body->position().x + body->rotation();
  };
  for (int i = 0; i < 60; ++i) frame();

  std::size_t allocations = 0;
  for (auto _ : bench) {
    const std::size_t before = allocationCount();
    frame();
    allocations += allocationCount() - before;
  }
  benchmark::DoNotOptimize(sum);
  // The total over all iterations, not a mean per frame.
  bench.counters["allocations"] = static_cast<double>(allocations);
  bench.counters["jewelShapes"] = static_cast<double>(prototype->shapeCount());
}
BENCHMARK(JewelStep);

}  // namespace
}  // namespace vyx::physics
