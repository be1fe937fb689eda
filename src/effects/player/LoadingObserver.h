#pragma once

#include "effects/player/EffectPlayerManager.h"
#include "platform/display/animation/Animatable.h"

namespace vyx {

/// Hands players to their callbacks once they have loaded. It is on the clock only while it waits for any.
class LoadingObserver : public Object, public Animatable {
public:
  void addObservetion(Ref<EffectPlayer> player, EffectPlayerCallback callback);
  /// The callbacks never run.
  void clear() { observations_.clear(); }

  void advanceTime(double seconds) override;
  bool leavesJuggler() const override { return observations_.empty(); }

private:
  struct Observation : RefCounted {
    Ref<EffectPlayer> player;
    EffectPlayerCallback callback;
  };

  std::vector<Ref<Observation>> observations_;
};

}  // namespace vyx
