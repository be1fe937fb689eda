#pragma once

#include <string_view>

namespace vyx {

class BaseScene;

/// What a scene hears of a scene change, in this order.
struct SceneEvents {
  /// The screen is covered and the scene's setup is about to start.
  static constexpr std::string_view FINISHED_TRANSITION_EFFECT_OPEN = "finished_transition_open";
  /// To all that is displayed, after each change of it. The payload is a `Refresh`.
  static constexpr std::string_view REFRESHED_SCENE_CONTAINER = "refreshed_scene_container";
  static constexpr std::string_view ADDED_SCENE_TO_CONTAINER = "added_scene_to_container";
  /// The scene has been revealed.
  static constexpr std::string_view FINISHED_TRANSITION_EFFECT_CLOSE = "finished_transition_close";
  /// To the scene named in a pop, after the reveal.
  static constexpr std::string_view REMOVED_SCENE_FROM_CONTAINER = "removed_scene_from_container";

  struct Refresh {
    /// The scene that was switched to, pushed or popped; may be null.
    BaseScene* source;
    bool fromPop;
  };
};

}  // namespace vyx
