/*
 * Synthesises a sine tone as float samples and encodes it to MP3 in memory with LAME. Both public
 * functions build their samples first and then hand a left and a right side of equal length to the
 * one encoder.
 */
#include "support/platform/host/audio/Tone.h"

#include <lame/lame.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace vyx {

namespace {

std::vector<float> tone(double seconds, double silentSeconds, int sampleRate) {
  // The silence is a run of zero samples, and the sine starts at phase zero after it. Half a
  // second of silence and one second of tone at 44100 Hz give 22050 zeros and then 44100 tone
  // samples.
  std::vector<float> samples(std::lround(silentSeconds * sampleRate));
  for (long i = 0; i < std::lround(seconds * sampleRate); ++i)
    samples.push_back(
        static_cast<float>(TONE_LEVEL * std::sin(2 * std::numbers::pi * 500 * static_cast<double>(i) / sampleRate)));
  return samples;
}

/// Both sides are the same in mono.
Bytes encode(const std::vector<float>& left, const std::vector<float>& right, int sampleRate, bool stereo) {
  const std::unique_ptr<lame_global_flags, decltype(&lame_close)> encoder(lame_init(), lame_close);
  lame_set_num_channels(encoder.get(), stereo ? 2 : 1);
  if (stereo) lame_set_mode(encoder.get(), STEREO);
  lame_set_in_samplerate(encoder.get(), sampleRate);
  // At this bit rate the encoder leaves the level alone.
  lame_set_brate(encoder.get(), 320);
  lame_set_out_samplerate(encoder.get(), sampleRate);
  lame_init_params(encoder.get());

  // Four bytes a sample plus the fixed reserve exceeds LAME's documented worst case of 1.25 bytes
  // a sample plus 7200.
  Bytes mp3(left.size() * 4 + 16384);
  const int room = static_cast<int>(mp3.size());
  int size = lame_encode_buffer_ieee_float(encoder.get(), left.data(), right.data(), static_cast<int>(left.size()),
                                           mp3.data(), room);
  // Flushing appends the frames the encoder still holds, so it writes behind the first part and
  // gets only the remaining room.
  size += lame_encode_flush(encoder.get(), &mp3[size], room - size);
  mp3.resize(size);
  // The first frame tells the decoder how much padding to drop.
  lame_get_lametag_frame(encoder.get(), mp3.data(), mp3.size());
  return mp3;
}

}  // namespace

Bytes toneMp3(double seconds, double silentSeconds, int sampleRate) {
  const std::vector<float> samples = tone(seconds, silentSeconds, sampleRate);
  return encode(samples, samples, sampleRate, false);
}

Bytes leftToneMp3(double seconds) {
  const std::vector<float> left = tone(seconds, 0, AUDIO_RATE);
  // The right side is zero-filled to the length of the left, because the encoder reads
  // `left.size()` samples from both.
  return encode(left, std::vector<float>(left.size()), AUDIO_RATE, true);
}

}  // namespace vyx
