/*
 * Calls the registration of each layer in turn, from the display classes up to the effects; a new
 * layer needs its call here.
 */
#include "effects/LayoutClasses.h"

#include "effects/EffectClasses.h"
#include "platform/controls/ControlClasses.h"
#include "platform/display/DisplayClasses.h"
#include "sorv/display/WidgetClasses.h"
#include "sorv/text/TextClasses.h"

namespace vyx {

void registerLayoutClasses() {
  registerDisplayClasses();
  registerControlClasses();
  registerTextClasses();
  registerWidgetClasses();
  registerEffectClasses();
}

}  // namespace vyx
