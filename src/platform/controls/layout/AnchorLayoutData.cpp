/*
 * Lists the anchor distances as named properties, on top of those of Element.
 */
#include "platform/controls/layout/AnchorLayoutData.h"

namespace vyx {

// A distance that was never set is empty, which is not the same as 0: a left of 0 pins the control
// to the edge, an empty one leaves that side free.
const PropertyList& AnchorLayoutData::classProperties() {
  static const PropertyList list(Element::classProperties(),
                                 {
                                     property<&AnchorLayoutData::top>("top"),
                                     property<&AnchorLayoutData::right>("right"),
                                     property<&AnchorLayoutData::bottom>("bottom"),
                                     property<&AnchorLayoutData::left>("left"),
                                     property<&AnchorLayoutData::horizontalCenter>("horizontalCenter"),
                                     property<&AnchorLayoutData::verticalCenter>("verticalCenter"),
                                 });
  return list;
}

}  // namespace vyx
