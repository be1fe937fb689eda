#pragma once

#include <optional>
#include <string>

#include "base/Bytes.h"
#include "base/Callback.h"
#include "base/Json.h"
#include "base/StringMap.h"
#include "base/Xml.h"
#include "resources/FileCheck.h"
#include "resources/FileVerdict.h"

namespace vyx {

class Bitmap;

/// The one way to read a resource, named by its relative path or by an http(s) address. It is looked for in the
/// archives (phones only), the package, the cache folder and on the server.
///
/// A request is answered once, with content, possibly before the call returns. There is no error answer: failures are
/// retried and end in a dialog, and the request is dropped if the player then chooses the title.
class RsrcManager {
public:
  /// The bytes are lent for the call.
  using BytesCallback = Callback<void(const Bytes&)>;
  using BitmapCallback = Callback<void(const Ref<Bitmap>&)>;
  using LayoutCallback = Callback<void(const Json&)>;
  using AtlasCallback = Callback<void(const Xml& description, const Ref<Bitmap>&)>;
  using AtlasFileCallback = Callback<void(const Xml& description, const Bytes& picture, const FileVerdict& verdict)>;
  using ParticleCallback = Callback<void(const Xml& settings, const std::string& textureName)>;
  using FileCallback = Callback<void(const std::string& file)>;

  static RsrcManager& getInstance();

  /// Every request gets pixels of its own.
  void loadBitmapData(const std::string& path, BitmapCallback callback);
  /// Byte files and layouts are fetched once and kept until `clearCache`.
  /// `check` sees what was fetched first. If it throws, the file counts as damaged and is fetched again.
  void loadByteArray(const std::string& path, BytesCallback callback, BytesCallback check = {});
  void loadLayoutData(const std::string& path, LayoutCallback callback);
  /// The ".xml" description at `path` and the ".png" beside it.
  void loadTextureAtlas(const std::string& path, AtlasCallback callback);
  /// The same with the picture's file undecoded, for its caller to decode a band at a time; the file is not kept. A
  /// caller that finds the file damaged refuses it through `verdict`, and is called again with a copy fetched anew.
  void loadTextureAtlasFile(const std::string& path, AtlasFileCallback callback);
  /// The settings "rsrc/particle/" + `path`, and the name under which their texture is to be loaded.
  void loadParticle(const std::string& path, ParticleCallback callback);
  /// "rsrc/dialog/" + `path` + ".png".
  static void loadDialogPicture(const std::string& path, BitmapCallback callback);
  /// For what a player needs as a file: answers with its full path, in the package or in the cache folder.
  void download(const std::string& path, FileCallback callback);

  /// Whether any request that missed the archives waits for its answer; master data does not count.
  bool isLoading() const;
  /// The same, leaving out the loads that wait for the player's answer to their download dialog.
  bool isLoadingUnasked() const;
  /// Forgets what is kept in memory. Loads in flight still answer.
  static void clearCache();
  /// Deletes everything that was downloaded.
  static void clearFileCache();

  std::string getCacheDirectory() const;
  /// The full paths of a resource, whether it exists or not. None, with a warning, for a path that leaves the folder.
  std::optional<std::string> getCacheFile(std::string_view path) const;
  std::optional<std::string> getPackageFile(std::string_view path) const;

  /// By path. Downloaded files that are not listed pass unchecked.
  void setupFileCheckMap(StringMap<FileCheck> checks);
  /// Throws when the file is listed with another size or hash.
  void validateFile(std::string_view path, ByteView data) const;

  /// The downloaded master data, else the packaged one, which may be compressed.
  void loadLocalGameSetting(BytesCallback callback);
  /// These answer with inflated bytes, after those have been stored as the local master data.
  void downloadGameSetting(std::int32_t version, BytesCallback callback);
  void downloadLocaleGameSetting(const std::string& locale, BytesCallback callback);
  void clearGameSettingCache();
  /// Inflates master data that begins with 0x78 0xDA. Throws for a damaged stream or fewer than two bytes.
  static Bytes checkAndUncompress(ByteView bytes);

  /// Cancels the shared loads that are being fetched, except for master-data downloads, and starts an empty table.
  void finishLoading();
  /// Frees the table that `finishLoading` set aside.
  void cleanup();

private:
  RsrcManager() = default;
};

}  // namespace vyx
