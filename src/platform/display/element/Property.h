#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/display/element/PropertyValue.h"

namespace vyx {

class Element;

/// One named property of a class. Find it once, then use it on any element of that class or of a subclass.
struct Property {
  std::string_view name;
  PropertyKind kind;
  /// Null for a property that can only be written.
  PropertyValue (*get)(const Element& element) = nullptr;
  /// Null for one that can only be read. Throws for a value of the wrong kind.
  void (*set)(Element& element, const PropertyValue& value) = nullptr;
  /// The quick way, for tweens: null unless the property is a plain number, colour or switch (0 or 1).
  double (*getNumber)(const Element& element) = nullptr;
  void (*setNumber)(Element& element, double value) = nullptr;
};

/// The properties of a class, its base's included. One of the same name takes the base's place.
class PropertyList {
public:
  PropertyList() = default;
  PropertyList(const PropertyList& base, std::initializer_list<Property> own);

  /// Null when there is none. The pointer lasts as long as the list.
  const Property* find(std::string_view name) const;
  /// In the order of their names.
  const std::vector<Property>& all() const { return properties_; }

private:
  std::vector<Property> properties_;
};

namespace detail {

/// The class that a getter, setter or field belongs to, and the type of its value.
template <class Accessor>
struct Access;
template <class C, class V>
struct Access<V C::*> {
  using Class = C;
  using Value = std::remove_cvref_t<V>;
};
template <class C, class V>
struct Access<V (C::*)() const> : Access<std::remove_reference_t<V> C::*> {};
template <class C, class V>
struct Access<void (C::*)(V)> : Access<std::remove_reference_t<V> C::*> {};
template <class C, class V>
struct Access<V (*)(const C&)> : Access<std::remove_reference_t<V> C::*> {};
template <class C, class V>
struct Access<void (*)(C&, V)> : Access<std::remove_reference_t<V> C::*> {};

template <auto Getter>
void addGetter(Property& made) {
  using Class = typename Access<decltype(Getter)>::Class;
  using Value = typename Access<decltype(Getter)>::Value;
  made.kind = propertyKindOf<Value>();
  made.get = [](const Element& element) {
    return PropertyValue(std::invoke(Getter, static_cast<const Class&>(element)));
  };
  if constexpr (std::is_arithmetic_v<Value>) {
    made.getNumber = [](const Element& element) {
      return static_cast<double>(std::invoke(Getter, static_cast<const Class&>(element)));
    };
  }
}

template <auto Setter, class Value>
void assign(Element& element, Value value) {
  auto& object = static_cast<typename Access<decltype(Setter)>::Class&>(element);
  if constexpr (std::is_member_object_pointer_v<decltype(Setter)>) {
    object.*Setter = std::move(value);
  } else {
    std::invoke(Setter, object, std::move(value));
  }
}

template <auto Setter>
void addSetter(Property& made) {
  using Value = typename Access<decltype(Setter)>::Value;
  made.kind = propertyKindOf<Value>();
  made.set = [](Element& element, const PropertyValue& value) { assign<Setter>(element, value.as<Value>()); };
  if constexpr (std::same_as<Value, double>) {
    made.setNumber = &assign<Setter, double>;
  } else if constexpr (std::is_arithmetic_v<Value>) {
    made.setNumber = [](Element& element, double value) { assign<Setter>(element, PropertyValue(value).as<Value>()); };
  }
}

}  // namespace detail

/// `property<&Gauge::percent, &Gauge::setPercent>("percent")`. Either may be `nullptr` or a free function that takes
/// the object first; a field alone, `property<&Gauge::index_>("index")`, is both read and written.
template <auto Getter, auto Setter = nullptr>
Property property(std::string_view name) {
  Property made{name, PropertyKind::Json};
  if constexpr (!std::is_null_pointer_v<decltype(Getter)>) detail::addGetter<Getter>(made);
  if constexpr (!std::is_null_pointer_v<decltype(Setter)>) {
    detail::addSetter<Setter>(made);
  } else if constexpr (std::is_member_object_pointer_v<decltype(Getter)>) {
    detail::addSetter<Getter>(made);
  }
  return made;
}

}  // namespace vyx
