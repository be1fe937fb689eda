#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "platform/host/Bitmap.h"
#include "scene/quest/jewel/PhysicsUtil.h"

namespace vyx {
namespace {

// A 120 x 120 jewel picture: a cut stone with soft edges and a notch, as an atlas would hold it.
Ref<Bitmap> jewelPicture() {
  auto picture = make<Bitmap>(120, 120);
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 120; ++x) {
      const double dx = std::abs(x + 0.5 - 60);
      const double dy = std::abs(y + 0.5 - 60);
      const double edge = 52 - std::max({dx, dy, (dx + dy) / 1.4142}) + (y < 20 && std::abs(x - 60) < 10 ? -30 : 0);
      const double alpha = std::clamp(edge * 64, 0.0, 255.0);
      picture->setPixel32(x, y, static_cast<std::uint32_t>(alpha) << 24 | 0x3366CC);
    }
  return picture;
}

// The first outline of a name: tracing, simplifying and cutting into convex parts.
void JewelOutline(benchmark::State& bench) {
  const Ref<IsoObject> iso = PhysicsUtil::createBitmapDataIso(jewelPicture());
  std::size_t shapes = 0;
  for (auto _ : bench) {
    PhysicsUtil::dispose();
    shapes = PhysicsUtil::createBodyFromIso("jem0@magicalstone_big0", *iso, iso->getBounds())->shapeCount();
  }
  PhysicsUtil::dispose();
  bench.counters["shapes"] = static_cast<double>(shapes);
}
BENCHMARK(JewelOutline)->Unit(benchmark::kMicrosecond);

// Every later jewel of that name copies the cached body.
void JewelOutlineCached(benchmark::State& bench) {
  const Ref<IsoObject> iso = PhysicsUtil::createBitmapDataIso(jewelPicture());
  PhysicsUtil::createBodyFromIso("jem0@magicalstone_big0", *iso, iso->getBounds());
  for (auto _ : bench)
    benchmark::DoNotOptimize(PhysicsUtil::createBodyFromIso("jem0@magicalstone_big0", *iso, iso->getBounds()));
  PhysicsUtil::dispose();
}
BENCHMARK(JewelOutlineCached)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vyx
