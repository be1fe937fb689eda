#pragma once

#include <optional>
#include <string>

#include "base/StringMap.h"
#include "resources/FileCheck.h"
#include "resources/archive/ArfsGroup.h"

namespace vyx {

/// The downloaded copies of resources: cache files, and on phones the archives.
class ResourceStore final : public Object {
public:
  ResourceStore();

  /// Whether the path is a whole address, which is fetched as it stands.
  static bool isAddress(std::string_view path);
  /// The relative name under which a path or an address is stored. None, with a warning, for a path that would leave
  /// its folder. Every `name` below comes from here.
  static std::optional<std::string> nameOf(std::string_view path);
  static std::string cacheDirectory();
  static std::string cacheFile(std::string_view name) { return cacheDirectory() + "/" + std::string(name); }

  /// Null when the name is not kept in an archive, or the archives are being rebuilt.
  ArfsGroup* archivesFor(std::string_view name) const;
  void createCacheFile(const std::string& name, Bytes bytes, Callback<void(bool written)> callback);
  /// From the archives and from the cache folder.
  void deleteCacheFile(const std::string& name);
  void clear();

  void setChecks(StringMap<FileCheck> checks) { fileCheckMap_ = std::move(checks); }
  void validateFile(std::string_view path, ByteView data) const;

private:
  void openArchives();

  Ref<ArfsGroup> arfs_;
  bool rebuilding_ = false;
  StringMap<FileCheck> fileCheckMap_;
};

}  // namespace vyx
