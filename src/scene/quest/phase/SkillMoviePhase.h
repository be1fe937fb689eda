#pragma once

#include "scene/quest/Phase.h"

namespace vyx {

/// The cut-in movie of a performed skill, played over the battle while the scene's current phase waits. The movie's
/// end asks the server to restore the battle, which then plays the skill's performance.
class SkillMoviePhase : public Phase {
public:
  using Phase::Phase;

  /// [owner index, the owner's skill index, the results].
  void start(const QuestSceneControl::PhaseArgs& args) override;
  void finish() override;
};

}  // namespace vyx
