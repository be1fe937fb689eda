#include "tools/content/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

#include "base/Error.h"
#include "tools/content/Score.h"

namespace vyx::content {

namespace {

constexpr double TURN = 2 * std::numbers::pi;
constexpr double LONGEST_SECONDS = 600;
constexpr double HIGHEST_HERTZ = 12000;
constexpr double ROOM_SECONDS = 1.6;
constexpr float SILENCE = 0.002F;
/// Pitch and loudness move in steps of this many samples.
constexpr std::size_t STEP = 32;

std::size_t samplesIn(double seconds) {
  if (!(seconds >= 0 && seconds <= LONGEST_SECONDS)) throw Error("a sound lasts between 0 and 600 seconds");
  return static_cast<std::size_t>(seconds * SAMPLE_RATE);
}

/// One note as it is played. Times are in seconds.
struct Voice {
  double start, held, hertz, gain;
  double attack, release;
  /// In semitones over the length of the note, and in semitones either way.
  double slide, vibrato;

  double length() const { return held + release; }

  double loudness(double time, double decay) const {
    const double fade = std::clamp((length() - time) / release, 0.0, 1.0);
    return gain * std::min(time / attack, 1.0) * fade * fade * std::exp(-decay * time);
  }

  /// In radians a sample.
  double pace(double time, double ratio) const {
    constexpr double VIBRATO_HERTZ = 5.2;
    const double semitones = slide * std::min(time / held, 1.0) + vibrato * std::sin(TURN * VIBRATO_HERTZ * time);
    return TURN * hertz * ratio * std::exp2(semitones / 12) / SAMPLE_RATE;
  }
};

/// Adds one partial of a voice. `fill(pace)` gives its next `STEP` samples at full loudness.
template <class Fill>
void addPartial(Samples& out, const Voice& voice, double ratio, double decay, Fill fill) {
  const std::size_t first = samplesIn(voice.start);
  const std::size_t count = samplesIn(voice.length());
  out.resize(std::max(out.size(), first + count + STEP));
  double loudness = 0;
  for (std::size_t done = 0; done < count; done += STEP) {
    const double time = static_cast<double>(done + STEP) / SAMPLE_RATE;
    const double slope = (voice.loudness(time, decay) - loudness) / STEP;
    const std::array<double, STEP> wave = fill(voice.pace(time, ratio));
    for (std::size_t i = 0; i < STEP; ++i) out[first + done + i] += static_cast<float>(wave[i] * (loudness += slope));
  }
}

/// A sine is a point that turns on a circle, which spares a call of sin() for each sample.
auto sine() {
  return [x = 1.0, y = 0.0](double pace) mutable {
    const double cos = std::cos(pace);
    const double sin = std::sin(pace);
    std::array<double, STEP> wave;
    for (double& sample : wave) {
      sample = x * sin + y * cos;
      x = x * cos - y * sin;
      y = sample;
    }
    return wave;
  };
}

/// Noise in a wide band around the pitch.
auto noise() {
  return [random = std::minstd_rand(), low = 0.0, band = 0.0](double pace) mutable {
    const double cutoff = std::min(pace, 1.0);
    const double level = 0.6 / std::sqrt(cutoff);
    std::array<double, STEP> wave;
    for (double& sample : wave) {
      const double white = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
      low += cutoff * band;
      band += cutoff * (white - low - 0.8 * band);
      sample = band * level;
    }
    return wave;
  };
}

void addNote(Samples& out, const Voice& voice, const Json& instrument) {
  for (const Json& partial : instrument["partials"].items()) {
    const double ratio = partial.items().at(0).number();
    const double decay = partial.items().at(2).number();
    Voice scaled = voice;
    scaled.gain *= partial.items().at(1).number();
    if (instrument["noise"].boolOr(false))
      addPartial(out, scaled, ratio, decay, noise());
    else if (voice.hertz * ratio < HIGHEST_HERTZ)
      addPartial(out, scaled, ratio, decay, sine());
  }
}

/// Returns the track's length in seconds.
double addTrack(Samples& out, const Json& track, double beat) {
  constexpr double SHORTEST_RAMP = 0.002;
  const Json& instrument = track["instrument"];
  const Score score = Score::parse(track["notes"].text());
  const double transposition = std::exp2(track["transpose"].numberOr(0) / 12);
  for (const Score::Note& note : score.notes) {
    const Voice voice{.start = note.start * beat,
                      .held = note.length * beat,
                      .hertz = note.hertz * transposition,
                      .gain = track["volume"].numberOr(1),
                      .attack = std::max(instrument["attack"].numberOr(0), SHORTEST_RAMP),
                      .release = std::max(instrument["release"].numberOr(0), SHORTEST_RAMP),
                      .slide = instrument["slide"].numberOr(0),
                      .vibrato = instrument["vibrato"].numberOr(0)};
    addNote(out, voice, instrument);
  }
  return score.length * beat;
}

/// Echoes of a room: damped loops whose lengths share no factor.
void addRoom(Samples& samples, float share) {
  constexpr std::array<std::size_t, 6> LOOPS{1423, 1777, 2111, 2539, 2927, 3413};
  constexpr float FEEDBACK = 0.76F;
  constexpr float DAMPING = 0.4F;
  samples.resize(samples.size() + samplesIn(ROOM_SECONDS));
  const Samples dry = samples;
  for (const std::size_t length : LOOPS) {
    Samples loop(length);
    // The offset is far below hearing and keeps the dying echo out of the slow denormal numbers.
    constexpr float FLOOR = 1e-12F;
    float damped = 0;
    for (std::size_t i = 0, at = 0; i < dry.size(); ++i, at = at + 1 == length ? 0 : at + 1) {
      damped = loop[at] * (1 - DAMPING) + damped * DAMPING;
      loop[at] = dry[i] + damped * FEEDBACK + FLOOR;
      samples[i] += damped * share / 3;
    }
  }
}

/// What rings on past the end sounds over the beginning, as it will when the piece starts again.
void wrapAround(Samples& samples, std::size_t length) {
  for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

void normalize(Samples& samples, float level) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  if (peak == 0) throw Error("the sound has no note that can be heard");
  for (float& sample : samples) sample *= level / peak;
}

}  // namespace

Samples synthesize(const Json& sound) {
  const double beat = 60 / sound["tempo"].number();
  const bool loops = sound["loop"].boolOr(false);
  Samples samples;
  double seconds = 0;
  for (const Json& track : sound["tracks"].items()) {
    const double length = addTrack(samples, track, beat);
    if (loops && seconds > 0 && std::abs(length - seconds) > beat / 100)
      throw Error("the tracks of a loop differ in length");
    seconds = length;
  }
  if (const double room = sound["room"].numberOr(0); room > 0) addRoom(samples, static_cast<float>(room));
  if (loops) wrapAround(samples, std::max<std::size_t>(samplesIn(seconds), 1));
  normalize(samples, static_cast<float>(sound["level"].number()));
  while (!loops && !samples.empty() && std::abs(samples.back()) < SILENCE) samples.pop_back();
  return samples;
}

}  // namespace vyx::content
