/*
 * Loads sounds by key and plays them, through one of two back ends chosen once per run: decoded
 * sounds in `cache_`, played on mixer channels, or ids in `poolIds_`, played by the Android sound
 * pool. `play` goes through `preload`, so the first playing of a key also loads it, while `stream`
 * bypasses both maps. Mixer channels are entered in `playingList_`, on which `stopAll`,
 * `isPlaying` and `setVolume` work. Pool streams are not in it and can be stopped only through
 * their handle.
 */
#include "sound/SoundBank.h"

#include <algorithm>

#include "base/Logger.h"
#include "resources/RsrcManager.h"
#include "runtime/EngineCore.h"
#include "sound/SoundFiles.h"
#include "sound/SoundPoolExt.h"

namespace vyx {
namespace {

// Load results share one scale with the pool's sound ids: positive is success, anything else a
// failure.
constexpr std::int32_t LOADED = 1;
constexpr std::int32_t FAILED = -1;

// Worked out on the first call and kept, so one run never mixes the two back ends.
bool isAndroidSoundPoolAvailable() {
  static const bool available = [] {
    if (!EngineCore::isAndroidPlatform()) return false;
    SoundPoolExt::instance();
    return SoundPoolExt::isUsable();
  }();
  return available;
}

Ref<Sound> tryDecode(const std::string& path, ByteView mp3) {
  try {
    return make<Sound>(mp3);
  } catch (const Error& error) {
    Logger::trace("{} cannot be played: {}", path, error);
    return nullptr;
  }
}

}  // namespace

void SoundBank::preload(const std::string& key, const std::string& path, SoundManager::LoadCallback callback) {
  // A key counts as known even while its entry is null, so this result does not prove that there
  // is a sound. `play` therefore looks at the entry itself.
  if (cache_.contains(key)) return callback(LOADED);
  if (const auto found = poolIds_.find(key); found != poolIds_.end()) return callback(found->second);
  ++loads_;
  if (isAndroidSoundPoolAvailable()) return loadIntoPool(key, path, std::move(callback));
  loadIntoMemory(key, path, std::move(callback));
}

void SoundBank::loadIntoMemory(const std::string& key, const std::string& path, SoundManager::LoadCallback callback) {
  RsrcManager& resources = RsrcManager::getInstance();
  // Entered before the load begins, so that a second request for the key does not start another
  // one. If the load fails, the null entry stays and prevents new attempts until `unloadAll`.
  cache_[key] = nullptr;
  if (!resources.getCacheFile(path)) return callback(FAILED);
  resources.loadByteArray(path, bind([this, key, path, callback = std::move(callback)](const Bytes& mp3) {
                            const Ref<Sound> sound = tryDecode(path, mp3);
                            cache_[key] = sound;
                            callback(sound ? LOADED : FAILED);
                          }));
}

void SoundBank::loadIntoPool(const std::string& key, const std::string& path, SoundManager::LoadCallback callback) {
  const SoundPoolExt::Completion finish = bind([this, key, callback = std::move(callback)](std::int32_t result) {
    poolIds_[key] = result;
    callback(result);
  });
  cacheSoundFile(path, bind([finish](const std::string& file) {
                   const std::int32_t result = file.empty() ? FAILED : SoundPoolExt::instance().load(file, finish);
                   // A result that is not positive is recorded here at once; after a positive one,
                   // `finish` is left to the pool.
                   if (result <= 0) finish(result);
                 }));
}

void SoundBank::unloadAll() {
  for (const auto& [key, soundId] : std::exchange(poolIds_, {})) SoundPoolExt::instance().unload(soundId);
  cache_.clear();
}

// In memory mode a key whose sound is still loading is answered with `onMissing`, as a failed one
// is; the request is not queued.
void SoundBank::play(const std::string& key, const std::string& path, Playing playing) {
  if (isAndroidSoundPoolAvailable()) return playFromPool(key, path, std::move(playing));
  preload(key, path, bind([this, key, playing = std::move(playing)] {
            const Ref<Sound> sound = cache_[key];
            if (!sound) return playing.onMissing({});
            enlist(sound->play(optionsFor(playing)), playing);
          }));
}

// Looks the key up without making a string of it, and never calls `onMissing`. With the sound pool
// it declines, and the caller goes on to `play`.
bool SoundBank::playLoaded(std::string_view key, const Playing& playing) {
  if (isAndroidSoundPoolAvailable()) return false;
  const auto found = cache_.find(key);
  if (found == cache_.end() || !found->second) return false;
  enlist(found->second->play(optionsFor(playing)), playing);
  return true;
}

void SoundBank::playFromPool(const std::string& key, const std::string& path, Playing playing) {
  // Only the request that finds out is told of a failure.
  if (poolIds_.contains(key)) playing.onMissing = nullptr;
  // Taken before `playing` is moved into the callback. The volume is thus the one at the time of
  // the request, even if the load takes a while.
  const PlayOptions options = optionsFor(playing);
  preload(key, path, bind([options, playing = std::move(playing)](std::int32_t soundId) {
            if (soundId <= 0) return playing.onMissing({});
            playing.onPlay(
                {.streamId = SoundPoolExt::instance().play(soundId, options.volume, options.volume, options.loops)});
          }));
}

void SoundBank::stream(const std::string& path, Playing playing) {
  openSoundStream(path, bind([this, playing = std::move(playing)](const Ref<AudioSource>& source) {
                    if (!source) return playing.onMissing({});
                    enlist(Mixer::play(source, optionsFor(playing)), playing);
                  }));
}

// A bank volume of 0.7, a `subVolume` of 0.5 and a `volumeRate` of 0.8 give 0.28. A negative loop
// count becomes 0 here, whereas the music slot takes it as practically endless.
PlayOptions SoundBank::optionsFor(const Playing& playing) const {
  return {playing.startTime, std::max(playing.loops, 0), volume_ * playing.subVolume * playing.volumeRate};
}

// Without a channel neither callback is called. `onPlay` comes last, so that it already finds the
// channel on the list.
void SoundBank::enlist(const Ref<SoundChannel>& channel, const Playing& playing) {
  if (!channel) return;
  channel->onComplete = delistEnded_;
  playingList_.push_back({channel, playing.subVolume});
  playing.onPlay({.channel = channel});
}

void SoundBank::delist(const SoundChannel* channel) {
  std::erase_if(playingList_, [channel](const Entry& entry) { return entry.channel == channel; });
}

void SoundBank::stop(const SoundHandle& handle) {
  if (handle.streamId != 0) SoundPoolExt::instance().stop(handle.streamId);
  if (!handle.channel) return;
  handle.channel->stop();
  delist(handle.channel.get());
}

// The list is emptied before the channels are stopped, so a completion handler that runs meanwhile
// cannot change what is being walked.
void SoundBank::stopAll() {
  for (const Entry& entry : std::exchange(playingList_, {})) entry.channel->stop();
}

bool SoundBank::isPlaying(const SoundHandle& handle) const {
  // Entries never hold a null channel, so an empty handle or one of a pool stream gives false.
  return std::ranges::any_of(playingList_, [&](const Entry& entry) { return entry.channel == handle.channel; });
}

void SoundBank::setVolume(double volume) {
  volume_ = std::min(volume, 1.0);
  // `volumeRate` is not stored in the entry and drops out here: a sound with a `subVolume` of 0.5
  // goes to 0.5 when the bank is set to 1, whatever its rate was.
  for (const Entry& entry : playingList_) entry.channel->setVolume(volume_ * std::min(entry.subVolume, 1.0));
}

}  // namespace vyx
