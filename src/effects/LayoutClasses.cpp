#include "effects/LayoutClasses.h"

#include "effects/EffectClasses.h"
#include "platform/display/DisplayClasses.h"

namespace vyx {

void registerLayoutClasses() {
  registerDisplayClasses();
  registerEffectClasses();
}

}  // namespace vyx
