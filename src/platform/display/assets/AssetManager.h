#pragma once

#include <map>
#include <memory>

#include "base/Bytes.h"
#include "base/Json.h"
#include "base/TaskQueue.h"
#include "base/Xml.h"
#include "platform/display/element/PropertyValue.h"

namespace vyx {

class Texture;
class TextureAtlas;

/// The assets that stay for the whole run, each under its file name without folder and extension: ".png" files are
/// textures, ".json" files objects and ".xml" or ".pex" files XML. An atlas description takes the picture that it
/// names.
class AssetManager : public Object {
public:
  static AssetManager& global();

  /// A file, or a folder with all that is in it, by its native path. Its textures have `scale` pixels to a point.
  void enqueue(const std::string& path, double scale = 1);
  /// A file that the program carries with it.
  void enqueue(const std::string& fileName, Bytes content);
  /// Loads what is queued, reporting ratios up to 1. A damaged file is logged and left out.
  void loadQueue(const ProgressCallback& onProgress = {});

  // Null when there is none. Textures include the regions of the atlases.
  Ref<Texture> getTexture(std::string_view name) const;
  Ref<TextureAtlas> getTextureAtlas(std::string_view name) const;
  std::shared_ptr<const Xml> getXml(std::string_view name) const;
  Json getObject(std::string_view name) const;

  /// In the order of their names.
  std::vector<std::string> getTextureNames(std::string_view prefix = {}) const;
  TextureList getTextures(std::string_view prefix = {}) const;

  // These replace an asset of the same name.
  void addTexture(const std::string& name, const Ref<Texture>& texture);
  void addTextureAtlas(const std::string& name, const Ref<TextureAtlas>& atlas);
  void addXml(const std::string& name, Xml xml);
  void addObject(const std::string& name, Json object);

private:
  struct Queued {
    std::string path;
    std::optional<Bytes> content;
    double scale = 1;
  };
  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;

  /// Of atlases, by the names of their pictures.
  using Descriptions = ByName<Xml>;

  void load(const Queued& file, Descriptions& descriptions);

  std::vector<Queued> queue_;
  ByName<Ref<Texture>> textures_;
  ByName<Ref<TextureAtlas>> atlases_;
  ByName<std::shared_ptr<const Xml>> xmls_;
  ByName<Json> objects_;
};

}  // namespace vyx
