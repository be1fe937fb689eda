/*
 * Registers the elements of this layer under the class names that layouts write as text, so these
 * strings must stay as the layouts have them. The types after a class are those of its
 * constructor's arguments, like the `double` of `MoviePlayer`, and must change along with that
 * constructor.
 */
#include "effects/EffectClasses.h"

#include "effects/movie/MoviePlayer.h"
#include "effects/particle/Particle.h"
#include "effects/player/EffectPlayer.h"
#include "effects/skeleton/SkeletonSkitModel.h"
#include "effects/skeleton/SkeletonSkitSprite.h"
#include "platform/display/element/ElementClasses.h"

namespace vyx {

void registerEffectClasses() {
  ElementClasses::add<EffectPlayer, std::string, bool>("sorv.display.EffectPlayer");
  ElementClasses::add<MoviePlayer, double>("sorv.display.MoviePlayer");
  ElementClasses::add<Particle>("sorv.display.Particle");
  ElementClasses::add<SkeletonModel>("sorv.display.SkeletonModel");
  ElementClasses::add<SkeletonSkitModel>("sorv.display.SkeletonSkitModel");
  ElementClasses::add<SkeletonSkitSprite>("sorv.display.SkeletonSkitSprite");
}

}  // namespace vyx
