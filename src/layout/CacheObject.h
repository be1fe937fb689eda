#pragma once

#include "base/Bytes.h"
#include "base/Xml.h"
#include "layout/TextureCollector.h"
#include "resources/FileVerdict.h"

namespace vyx {

class Bitmap;
class TextureAtlas;

/// One of `TextureCollector`'s cache spaces. Only finished textures and atlases count as present.
class CacheObject : public RefCounted {
public:
  /// Throws for an unknown mode.
  static Ref<CacheObject> of(int mode);
  /// Puts an empty space in its place. Loads under way end in the old one.
  static void renew(int mode);

  /// Empty for the name of a picture.
  static std::string_view atlasOf(std::string_view name);
  /// Pictures are shared by all spaces. Null when none has it.
  static Ref<Texture> findPicture(std::string_view name);
  /// A finished atlas of any space. A space that asks for an atlas that another holds takes that one in, so that no
  /// sheet lies in memory twice; clearing a space lets go of its own hold only.
  static Ref<TextureAtlas> findSharedAtlas(std::string_view name);
  /// Pictures and atlases loaded into textures in the run so far, for benchmarks and tests.
  static std::uint64_t loadCount() { return loads_; }

  Ref<Texture> addPicture(const std::string& name, const Bitmap& bitmap);
  Ref<TextureAtlas> findAtlas(std::string_view name) const { return lookUp(atlases_, name); }
  /// This space's finished atlas, or another space's, which this space then holds too. Null when none has it.
  Ref<TextureAtlas> takeAtlas(const std::string& name);
  void forget(std::string_view name);

  // Requests that overlap share one load and are served in their order.
  void loadPicture(const std::string& name, TextureCallback callback);
  /// A sheet is uploaded into its texture a band at a time over some frames. It stops when no request waits for it any
  /// more (each callback cut, or its `wanted` saying no), and then serves null to whoever is still called.
  void loadRegion(const std::string& name, TextureCallback callback, TextureCollector::Wanted wanted = {});

private:
  struct Load;
  /// Only the resource request holds a load. When that is dropped, the next request here starts anew.
  using Loads = StringMap<Weak<Load>>;

  /// Null when the request has joined a load under way.
  static Ref<Load> join(Loads& loads, const std::string& key, const std::string& name, TextureCallback callback,
                        TextureCollector::Wanted wanted = {});
  void endLoad(const std::string& atlasName, const Ref<Load>& load);
  void fillAtlas(const std::string& atlasName, const Ref<Load>& load, const Xml& description, const Bytes& picture,
                 const FileVerdict& verdict);

  StringMap<Ref<Texture>> textures_;
  StringMap<Ref<TextureAtlas>> atlases_;
  Loads pictureLoads_;
  Loads atlasLoads_;
  static inline std::uint64_t loads_ = 0;
};

}  // namespace vyx
