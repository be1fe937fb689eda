#pragma once

namespace vyx {

/// Lets layouts name the models, effect players, emitters and the movie player.
void registerEffectClasses();

}  // namespace vyx
