/*
 * Maps a type number to an effect: 0 draws nothing, 2 wipes, 6 fades inverted, and every other
 * number, even an unknown one, fades normally.
 */
#include "engine/transitions/TransitionEffect.h"

#include "engine/transitions/FadeEffect.h"
#include "engine/transitions/WipeEffect.h"

namespace vyx {

Ref<TransitionEffect> TransitionEffect::factory(int type) {
  if (type == TYPE_NONE) return make<TransitionEffect>();
  if (type == TYPE_WIPE) return make<WipeEffect>();
  return make<FadeEffect>(type == TYPE_FADE_INVERT);
}

}  // namespace vyx
