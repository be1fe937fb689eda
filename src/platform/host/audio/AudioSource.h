#pragma once

#include <cstdint>
#include <span>

#include "base/Ref.h"

namespace vyx {

/// Frames a second, of every source and of the mix.
constexpr int AUDIO_RATE = 44100;

/// One instant of stereo sound, each side from -1 to 1.
struct AudioFrame {
  float left = 0;
  float right = 0;
};

/// What a channel plays. With a sound device, `read` and `seek` are called on the device's thread: they must not
/// throw or touch a `Ref`.
class AudioSource : public RefCounted {
public:
  /// The number of frames written; fewer than were asked for means the end.
  virtual std::size_t read(std::span<AudioFrame> frames) = 0;
  /// False when the source cannot go there.
  virtual bool seek(std::int64_t /*frame*/) { return false; }
  /// Called on the frame loop once its channel has left the mixer for good: a source that is kept to be played again
  /// lets go of what it holds.
  virtual void unplug() {}
};

}  // namespace vyx
