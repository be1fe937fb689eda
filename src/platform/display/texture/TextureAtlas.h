#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Xml.h"
#include "platform/display/texture/Texture.h"

namespace vyx {

/// Named regions of one texture. Disposing the atlas disposes that texture.
class TextureAtlas : public Object {
public:
  explicit TextureAtlas(const Ref<Texture>& texture) : texture_(texture) {}
  /// Each child of the description has a name, x, y, width and height, and may have frameX, frameY, frameWidth,
  /// frameHeight and rotated: all in pixels of the texture.
  TextureAtlas(const Ref<Texture>& texture, const Xml& description);
  /// Makes the texture too, at the description's "scale".
  static Ref<TextureAtlas> fromBitmap(const Bitmap& bitmap, const Xml& description);
  /// The pixels to a point that a description asks for; 1 unless it says otherwise.
  static double scaleOf(const Xml& description);

  const Ref<Texture>& texture() const { return texture_; }
  /// Null when there is none.
  Ref<Texture> getTexture(std::string_view name) const;
  /// In the order of their names.
  std::vector<Ref<Texture>> getTextures(std::string_view prefix = {}) const;
  std::vector<std::string> getNames(std::string_view prefix = {}) const;
  /// In points of the atlas's texture.
  std::optional<Rect> getRegion(std::string_view name) const;

  void addRegion(const std::string& name, const Rect& region, std::optional<Rect> frame = {}, bool rotated = false);
  void removeRegion(const std::string& name) { regions_.erase(name); }

protected:
  void onDispose() override { texture_->dispose(); }

private:
  struct Region {
    Rect area;
    Ref<Texture> texture;
  };

  Ref<Texture> texture_;
  std::map<std::string, Region, std::less<>> regions_;
};

}  // namespace vyx
