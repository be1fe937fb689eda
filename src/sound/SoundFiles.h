#pragma once

#include <string>

#include "base/Callback.h"
#include "platform/host/audio/AudioSource.h"

namespace vyx {

/// Opens the copy in the cache folder, else the one in the package, else a download. The source is null for a file
/// that is not MP3 and for a path that leaves its folder. Copies are taken unchecked and without a locale variant.
void openSoundStream(const std::string& path, Callback<void(const Ref<AudioSource>&)> callback);

/// Brings the file into the cache folder, from the package or from the server, and answers with its full path there;
/// with an empty one when that fails.
void cacheSoundFile(const std::string& path, Callback<void(const std::string& file)> callback);

}  // namespace vyx
