/*
 * Publishes the distance and angle by name on top of the properties that GlowFilter lists, in one
 * list built on the first call.
 */
#include "platform/display/filter/DropShadowFilter.h"

namespace vyx {

const PropertyList& DropShadowFilter::classProperties() {
  static const PropertyList list(GlowFilter::classProperties(),
                                 {
                                     property<&DropShadowFilter::distance, &DropShadowFilter::setDistance>("distance"),
                                     property<&DropShadowFilter::angle, &DropShadowFilter::setAngle>("angle"),
                                 });
  return list;
}

}  // namespace vyx
