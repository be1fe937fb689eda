/*
 * Places a preloaded emotion skeleton, chooses its animation by what the data holds, and counts as
 * used until finish runs.
 */
#include "scene/talk/EmotionSkeletonModel.h"

namespace vyx {

void EmotionSkeletonModel::start(Point point, const TalkParams& params, const StringMap<SkeletonResource>& map) {
  const std::string name = params.get("name");
  const auto found = map.find(name);
  if (found == map.end()) return;
  const SkeletonResource& data = found->second;
  setPosition(point.x + params.integer("x"), point.y + params.integer("y"));
  setScale(params.number("scale", 1));
  setup(name, data);
  show();
  // Data with "start" continues into "loop", or else "start_loop", where it has one. Data with
  // neither start name plays "animation", the one case here that ends itself through finish.
  if (containsAnimation("start")) {
    changeAnimation("start", true);
    if (containsAnimation("loop")) {
      appendAnimation("loop");
    } else if (containsAnimation("start_loop")) {
      appendAnimation("start_loop");
    }
  } else if (containsAnimation("start_loop")) {
    changeAnimation("start_loop", true);
  } else {
    changeAnimation("animation", true, bind([this] { finish(); }));
  }
  using_ = true;
}

void EmotionSkeletonModel::finish(bool cache) {
  SkeletonModel::finish(cache);
  removeFromParent();
  using_ = false;
}

}  // namespace vyx
