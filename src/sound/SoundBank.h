#pragma once

#include <string>
#include <vector>

#include "base/StringMap.h"
#include "platform/host/audio/Sound.h"
#include "sound/SoundManager.h"

namespace vyx {

/// The voices, or the effects: sounds that are loaded once under a key, into memory or on Android into the sound pool,
/// and the channels that play them. A key that has failed is not loaded again until `unloadAll`.
class SoundBank final : public Object {
public:
  struct Playing {
    std::int32_t loops = 0;
    double startTime = 0;
    /// Scales the bank's volume for as long as the sound plays.
    double subVolume = 1;
    /// Scales it until the bank's volume is set again.
    double volumeRate = 1;
    SoundManager::PlayCallback onPlay;
    /// Called when the sound turns out not to be there.
    SoundManager::PlayCallback onMissing;
  };

  explicit SoundBank(double volume) : volume_(volume) {}

  bool enabled = true;

  void preload(const std::string& key, const std::string& path, SoundManager::LoadCallback callback);
  /// Sounds that this bank has begun to load.
  std::uint64_t loadCount() const { return loads_; }
  void unloadAll();
  void play(const std::string& key, const std::string& path, Playing playing);
  /// Plays a sound that is in memory already, as `play` would; false, having done nothing, for any other.
  bool playLoaded(std::string_view key, const Playing& playing);
  /// Without preloading.
  void stream(const std::string& path, Playing playing);

  void stop(const SoundHandle& handle);
  // These know only of channels, not of the pool's streams.
  void stopAll();
  bool isPlaying(const SoundHandle& handle) const;
  bool isAnyPlaying() const { return !playingList_.empty(); }

  double volume() const { return volume_; }
  void setVolume(double volume);

private:
  struct Entry {
    Ref<SoundChannel> channel;
    double subVolume;
  };

  void loadIntoMemory(const std::string& key, const std::string& path, SoundManager::LoadCallback callback);
  void loadIntoPool(const std::string& key, const std::string& path, SoundManager::LoadCallback callback);
  void playFromPool(const std::string& key, const std::string& path, Playing playing);
  PlayOptions optionsFor(const Playing& playing) const;
  void enlist(const Ref<SoundChannel>& channel, const Playing& playing);
  void delist(const SoundChannel* channel);

  double volume_;
  /// Null while a sound loads, and after it has failed.
  StringMap<Ref<Sound>> cache_;
  /// Not positive for a failure.
  StringMap<std::int32_t> poolIds_;
  std::vector<Entry> playingList_;
  /// Given to every channel: made once, it takes off the list whatever has ended.
  Action delistEnded_ =
      bind([this] { std::erase_if(playingList_, [](const Entry& entry) { return !entry.channel->isPlaying(); }); });
  std::uint64_t loads_ = 0;
};

}  // namespace vyx
