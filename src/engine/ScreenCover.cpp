#include "engine/ScreenCover.h"

#include <array>

#include "base/Checked.h"
#include "engine/ScreenFit.h"
#include "engine/transitions/TransitionEffect.h"

namespace vyx {
namespace {

struct State {
  std::array<Ref<TransitionEffect>, TransitionEffect::MAX> effects;
  /// The effect whose cover is up or on its way.
  Ref<TransitionEffect> last;
  int reveals = 0;

  bool refuses(bool priority) const { return last && last->priority && !priority; }
};

void abandon(const Ref<TransitionEffect>& effect) {
  effect->priority = false;
  effect->finish(ScreenFit::getRoot());
}

}  // namespace

void ScreenCover::createTransitionEffects() {
  for (int type = 0; auto& effect : runLong<State>().effects) {
    effect = TransitionEffect::factory(type++);
    effect->setup();
  }
}

void ScreenCover::closeTransition(const Action& callback, int type, bool priority) {
  auto& state = runLong<State>();
  if (type == TransitionEffect::TYPE_NONE || state.refuses(priority)) return callback();

  const Ref<TransitionEffect> effect = at(state.effects, type);
  // An abandoned effect calls back, and its callback may reveal or cover in turn: this cover must not count as up yet.
  while (state.last && state.last != effect) abandon(std::exchange(state.last, nullptr));
  // It may even have taken away whoever asked for this cover, and would have lifted it.
  if (callback && !callback.isLive()) return;
  effect->priority = priority;
  if (std::exchange(state.last, effect)) return callback();
  effect->close(ScreenFit::getRoot(), callback);
}

void ScreenCover::openTransition(const Action& callback, int type, bool priority) {
  auto& state = runLong<State>();
  if (!state.last || type == TransitionEffect::TYPE_NONE || state.refuses(priority)) return callback();

  const Ref<TransitionEffect> effect = type < 0 ? state.last : at(state.effects, type);
  if (const auto previous = std::exchange(state.last, nullptr); previous != effect) abandon(previous);
  effect->priority = false;
  ++state.reveals;
  effect->open(ScreenFit::getRoot(), bindStatic([&state, callback] {
                 --state.reveals;
                 // A wipe that began meanwhile needs its own mask.
                 if (state.last != state.effects[TransitionEffect::TYPE_WIPE]) ScreenFit::restoreFitMask();
                 callback();
               }));
}

bool ScreenCover::isScreenCovered() {
  return runLong<State>().last || runLong<State>().reveals > 0;
}

}  // namespace vyx
