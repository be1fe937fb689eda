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
  std::size_t length() const { return samples_.size() / channels_; }
  /// The memory that its samples take.
  std::size_t bytes() const { return samples_.capacity() * sizeof(std::int16_t); }
  /// Null when every channel is taken. The channel keeps the sound.
  Ref<SoundChannel> play(const PlayOptions& options = {}, double rate = 1);

private:
  class Reader;

  void keepOneChannelIfBothAreTheSame();

  /// Readers whose channels have ended, to be played again.
  std::vector<Ref<Reader>> readers_;

  /// Left and right in turn, or one channel for both where the two are the same throughout, as a mono file's are.
  std::vector<std::int16_t> samples_;
  std::size_t channels_ = 2;
};

}  // namespace vyx
