#pragma once

#include "base/Callback.h"
#include "layout/TextureTable.h"
#include "platform/display/element/PropertyValue.h"

namespace vyx {

/// Where builds find their resources: in the table of the build under way, else in `AssetManager::global()`.
class AssetMediator {
public:
  /// The reference file, by its native path. Sub-layouts are looked for in its folder.
  static const std::string& file();
  static void setFile(std::string path);

  static const Ref<TextureTable>& textureCache();
  static void setTextureCache(Ref<TextureTable> table);
  static void clearTextureCache() { setTextureCache(nullptr); }

  /// From the assets at once, else through the resource manager.
  static void getLayoutData(const std::string& name, Callback<void(const Json&)> callback);

  // Null when there is none.
  static Ref<Texture> getTexture(std::string_view name);
  static std::shared_ptr<const Xml> getXml(std::string_view name);
  static Json getObject(std::string_view name);
  /// A sub-layout of the package, or one that was loaded for the build. Throws without a reference file.
  static Json getExternalData(std::string_view name);

  /// Of the assets alone.
  static TextureList getTextures(std::string_view prefix = {});
};

}  // namespace vyx
