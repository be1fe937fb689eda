// Whatever the reader accepts must also be safe to play and to draw.

#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonMesh.h"
#include "support/platform/skeleton/Skeletons.h"

namespace vyx {
namespace {

// Reads the input as skeleton data and plays up to four of its animations on one skeleton, state
// and mesh, which carry over from pass to pass; only an error from the reading is caught, so one
// thrown in play ends the run as a failure.
constexpr std::size_t MAX_PLAYED = 4;

void play(const Ref<SkeletonData>& data) {
  Skeleton skeleton(data);
  SkeletonMesh mesh;
  AnimationState state(make<AnimationStateData>(data));
  for (std::size_t i = 0; i < std::min(data->animations.size(), MAX_PLAYED); ++i) {
    // Skins are taken from the last backwards and wrap round: with three, passes 0 to 3 use 2, 1,
    // 0, 2.
    if (!data->skins.empty()) skeleton.setSkin(&data->skins[data->skins.size() - 1 - i % data->skins.size()]);
    skeleton.setSlotsToSetupPose();
    state.setAnimation(0, data->animations[i].name, i % 2 == 0);
    state.addAnimation(0, data->animations.back().name, true);
    for (const double seconds : {0.0, 0.3, 0.9, 20.0}) {
      state.update(seconds);
      state.apply(skeleton);
      skeleton.updateWorldTransform();
      state.deliverNotices();
      mesh.build(skeleton);
    }
  }
  skeleton.bounds();
}

}  // namespace
}  // namespace vyx

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  vyx::Ref<vyx::SkeletonData> data;
  try {
    data = vyx::readSkeleton({bytes, size});
  } catch (const vyx::Error&) {
    return 0;
  }
  vyx::play(data);
  return 0;
}
