#pragma once

#include <vector>

#include "base/Bytes.h"
#include "platform/host/audio/Mixer.h"

namespace vyx {

/// A sound that is decoded once and then played any number of times, also at the same time.
class Sound final : public RefCounted {
public:
  /// Throws for what is not MP3, or is far too long to be kept in memory.
  explicit Sound(ByteView mp3);

  /// In frames.
  std::size_t length() const { return samples_.size() / 2; }
  /// Null when every channel is taken. The channel keeps the sound.
  Ref<SoundChannel> play(const PlayOptions& options = {}, double rate = 1);

private:
  class Reader;

  /// Readers whose channels have ended, to be played again.
  std::vector<Ref<Reader>> readers_;

  /// Left and right in turn.
  std::vector<std::int16_t> samples_;
};

}  // namespace vyx
