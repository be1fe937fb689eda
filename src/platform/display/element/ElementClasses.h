#pragma once

#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "platform/display/element/Element.h"

namespace vyx {

/// A class that layouts name.
struct ElementClass {
  std::string name;
  const PropertyList* properties;
  std::vector<PropertyKind> argumentKinds;
  /// Throws when arguments are missing or of the wrong kind; surplus ones are ignored.
  Ref<Element> (*create)(std::span<const PropertyValue> arguments);
};

/// The classes by the names that layouts use. Each layer adds its own in a `register...Classes` function; neither that
/// nor looking at them needs a window.
class ElementClasses {
public:
  /// `add<Quad, double, double, std::uint32_t>("Quad")` names the constructor's parameters. A layout may leave out
  /// those that have defaults.
  template <class T, class... Parameters>
  static void add(std::string name) {
    add({std::move(name), &T::classProperties(), {propertyKindOf<Parameters>()...}, &construct<T, Parameters...>});
  }
  /// Replaces a class of the same name.
  static void add(ElementClass elementClass);

  /// Null when there is none.
  static const ElementClass* find(std::string_view name);
  /// In the order of their names.
  static std::vector<const ElementClass*> all();

private:
  template <class T, class... Parameters>
  static Ref<Element> construct(std::span<const PropertyValue> arguments) {
    return constructFrom<T, std::tuple<Parameters...>>(arguments, std::index_sequence_for<Parameters...>());
  }

  template <class T, class Parameters, std::size_t... I>
  static Ref<Element> constructFrom(std::span<const PropertyValue> arguments, std::index_sequence<I...>) {
    if constexpr (sizeof...(I) > 0) {
      if (arguments.size() < sizeof...(I)) {
        return constructFrom<T, Parameters>(arguments, std::make_index_sequence<sizeof...(I) - 1>());
      }
    }
    if constexpr (std::constructible_from<T, std::tuple_element_t<I, Parameters>...>) {
      return make<T>(arguments[I].template as<std::tuple_element_t<I, Parameters>>()...);
    } else {
      throwError("too few constructor arguments");
    }
  }
};

}  // namespace vyx
