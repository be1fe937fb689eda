/*
 * Times a particle cloud in its steady state: one benchmark advances it by a frame, the other only
 * builds its vertices. Both take their cloud from steadyCloud, which runs it in before the timing
 * begins.
 */
#include <benchmark/benchmark.h>

#include "platform/display/particles/ParticleCloud.h"

namespace vyx {
namespace {

constexpr double FRAME = 1.0 / 60;

/// A full cloud in which particles die and are born all the time.
Ref<ParticleCloud> steadyCloud(std::int64_t count) {
  ParticleSettings settings;
  settings.capacity = static_cast<int>(count);
  // With lives of about one second, a capacity of 2000 gets 2200 births a second, more than it
  // needs to stay full.
  settings.emissionRate = 1.1 * settings.capacity;
  settings.lifespan = {1, 0.3};
  settings.angle = settings.endRotation = {0, 180};
  settings.speed = settings.radialAcceleration = settings.tangentialAcceleration = settings.startSize = {60, 20};
  settings.gravity = {0, 100};
  auto cloud = make<ParticleCloud>(settings, nullptr);
  cloud->start();
  // Some 3.3 seconds of play, past the first filling of the cloud.
  for (int i = 0; i < 200; ++i) cloud->advanceTime(FRAME);
  return cloud;
}

void Particles(benchmark::State& bench) {
  const Ref<ParticleCloud> cloud = steadyCloud(bench.range());
  for (auto _ : bench) cloud->advanceTime(FRAME);
  bench.counters["alive"] = cloud->numParticles();
}
BENCHMARK(Particles)->Arg(2000);

void ParticleVertices(benchmark::State& bench) {
  const Ref<ParticleCloud> cloud = steadyCloud(bench.range());
  for (auto _ : bench) benchmark::DoNotOptimize(cloud->buildVertices().data());
}
BENCHMARK(ParticleVertices)->Arg(2000);

}  // namespace
}  // namespace vyx
