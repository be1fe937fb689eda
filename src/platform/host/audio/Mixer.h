#pragma once

#include "platform/host/audio/SoundChannel.h"

namespace vyx {

struct PlayOptions {
  /// Where every pass begins.
  double startMillis = 0;
  /// Passes after the first.
  std::int32_t loops = 0;
  double volume = 1;
};

/// Sums the channels into the sound device, which it opens at the first `play`. Without a device, and on the stepped
/// clock, it mixes once a frame as much as the clock has moved, so that channels end when they would have.
class Mixer {
public:
  static constexpr std::size_t MAX_CHANNELS = 32;

  /// Null when every channel is taken.
  static Ref<SoundChannel> play(Ref<AudioSource> source, const PlayOptions& options = {});
  /// Hears what is mixed by the clock.
  static void setListener(Callback<void(std::span<const AudioFrame>)> listener);

private:
  struct State;
};

}  // namespace vyx
