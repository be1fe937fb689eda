#pragma once

#include "platform/host/audio/SoundChannel.h"

namespace vyx {

/// One playing of a voice or an effect: a channel of the mixer, a stream of the sound pool, or nothing.
struct SoundHandle {
  Ref<SoundChannel> channel;
  std::int32_t streamId = 0;

  explicit operator bool() const { return channel || streamId != 0; }
  bool operator==(const SoundHandle&) const = default;
};

}  // namespace vyx
