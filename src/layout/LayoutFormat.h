#pragma once

#include <exception>
#include <string>

#include "base/Json.h"
#include "platform/display/element/ElementClasses.h"

/// How layout files are read, for the collector, the builder and the check alike; see docs/layouts.md.
namespace vyx::layoutformat {

constexpr std::size_t MAX_ARGUMENTS = 9;
constexpr std::string_view PARTICLE_SUFFIX = ".pex";

/// What an object with a "cls" stands for.
enum class Kind { Element, Texture, ThreeSlice, NineSlice, TextureList, Xml, Object, Data, Geometry };

Kind kindOf(const Json& object);
inline bool namesTexture(Kind kind) {
  return kind == Kind::Texture || kind == Kind::ThreeSlice || kind == Kind::NineSlice;
}
inline bool hasClass(const Json& value) {
  return value.find("cls") != nullptr;
}

inline std::string pathOfLayout(const std::string& name) {
  return "rsrc/json/" + name + ".json";
}

/// Parses a text; anything else is returned as it is.
Json parsed(const Json& data);
/// Throws for a file without a root element.
const Json& rootOf(const Json& file);

/// The custom class if that exists, else "cls". Null when neither does.
const ElementClass* classOf(const Json& element);
inline bool isForEditor(const Json& element) {
  return element["customParams"]["forEditor"].boolOr(false);
}
/// The name of the sub-layout, or empty.
inline std::string_view sourceOf(const Json& element) {
  return element["customParams"]["source"].textOr({});
}
/// The settings of a particle emitter, or empty.
std::string_view particleOf(const Json& element);

/// Throws the error again, as one of that layout unless the name is empty.
[[noreturn]] void failIn(std::string_view layoutName, const std::exception& error);

}  // namespace vyx::layoutformat
