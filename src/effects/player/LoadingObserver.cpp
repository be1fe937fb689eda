/*
 * Asks the waiting players on every tick, newest first, and calls back for those that have loaded.
 */
#include "effects/player/LoadingObserver.h"

#include "platform/display/animation/Juggler.h"

namespace vyx {

void LoadingObserver::addObservetion(Ref<EffectPlayer> player, EffectPlayerCallback callback) {
  const Ref<Observation>& observation = observations_.emplace_back(make<Observation>());
  observation->player = std::move(player);
  observation->callback = std::move(callback);
  Juggler::global().add(this);
}

void LoadingObserver::advanceTime(double /*seconds*/) {
  for (const Ref<Observation>& observation : std::vector(observations_.rbegin(), observations_.rend())) {
    // The loop walks a copy, so the erase proves that no earlier callback has cleared this entry,
    // and each callback runs once.
    if (observation->player->isLoaded() && std::erase(observations_, observation) > 0)
      observation->callback(observation->player);
  }
}

}  // namespace vyx
