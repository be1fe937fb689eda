/*
 * Carries two layouts as JSON text and parses each at the first call of its accessor; later calls
 * return the same object.
 */
#pragma once

#include <string_view>

#include "base/Json.h"

namespace vyx {

/// Two layouts that the program carries with it. Lookups by name do not see them.
struct EmbeddedLayouts {
  static constexpr std::string_view top = R"({"version": "2.0", "layout": {"cls": "Sprite", "children": [
    {"cls": "Image", "constructorParams": [{"cls": "Texture", "textureName": "pat_png"}],
     "params": {"name": "bg", "width": 640, "height": 1136, "tileGrid": {}}}]}})";

  // The pivot of 16, 16 is the middle of the 32 by 32 quad, so the endless turn (`repeatCount` 0)
  // goes round its centre. 6.28 is about one full circle in radians.
  static constexpr std::string_view loading = R"({"version": "2.0", "layout": {"cls": "Sprite", "children": [
    {"cls": "Quad", "constructorParams": [{"value": 32}, {"value": 32}, {"value": 16771491}],
     "params": {"name": "mark", "pivotX": 16, "pivotY": 16},
     "tweenData": {"time": 1, "delta": {"rotation": 6.28}, "properties": {"repeatCount": 0}}}]}})";
};

struct ParsedLayouts {
  static const Json& top() {
    static const Json layout = Json::parse(EmbeddedLayouts::top);
    return layout;
  }
  static const Json& loading() {
    static const Json layout = Json::parse(EmbeddedLayouts::loading);
    return layout;
  }
};

}  // namespace vyx
