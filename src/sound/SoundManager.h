#pragma once

#include <string>
#include <string_view>

#include "base/Json.h"
#include "base/TaskQueue.h"
#include "sound/SoundEffectConstants.h"
#include "sound/SoundHandle.h"

namespace vyx {

/// Music, voices and effects. Failures are silent. `loops` counts the passes after the first, and `startTime` is in
/// milliseconds. Volumes are capped at 1.
class SoundManager {
public:
  /// For `loops`.
  static constexpr std::int32_t ENDLESS = -1;

  /// The result is positive when the sound is there, or on its way.
  using LoadCallback = Callback<void(std::int32_t result)>;
  using PlayCallback = Callback<void(const SoundHandle&)>;

  SoundManager() = delete;

  /// Takes the effects' volume factors from the packaged asset "effect_setting", which may be null.
  static void init(const Json& effectSetting);
  /// Moves the fades on by real seconds.
  static void advanceTime(double time);
  /// Stops the music and refuses voices and effects until `resume`, which starts the music from its beginning.
  static void pause();
  static void resume();

  /// Negative `loops` play endlessly. The track that is playing is left alone.
  static void playMusic(std::string_view name, std::int32_t loops = 0, double startTime = 0);
  static void playMusicId(std::int32_t musicId, std::int32_t loops = 0, double startTime = 0);
  static void fadeInMusic(std::string_view name, double seconds, std::int32_t loops = 0, double startTime = 0);
  /// Also fades and stops a track that is started meanwhile.
  static void fadeOutMusic(double seconds);
  /// Whether any was playing.
  static bool stopMusic();
  /// Empty while none plays.
  static std::string getplayingMusicName();
  static double musicVolume();
  static void setMusicVolume(double volume);
  static bool enableMusic();
  static void setEnableMusic(bool enable);

  /// "7/1203" of "rsrc/voice/7/1203.mp3".
  static std::string getVoiceId(std::string_view path);
  static void loadVoice(const std::string& id, const std::string& path, LoadCallback callback = {});
  /// Preloaded when `quickly`, else streamed. The callback gets an empty handle for a voice that cannot be loaded, and
  /// is not called while paused or disabled, or when no channel is free.
  static void playVoice(const std::string& path, bool quickly = true, std::int32_t loops = 0, double startTime = 0,
                        PlayCallback callback = {});
  static void playVoiceQuickly(const std::string& id, const std::string& path, std::int32_t loops = 0,
                               double startTime = 0, PlayCallback callback = {});
  static void stopVoice(const SoundHandle& handle);
  // These four know nothing of the sound pool's streams.
  static void stopVoiceAll();
  static bool isPlayingVoice(const SoundHandle& handle);
  static bool isPlayingLoudVoice(const SoundHandle& handle);
  static bool hasVoicePlayingList();
  static void unloadAllVoice();
  /// Voices loaded in the run so far, for tests.
  static std::uint64_t voiceLoadCount();
  static double voiceVolume();
  static void setVoiceVolume(double volume);
  static bool enableVoice();
  static void setEnableVoice(bool enable);

  static void loadEffect(std::string_view name, LoadCallback callback = {});
  /// Sound effects loaded in the run so far, for benchmarks and tests.
  static std::uint64_t effectLoadCount();
  static void loadEffectForTask(const Ref<TaskQueue>& queue, std::string_view name, LoadCallback callback = {});
  /// The callback is called only if the effect plays.
  static void playEffect(std::string_view name, std::int32_t loops = 0, double startTime = 0,
                         PlayCallback callback = {}, double volumeRate = 1);
  /// Sound effects asked for in the run so far, played or not, for tests.
  static std::uint64_t effectPlayCount();
  static void stopEffect(const SoundHandle& handle);
  static void stopEffectAll();
  static void unloadAllEffect();
  static double effectVolume();
  static void setEffectVolume(double volume);
  static bool enableEffect();
  static void setEnableEffect(bool enable);
};

}  // namespace vyx
