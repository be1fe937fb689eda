#pragma once

#include <map>

#include "platform/host/ExtensionContext.h"
#include "platform/host/audio/Sound.h"

namespace vyx {

/// The native side of Android's sound pool extension, on top of the mixer.
class SoundPool final : public ExtensionContext {
public:
  static constexpr std::string_view EXTENSION_ID = "com.brennaut.SoundPoolExt";
  static constexpr std::string_view SOUND_LOAD_COMPLETED = "SOUND_LOAD_COMPLETED";
  static constexpr std::string_view SOUND_LOAD_FAILED = "SOUND_LOAD_FAILED";

  /// Puts the pool into the registry of extensions.
  static void install();

  SoundPool();

private:
  Json init() { return {}; }
  Json load(const Json::Array& arguments);
  Json unload(const Json::Array& arguments);
  Json play(const Json::Array& arguments);
  Json stop(const Json::Array& arguments);
  Json volume(const Json::Array& arguments);
  bool decode(std::int32_t soundId, ByteView mp3);
  SoundChannel* findStream(const Json::Array& arguments) const;

  std::map<std::int32_t, Ref<Sound>> sounds_;
  std::map<std::int32_t, Ref<SoundChannel>> streams_;
  std::int32_t lastSoundId_ = 0;
  std::int32_t lastStreamId_ = 0;
};

}  // namespace vyx
