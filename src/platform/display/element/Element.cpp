/*
 * Reads and writes an element's properties by name, using the list that the virtual properties()
 * returns and the accessors found there.
 */
#include "platform/display/element/Element.h"

#include <fmt/core.h>

namespace vyx {

const PropertyList& Element::classProperties() {
  static const PropertyList list;
  return list;
}

PropertyValue Element::getProperty(std::string_view name) const {
  const Property* found = findProperty(name);
  return found && found->get ? found->get(*this) : PropertyValue();
}

bool Element::setProperty(std::string_view name, const PropertyValue& value) {
  const Property* found = findProperty(name);
  if (!found || !found->set) return false;
  try {
    found->set(*this, value);
  } catch (const Error& error) {
    // The message gains the property's name, as in "Invalid value: expected a number (property
    // "alpha")", and the error's place is kept.
    throw Error(fmt::format("{} (property \"{}\")", error.what(), name), error.place());
  }
  return true;
}

}  // namespace vyx
