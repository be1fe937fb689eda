#pragma once

#include "platform/display/Image.h"
#include "scene/quest/Phase.h"

namespace vyx {

/// The phase with which every battle begins: it lays the quest's background and tells the server that the client is
/// ready for the opening messages.
class PreparationPhase : public Phase {
public:
  using Phase::Phase;

  /// "bg-background" and the id in at least three digits.
  static std::string backgroundName(std::int32_t background);

  void setupForTask(const Ref<TaskQueue>& queue) override;
  void start(const QuestSceneControl::PhaseArgs& args) override;

private:
  Ref<Image> background_;
  Ref<Texture> texture_;
};

}  // namespace vyx
