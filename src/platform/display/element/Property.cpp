/*
 * Builds and searches a class's property list, a copy of the base's with its own merged in, kept
 * sorted by name.
 */
#include "platform/display/element/Property.h"

#include <algorithm>

namespace vyx {

PropertyList::PropertyList(const PropertyList& base, std::initializer_list<Property> own)
    : properties_(base.properties_) {
  for (const Property& added : own) {
    const auto place = std::ranges::lower_bound(properties_, added.name, {}, &Property::name);
    if (place != properties_.end() && place->name == added.name) {
      *place = added;
    } else {
      // Inserting at the lower bound keeps the order that the binary search in find() depends on.
      properties_.insert(place, added);
    }
  }
}

const Property* PropertyList::find(std::string_view name) const {
  const auto found = std::ranges::lower_bound(properties_, name, {}, &Property::name);
  return found != properties_.end() && found->name == name ? &*found : nullptr;
}

}  // namespace vyx
