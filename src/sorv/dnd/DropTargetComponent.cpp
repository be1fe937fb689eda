/*
 * Adds the capacity to the inherited properties, so that layouts can set it by name.
 */
#include "sorv/dnd/DropTargetComponent.h"

namespace vyx {

const PropertyList& DropTargetComponent::classProperties() {
  static const PropertyList list(DragDropComponent::classProperties(),
                                 {property<&DropTargetComponent::capacity_>("capacity")});
  return list;
}

}  // namespace vyx
