/*
 * Cuts one texture into named regions and finds them again by name or by prefix. The constructor
 * reads regions from a description, and each one goes through addRegion, which makes a texture for
 * the region and stores both under the name. Lookups read only that map, so they create no
 * textures.
 */
#include "platform/display/texture/TextureAtlas.h"

#include "base/StringMap.h"

namespace vyx {

TextureAtlas::TextureAtlas(const Ref<Texture>& texture, const Xml& description) : texture_(texture) {
  for (const Xml& entry : description.children) {
    // The description counts pixels and regions are kept in points: at scale 2, a width of 64
    // becomes 32.
    const auto points = [&](std::string_view key) { return entry.number(key) / texture->scale(); };
    const Rect frame(points("frameX"), points("frameY"), points("frameWidth"), points("frameHeight"));
    addRegion(std::string(entry.attribute("name")), {points("x"), points("y"), points("width"), points("height")},
              frame.isEmpty() ? std::nullopt : std::optional(frame), entry.attribute("rotated") == "true");
  }
}

Ref<TextureAtlas> TextureAtlas::fromBitmap(const Bitmap& bitmap, const Xml& description) {
  return make<TextureAtlas>(Texture::fromBitmap(bitmap, scaleOf(description)), description);
}

double TextureAtlas::scaleOf(const Xml& description) {
  const double scale = description.number("scale", 1);
  // Zero, a negative number and NaN all fail this test and give 1, so the constructor never
  // divides by them.
  return scale > 0 ? scale : 1;
}

Ref<Texture> TextureAtlas::getTexture(std::string_view name) const {
  const auto found = regions_.find(name);
  return found != regions_.end() ? found->second.texture : nullptr;
}

std::vector<Ref<Texture>> TextureAtlas::getTextures(std::string_view prefix) const {
  std::vector<Ref<Texture>> textures;
  // The names come from the map itself, so each lookup finds its texture.
  for (const std::string& name : getNames(prefix)) textures.push_back(getTexture(name));
  return textures;
}

std::vector<std::string> TextureAtlas::getNames(std::string_view prefix) const {
  return keysWithPrefix(regions_, prefix);
}

std::optional<Rect> TextureAtlas::getRegion(std::string_view name) const {
  const auto found = regions_.find(name);
  return found != regions_.end() ? std::optional(found->second.area) : std::nullopt;
}

void TextureAtlas::addRegion(const std::string& name, const Rect& region, std::optional<Rect> frame, bool rotated) {
  Ref<Texture> texture = Texture::fromTexture(texture_, region, frame, rotated);
  texture->setName(name);
  // A name used twice keeps only the later region.
  regions_[name] = {region, std::move(texture)};
}

}  // namespace vyx
