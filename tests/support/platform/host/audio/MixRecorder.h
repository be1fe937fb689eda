#pragma once

#include <cmath>
#include <vector>

#include "platform/host/audio/Mixer.h"
#include "support/platform/host/HostTest.h"
#include "support/platform/host/audio/Tone.h"

namespace vyx {

/// Keeps what the mixer plays on the stepped clock.
class MixRecorder : public Object {
public:
  MixRecorder() {
    Mixer::setListener(
        bind([this](std::span<const AudioFrame> mix) { frames.insert(frames.end(), mix.begin(), mix.end()); }));
  }

  std::vector<AudioFrame> frames;

  /// The volume at which one tone is heard over the next three frames.
  double hear(TestHost& host) {
    frames.clear();
    host.step(3);
    double sum = 0;
    for (const AudioFrame& frame : frames) sum += frame.left * frame.left + frame.right * frame.right;
    return std::sqrt(sum / static_cast<double>(frames.size())) / TONE_LEVEL;
  }
};

}  // namespace vyx
