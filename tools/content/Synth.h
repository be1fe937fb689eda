#pragma once

#include <vector>

#include "base/Json.h"

namespace vyx::content {

constexpr int SAMPLE_RATE = 44100;

/// One channel, from -1 to 1.
using Samples = std::vector<float>;

/// Plays a sound as lib/sound.libsonnet describes it: tracks of notes, each on one instrument.
Samples synthesize(const Json& sound);

}  // namespace vyx::content
