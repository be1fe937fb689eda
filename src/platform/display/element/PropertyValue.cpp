/*
 * Converts the one variant inside a property value to the type that a setter or constructor asks
 * for. Plain data is held as JSON, while points, rectangles, objects, texture lists and XML have
 * alternatives of their own. The conversions check the alternative and end in reject(), which
 * throws, when it does not fit.
 */
#include "platform/display/element/PropertyValue.h"

#include <algorithm>

#include "base/Error.h"

namespace vyx {

bool PropertyValue::isNull() const {
  if (const auto* json = std::get_if<Json>(&value_)) return json->isNull();
  if (const auto* xml = std::get_if<std::shared_ptr<const Xml>>(&value_)) return !*xml;
  // Points, rectangles and texture lists are never null, not even an empty list.
  return std::holds_alternative<Ref<Object>>(value_) && !object();
}

double PropertyValue::convert(To<double>) const {
  const auto* json = std::get_if<Json>(&value_);
  // Null is refused here, unlike for texts, objects and lists.
  if (!json || !json->isNumber()) reject("a number");
  return json->number();
}

bool PropertyValue::convert(To<bool>) const {
  const auto* json = std::get_if<Json>(&value_);
  // Anything but a JSON boolean goes through the number conversion, so 0.5 is true and a text
  // throws. Tweens set switches this way.
  return json && json->isBool() ? json->boolean() : as<double>() != 0;
}

std::string PropertyValue::convert(To<std::string>) const {
  const auto* json = std::get_if<Json>(&value_);
  return json && json->isNumber() ? numberText(json->number()) : std::string(as<std::string_view>());
}

std::string_view PropertyValue::convert(To<std::string_view>) const {
  if (isNull()) return {};
  const auto* json = std::get_if<Json>(&value_);
  if (!json || !json->isText()) reject("a text");
  return json->text();
}

Json PropertyValue::convert(To<Json>) const {
  const auto* json = std::get_if<Json>(&value_);
  if (!json) reject("plain data");
  return *json;
}

Point PropertyValue::convert(To<Point>) const {
  if (const auto* point = std::get_if<Point>(&value_)) return *point;
  const auto* json = std::get_if<Json>(&value_);
  if (!json || !json->isObject()) reject("a point");
  // A member that holds no number counts as 0, so {"x": 3} gives the point (3, 0).
  return {(*json)["x"].numberOr(0), (*json)["y"].numberOr(0)};
}

Rect PropertyValue::convert(To<Rect>) const {
  if (const auto* rect = std::get_if<Rect>(&value_)) return *rect;
  const auto* json = std::get_if<Json>(&value_);
  if (!json || !json->isObject()) reject("a rectangle");
  const auto member = [json](std::string_view key) { return (*json)[key].numberOr(0); };
  return {member("x"), member("y"), member("width"), member("height")};
}

TextureList PropertyValue::convert(To<TextureList>) const {
  if (const auto* textures = std::get_if<TextureList>(&value_)) return *textures;
  if (!isNull()) reject("a list of textures");
  return {};
}

std::shared_ptr<const Xml> PropertyValue::convert(To<std::shared_ptr<const Xml>>) const {
  if (const auto* xml = std::get_if<std::shared_ptr<const Xml>>(&value_)) return *xml;
  if (!isNull()) reject("XML");
  return nullptr;
}

Object* PropertyValue::object() const {
  const auto* held = std::get_if<Ref<Object>>(&value_);
  // The pointer is borrowed from the held reference. Null means either an empty reference or
  // another kind of value; isNull() tells these apart by checking the alternative first.
  return held ? held->get() : nullptr;
}

std::size_t PropertyValue::indexIn(std::span<const std::string_view> names) const {
  const auto text = as<std::string_view>();
  const auto found = std::ranges::find(names, text);
  if (found == names.end()) throw Error("Invalid value: " + std::string(text));
  // The position becomes the enum's value, so the names must stand in the order of enumerators
  // counted from 0. With "left", "center" and "right", the text "right" gives 2.
  return static_cast<std::size_t>(found - names.begin());
}

void PropertyValue::reject(std::string_view expected) {
  throw Error("Invalid value: expected " + std::string(expected));
}

}  // namespace vyx
