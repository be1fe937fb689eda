/*
 * Turns the resource objects of a layout into property values: textures, sliced textures, frame
 * lists, XML and plain data. Named resources must already be loaded, and a missing one throws an
 * error that gives its name. Nothing is fetched here.
 */
#include "layout/LayoutResources.h"

#include <fmt/core.h>

#include <set>

#include "base/Checked.h"
#include "layout/AssetMediator.h"
#include "platform/display/assets/AssetManager.h"
#include "platform/display/texture/Texture.h"

namespace vyx {
namespace {

using layoutformat::Kind;

PropertyValue required(PropertyValue value, std::string_view kind, std::string_view name) {
  if (value.isNull()) throw Error(fmt::format("{} \"{}\" not found", kind, name));
  return value;
}

Ref<Texture> textureNamed(std::string_view name) {
  auto texture = AssetMediator::getTexture(name);
  if (!texture) throw Error(fmt::format("texture \"{}\" not found", name));
  return texture;
}

/// The stretching middle, in fractions of the texture.
Rect middleOf(const Json::Array& ratios, Kind kind) {
  const auto ratio = [&](int index) { return at(ratios, index).number(); };
  if (kind == Kind::NineSlice) return {ratio(0), ratio(1), ratio(2), ratio(3)};
  // Three slices give start and length along one axis and, optionally, the direction, which is
  // horizontal by default. The other axis is covered in full, from 0 to 1.
  const bool horizontal = !hasIndex(ratios, 2) || ratios[2].textOr("horizontal") == "horizontal";
  return horizontal ? Rect(ratio(0), 0, ratio(1), 1) : Rect(0, ratio(0), 1, ratio(1));
}

Ref<Texture> sliced(const Json& resource, Kind kind) {
  const auto texture = textureNamed(resource["textureName"].textOr({}));
  // Fractions are scaled by the frame size: 0.25 and 0.5, horizontal, on a frame of 80 by 40 give
  // a middle at x 20 that is 40 wide and 40 high.
  const auto toPoints = Matrix::scaling(texture->frameWidth(), texture->frameHeight());
  return texture->withScale9Grid(toPoints.apply(middleOf(resource["scaleRatio"].items(), kind)));
}

TextureList frames(std::string_view prefix, const Json& owner) {
  const auto assets = AssetManager::global().getTextureNames(prefix);
  // The set drops names found in both sources and sorts the frames as text, so "walk_10" comes
  // before "walk_2"; numbers need leading zeros to play in order. It holds views, so `assets` and
  // `owner` must outlive it.
  std::set<std::string_view> names(assets.begin(), assets.end());
  for (const Json& name : owner["params"]["textureNames"].items()) {
    // The element may list frames for several prefixes; only those of this one belong here.
    if (name.text().starts_with(prefix)) names.insert(name.text());
  }
  TextureList textures;
  for (const std::string_view name : names) textures.push_back(textureNamed(name));
  return textures;
}

}  // namespace

PropertyValue resolveResource(const Json& resource, Kind kind, const Json& owner) {
  const std::string_view name = resource["name"].textOr({});
  switch (kind) {
    case Kind::Texture: return textureNamed(resource["textureName"].textOr({}));
    case Kind::ThreeSlice:
    case Kind::NineSlice: return sliced(resource, kind);
    case Kind::TextureList: return frames(resource["value"].textOr({}), owner);
    case Kind::Xml: return required(AssetMediator::getXml(name), "XML", name);
    case Kind::Object: return required(AssetMediator::getObject(name), "object", name);
    // Data and geometry hold their content themselves and are passed on without a lookup.
    case Kind::Data: return resource["data"];
    case Kind::Geometry: return resource["params"];
    // Elements are made by the builder, so one that gets here ends in the error below.
    case Kind::Element: break;
  }
  throwError("an element is no resource");
}

}  // namespace vyx
