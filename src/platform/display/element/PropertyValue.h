#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/Geometry.h"
#include "base/Json.h"
#include "base/Number.h"
#include "base/Object.h"

namespace vyx {

class Texture;
struct Xml;

using TextureList = std::vector<Ref<Texture>>;

enum class PropertyKind { Number, Bool, Color, Text, Texture, TextureList, Rect, Point, Object, Xml, Json };

/// An enum travels as text: declare `std::span<const std::string_view> enumNames(TheEnum)` next to it.
template <class T>
concept NamedEnum = requires(T value) { enumNames(value); };

/// What a property or a constructor argument holds on its way between a layout or a tween and an element.
class PropertyValue {
public:
  PropertyValue() = default;
  PropertyValue(std::nullptr_t) {}
  template <class T>
    requires std::is_arithmetic_v<T>
  PropertyValue(T value) : value_(Json(value)) {}
  PropertyValue(const char* text) : value_(Json(text)) {}
  PropertyValue(std::string_view text) : value_(Json(text)) {}
  PropertyValue(std::string text) : value_(Json(std::move(text))) {}
  PropertyValue(Json json) : value_(std::move(json)) {}
  PropertyValue(Point point) : value_(point) {}
  PropertyValue(Rect rect) : value_(rect) {}
  PropertyValue(TextureList textures) : value_(std::move(textures)) {}
  PropertyValue(std::shared_ptr<const Xml> xml) : value_(std::move(xml)) {}
  template <class T>
  PropertyValue(const Ref<T>& object) : value_(Ref<Object>(object)) {}
  template <NamedEnum T>
  PropertyValue(T value) : PropertyValue(enumNames(value)[static_cast<std::size_t>(value)]) {}
  template <class T>
  PropertyValue(const std::optional<T>& value) : PropertyValue(value ? PropertyValue(*value) : PropertyValue()) {}

  bool isNull() const;

  /// The value as a `T`; throws when it is of another kind. Null gives the empty text, object, list or optional, and a
  /// JSON object with the right members gives a point or a rectangle.
  template <class T>
  T as() const {
    return convert(std::type_identity<T>());
  }

private:
  template <class T>
  using To = std::type_identity<T>;

  double convert(To<double>) const;
  bool convert(To<bool>) const;
  std::string convert(To<std::string>) const;
  /// Valid while this value is.
  std::string_view convert(To<std::string_view>) const;
  Json convert(To<Json>) const;
  Point convert(To<Point>) const;
  Rect convert(To<Rect>) const;
  TextureList convert(To<TextureList>) const;
  std::shared_ptr<const Xml> convert(To<std::shared_ptr<const Xml>>) const;

  template <std::integral T>
  T convert(To<T>) const {
    return static_cast<T>(toInt32(as<double>()));
  }
  template <NamedEnum T>
  T convert(To<T>) const {
    return static_cast<T>(indexIn(enumNames(T())));
  }
  template <class T>
  std::optional<T> convert(To<std::optional<T>>) const {
    return isNull() ? std::nullopt : std::optional<T>(as<T>());
  }
  template <class T>
  Ref<T> convert(To<Ref<T>>) const {
    if (isNull()) return nullptr;
    auto* typed = dynamic_cast<T*>(object());
    if (!typed) reject("an object of the right class");
    return typed;
  }

  Object* object() const;
  std::size_t indexIn(std::span<const std::string_view> names) const;
  [[noreturn]] static void reject(std::string_view expected);

  std::variant<Json, Point, Rect, Ref<Object>, TextureList, std::shared_ptr<const Xml>> value_;
};

/// The kind of a C++ type. A `std::uint32_t` is a colour.
template <class T>
constexpr PropertyKind propertyKindOf() {
  if constexpr (std::same_as<T, bool>)
    return PropertyKind::Bool;
  else if constexpr (std::same_as<T, std::uint32_t>)
    return PropertyKind::Color;
  else if constexpr (std::is_arithmetic_v<T>)
    return PropertyKind::Number;
  else if constexpr (std::same_as<T, Json>)
    return PropertyKind::Json;
  else if constexpr (NamedEnum<T> || std::convertible_to<T, std::string_view>)
    return PropertyKind::Text;
  else if constexpr (std::same_as<T, Ref<Texture>>)
    return PropertyKind::Texture;
  else if constexpr (std::same_as<T, TextureList>)
    return PropertyKind::TextureList;
  else if constexpr (std::same_as<T, Rect>)
    return PropertyKind::Rect;
  else if constexpr (std::same_as<T, Point>)
    return PropertyKind::Point;
  else if constexpr (std::same_as<T, std::shared_ptr<const Xml>>)
    return PropertyKind::Xml;
  else if constexpr (requires(T value) { value.has_value(); })
    return propertyKindOf<typename T::value_type>();
  else
    return PropertyKind::Object;
}

}  // namespace vyx
