#pragma once

#include <string_view>

#include "base/EventDispatcher.h"
#include "platform/display/element/Property.h"

/// Stands in the public part of a class that adds properties to its base's. Its source file then lists them:
///
///     const PropertyList& Gauge::classProperties() {
///       static const PropertyList list(Sprite::classProperties(), {
///           property<&Gauge::percent, &Gauge::setPercent>("percent"),
///       });
///       return list;
///     }
#define VYX_PROPERTIES                              \
  const PropertyList& properties() const override { \
    return classProperties();                       \
  }                                                 \
  static const PropertyList& classProperties()

namespace vyx {

/// Whatever layouts create and tweens move: display objects, but also text formats, filters and list layouts.
class Element : public EventDispatcher {
public:
  static const PropertyList& classProperties();
  virtual const PropertyList& properties() const { return classProperties(); }

  const Property* findProperty(std::string_view name) const { return properties().find(name); }
  bool hasProperty(std::string_view name) const { return findProperty(name) != nullptr; }
  /// Null when there is no such property to read.
  PropertyValue getProperty(std::string_view name) const;
  /// False when there is no such property to write. Throws, naming the property, for a value that it refuses.
  bool setProperty(std::string_view name, const PropertyValue& value);
};

}  // namespace vyx
