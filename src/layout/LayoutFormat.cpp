/*
 * Reads the parts of the layout format that several steps share: what an object stands for, where
 * the root is, which class an element gets and how an error names its layout.
 */
#include "layout/LayoutFormat.h"

#include <fmt/core.h>

#include <array>

namespace vyx::layoutformat {

// A missing or unlisted class gives `Element`, so ask `hasClass` first where a plain value is
// possible.
Kind kindOf(const Json& object) {
  static constexpr auto KINDS = std::to_array<std::pair<std::string_view, Kind>>({
      {"Texture", Kind::Texture},
      {"ThreeSlice", Kind::ThreeSlice},
      {"NineSlice", Kind::NineSlice},
      {"TextureList", Kind::TextureList},
      {"XML", Kind::Xml},
      {"Object", Kind::Object},
      {"ListData", Kind::Data},
      {"TreeData", Kind::Data},
      {"Point", Kind::Geometry},
      {"Rectangle", Kind::Geometry},
  });
  const std::string_view cls = object["cls"].textOr({});
  for (const auto& [name, kind] : KINDS) {
    if (name == cls) return kind;
  }
  return Kind::Element;
}

Json parsed(const Json& data) {
  return data.isText() ? Json::parse(data.text()) : data;
}

const Json& rootOf(const Json& file) {
  const Json& root = file["layout"];
  if (!root.isObject()) throwError("the layout has no root element");
  return root;
}

const ElementClass* classOf(const Json& element) {
  // A custom class that is not registered is no error here; the element falls back to "cls".
  const ElementClass* custom = ElementClasses::find(element["customParams"]["customComponentClass"].textOr({}));
  return custom ? custom : ElementClasses::find(element["cls"].textOr({}));
}

std::string_view particleOf(const Json& element) {
  return element["cls"].textOr({}) == "sorv.display.Particle" ? element["params"]["particleName"].textOr({}) : "";
}

void failIn(std::string_view layoutName, const std::exception& error) {
  // An `Error` keeps the place where it was first thrown; other exceptions have none and get this
  // one.
  const auto* own = dynamic_cast<const Error*>(&error);
  // Calls nest from the inside out, giving texts like: layout "a": layout "b": not found.
  const auto text = layoutName.empty() ? error.what() : fmt::format("layout \"{}\": {}", layoutName, error.what());
  throw Error(text, own ? own->place() : SourcePlace::current());
}

}  // namespace vyx::layoutformat
