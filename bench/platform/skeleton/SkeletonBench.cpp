/*
 * Times one frame of an animated skeleton, from advancing the clock to building the mesh, and
 * counts its allocations. figure() writes the skeleton as JSON with a looping animation, and
 * SkeletonPose plays it on one track.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonMesh.h"
#include "support/base/AllocationCount.h"
#include "support/platform/skeleton/Skeletons.h"

namespace vyx {
namespace {

constexpr int BONES = 30;

/// Each bone turns and moves along curves and carries a picture; two of them make an arm.
Ref<SkeletonData> figure() {
  std::string bones, slots, skin, keys;
  for (int i = 0; i < BONES; ++i) {
    const char* comma = i > 0 ? "," : "";
    // Bone i hangs from bone i / 2, so 4 hangs from 2 and the two can form the arm. The arm's
    // target, 29, descends from 14, 7, 3 and 1 and so lies outside it.
    bones += fmt::format(R"({}{{"name": "{}", "parent": "{}", "x": 20, "length": 20}})", comma, i, i / 2);
    slots += fmt::format(R"({0}{{"name": "{1}", "bone": "{1}", "attachment": "p"}})", comma, i);
    skin += fmt::format(R"({}"{}": {{"p": {{"width": 30, "height": 10}}}})", comma, i);
    // Keys at 0, 1 and 2 seconds. The last has the values of the first, so the loop closes without
    // a jump, and it needs no curve as nothing follows it.
    keys += fmt::format(R"({0}"{1}": {{"rotate": [[0, 0, {2}], [1, 40, {2}], [2, 0]],
                                       "translate": [[0, 0, 0, {2}], [1, 5, 9, {2}], [2, 0, 0]]}})",
                        comma, i, "[0.42, 0, 0.58, 1]");
  }
  return skeletonOf(fmt::format(R"({{"bones": [{}], "slots": [{}], "skins": {{"default": {{{}}}}},
      "ik": [{{"name": "arm", "bones": ["2", "4"], "target": "29"}}], "animations": {{"loop": {{"bones": {{{}}}}}}}}})",
                                bones, slots, skin, keys));
}

void SkeletonPose(benchmark::State& bench) {
  const Ref<SkeletonData> data = figure();
  Skeleton skeleton(data);
  SkeletonMesh mesh;
  AnimationState state(make<AnimationStateData>(data));
  state.setAnimation(0, "loop", true);
  const auto frame = [&] {
    // The order matters: the time moves on, the animation sets the bones, their world transforms
    // follow from that, and the mesh is built from the result.
    state.update(1.0 / 60);
    state.apply(skeleton);
    skeleton.updateWorldTransform();
    state.deliverNotices();
    mesh.build(skeleton);
  };
  // Five seconds, or two and a half rounds of the loop, so that every key has been passed before
  // the allocations are counted.
  for (int i = 0; i < 300; ++i) frame();

  std::size_t allocations = 0;
  for (auto _ : bench) {
    const std::size_t before = allocationCount();
    frame();
    allocations += allocationCount() - before;
  }
  bench.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(SkeletonPose);

}  // namespace
}  // namespace vyx
