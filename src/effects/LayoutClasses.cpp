#include "effects/LayoutClasses.h"

#include "platform/display/DisplayClasses.h"

namespace vyx {

void registerLayoutClasses() {
  registerDisplayClasses();
}

}  // namespace vyx
