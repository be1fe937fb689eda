/*
 * Turns paths and addresses into stored names, and looks after the copies kept under them in the
 * cache folder and, on mobile platforms, in a group of archives. The constructor begins to open
 * the archives; `clear` deletes the cached files, has the archives emptied and then opens them
 * again. In between, `rebuilding_` makes `archivesFor` answer null.
 */
#include "resources/ResourceStore.h"

#include <algorithm>
#include <cctype>

#include "base/Crypto.h"
#include "base/FileHash.h"
#include "base/Logger.h"
#include "base/Path.h"
#include "platform/host/Files.h"
#include "platform/host/Folders.h"
#include "runtime/EngineCore.h"

namespace vyx {
namespace {

constexpr std::size_t MAX_SUFFIX_LENGTH = 5;

/// Short enough for an archive whatever the address holds. The suffix stays, since it decides where a file is kept.
std::string nameOfAddress(std::string_view address) {
  // The digest has 32 digits, so a stored address takes at most 7 + 32 + 1 + 5 = 45 characters.
  const std::string name = "remote/" + crypto::toHex(crypto::md5(asBytes(address)));
  // Without a dot, `rfind` gives `npos`, and adding one wraps to 0: the suffix is then the whole
  // address, which its "://" keeps from being plain. "png?v=2" is not plain either, so such names
  // end with the digest.
  const std::string_view suffix = address.substr(address.rfind('.') + 1);
  const bool isPlain = std::ranges::all_of(suffix, [](unsigned char letter) { return std::isalnum(letter) != 0; });
  return isPlain && suffix.size() <= MAX_SUFFIX_LENGTH ? name + "." + std::string(suffix) : name;
}

// A failure is traced and not thrown, so `clear` still goes on to the archives.
void removeReportingFailure(const std::string& file) {
  try {
    Files::remove(file);
  } catch (const IOError& error) {
    EngineCore::traceLog(error, "deleteCacheFile", file);
  }
}

}  // namespace

ResourceStore::ResourceStore() {
  // Elsewhere `arfs_` stays null, which is why each later use tests it first.
  if (!EngineCore::isMobilePlatform()) return;
  const std::vector<std::string> folders{"rsrc/atlas/", "rsrc/bg/",   "rsrc/book/",
                                         "rsrc/image/", "rsrc/json/", "rsrc/png/"};
  arfs_ = make<ArfsGroup>("vyx_ar_cache", folders, std::vector<std::string>{".mpg", ".mp3", ".mp4"});
  openArchives();
}

void ResourceStore::openArchives() {
  rebuilding_ = false;
  arfs_->openAsync(bind([] { Logger::trace("The archives are open."); }));
}

bool ResourceStore::isAddress(std::string_view path) {
  // The search begins at 1, so at least one character must stand before the "://".
  return path.find("://", 1) != std::string_view::npos;
}

std::optional<std::string> ResourceStore::nameOf(std::string_view path) {
  if (isAddress(path)) return nameOfAddress(path);
  std::optional<std::string> name = confinePath({}, path);
  if (!name) Logger::warn("Refused a resource path that leaves its folder: {}", path);
  return name;
}

std::string ResourceStore::cacheDirectory() {
  return Folders::cache() + "/vyx";
}

ArfsGroup* ResourceStore::archivesFor(std::string_view name) const {
  return arfs_ && !rebuilding_ && arfs_->canHandle(name) ? arfs_.get() : nullptr;
}

void ResourceStore::createCacheFile(const std::string& name, Bytes bytes, Callback<void(bool)> callback) {
  // A failed write may leave part of a file, so the copy is deleted before the callback hears
  // false.
  Files::writeAsync(cacheFile(name), std::move(bytes), bind([this, name, callback = std::move(callback)](bool written) {
                      if (!written) {
                        EngineCore::traceLog("The file cannot be written:", "createCacheFile", "onIOError", name);
                        deleteCacheFile(name);
                      }
                      callback(written);
                    }));
}

void ResourceStore::deleteCacheFile(const std::string& name) {
  if (arfs_ && arfs_->exists(name)) arfs_->unlink(name);
  removeReportingFailure(cacheFile(name));
}

void ResourceStore::clear() {
  removeReportingFailure(cacheDirectory());
  // The exchange sets the flag and tells whether a rebuild was already running; a second `clear`
  // meanwhile empties only the cache folder.
  if (arfs_ && !std::exchange(rebuilding_, true)) arfs_->clearCache(bind(&ResourceStore::openArchives));
}

void ResourceStore::validateFile(std::string_view path, ByteView data) const {
  const auto found = fileCheckMap_.find(path);
  if (found == fileCheckMap_.end()) return;
  const auto& [name, check] = *found;
  // The size is compared first, so a file of the wrong length is refused without being hashed.
  if (check.size != std::ssize(data)) throw Error("file size of " + name + " was invalid");
  if (check.hash != hashValueExt(data)) throw Error("hash value of " + name + " was invalid");
}

}  // namespace vyx
