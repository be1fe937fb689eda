/*
 * Finds a sound file and hands it on, either opened as a stream or as a path in the cache folder.
 * Both public functions start from `getSoundFilePath`, which tries the cache, then the package,
 * then a download, and answers with an empty path on failure. The answer may come before the call
 * returns or later, so callers must be ready for both.
 */
#include "sound/SoundFiles.h"

#include "base/Logger.h"
#include "platform/host/Files.h"
#include "platform/host/audio/Mp3Stream.h"
#include "resources/RsrcManager.h"

namespace vyx {
namespace {

void getSoundFilePath(const std::string& path, const RsrcManager::FileCallback& callback) {
  RsrcManager& resources = RsrcManager::getInstance();
  const std::optional<std::string> cached = resources.getCacheFile(path);
  // Without a cache path neither the package nor the server is tried.
  if (!cached) return callback({});
  if (Files::exists(*cached)) return callback(*cached);
  const std::optional<std::string> packaged = resources.getPackageFile(path);
  if (packaged && Files::exists(*packaged)) return callback(*packaged);
  resources.download(path, callback);
}

// Turns the exception for an unplayable file into null, so that the callback is still called.
Ref<AudioSource> tryOpen(const std::string& file) {
  try {
    return make<Mp3Stream>(file);
  } catch (const Error& error) {
    Logger::trace("{} cannot be played: {}", file, error);
    return nullptr;
  }
}

void copyAsync(const std::string& from, const std::string& to, const Callback<void(const std::string&)>& callback) {
  Files::readAsync(from, bindStatic([to, callback](std::optional<Bytes>& bytes) {
                     if (!bytes) return callback({});
                     // The target path is reported only once the write has succeeded; a failed
                     // read or write gives an empty one.
                     Files::writeAsync(to, std::move(*bytes),
                                       bindStatic([to, callback](bool written) { callback(written ? to : ""); }));
                   }));
}

}  // namespace

void openSoundStream(const std::string& path, Callback<void(const Ref<AudioSource>&)> callback) {
  getSoundFilePath(path, bindStatic([callback = std::move(callback)](const std::string& file) {
                     callback(file.empty() ? nullptr : tryOpen(file));
                   }));
}

void cacheSoundFile(const std::string& path, Callback<void(const std::string&)> callback) {
  getSoundFilePath(path, bindStatic([path, callback = std::move(callback)](const std::string& file) {
                     // `value()` holds here: a path that is not empty is only found when
                     // `getCacheFile` had an answer.
                     const std::string cached =
                         file.empty() ? file : RsrcManager::getInstance().getCacheFile(path).value();
                     // True for a file that is in the cache already and also for a failure, where
                     // both are empty. Only a packaged file is left to be copied.
                     if (file == cached) return callback(file);
                     copyAsync(file, cached, callback);
                   }));
}

}  // namespace vyx
