#pragma once

#include "base/Bytes.h"
#include "platform/host/audio/AudioSource.h"

namespace vyx {

/// A mono MP3 of 500 Hz at `TONE_LEVEL`, after `silentSeconds` of nothing.
Bytes toneMp3(double seconds, double silentSeconds = 0, int sampleRate = AUDIO_RATE);
/// A stereo MP3 of the same tone on the left, and nothing on the right.
Bytes leftToneMp3(double seconds);

constexpr double TONE_LEVEL = 0.5;

}  // namespace vyx
