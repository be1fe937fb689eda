/*
 * Decodes an MP3 once into 16-bit samples and plays them through the mixer by way of readers. Each
 * playing gets its own reader, which holds the sound while the sound keeps a list of readers for
 * reuse. Unplugging a reader breaks that circle of references and, once its channel lets go too,
 * makes it fit for the next playing.
 */
#include "platform/host/audio/Sound.h"

#include <algorithm>
#include <array>

#include "base/Error.h"
#include "platform/host/audio/Mp3Stream.h"

namespace vyx {
namespace {

constexpr std::size_t MAX_FRAMES = std::size_t{10} * 60 * AUDIO_RATE;
constexpr float FULL_SCALE = 32767;
constexpr double MIN_RATE = 0.5;
constexpr double MAX_RATE = 2;

// Both ends clamp to the same size, so -32768 never comes out; 0.5 gives 16383. A NaN fails the
// comparison and becomes -32767.
std::int16_t toSample(float level) {
  return static_cast<std::int16_t>((level > -1 ? std::min(level, 1.0F) : -1) * FULL_SCALE);
}

}  // namespace

class Sound::Reader final : public AudioSource {
public:
  Reader(Ref<Sound> sound, double rate) { restart(std::move(sound), rate); }

  void restart(Ref<Sound> sound, double rate) {
    sound_ = std::move(sound);
    samples_ = sound_->samples_;
    channels_ = sound_->channels_;
    rate_ = rate;
    position_ = 0;
  }
  /// Free to be played again: its channel has gone, and with it the hold on the sound.
  bool isIdle() const { return !sound_ && refCount() == 1; }

  void unplug() override { sound_ = nullptr; }

  std::size_t read(std::span<AudioFrame> frames) override {
    std::size_t count = 0;
    for (; count < frames.size(); ++count, position_ += rate_) {
      // The position counts frames, and its fraction is dropped: at rate 1.5 the frames 0, 1, 3
      // and 4 are read. With one channel both sides take the same sample.
      const std::size_t index = static_cast<std::size_t>(position_) * channels_;
      if (index >= samples_.size()) break;
      frames[count] = {static_cast<float>(samples_[index]) / FULL_SCALE,
                       static_cast<float>(samples_[index + channels_ - 1]) / FULL_SCALE};
    }
    return count;
  }

  bool seek(std::int64_t frame) override {
    position_ = static_cast<double>(frame);
    return true;
  }

private:
  Ref<Sound> sound_;
  std::span<const std::int16_t> samples_;
  std::size_t channels_ = 2;
  double rate_ = 1;
  double position_ = 0;
};

Sound::Sound(ByteView mp3) {
  Mp3Stream stream(mp3);
  std::array<AudioFrame, 1024> block;
  while (const std::size_t count = stream.read(block)) {
    // Both channels are still stored at this point, so `length` counts frames correctly with
    // `channels_` at 2.
    if (length() + count > MAX_FRAMES) throwError("the sound is too long to be kept in memory");
    for (const AudioFrame& frame : std::span(block).first(count)) {
      samples_.push_back(toSample(frame.left));
      samples_.push_back(toSample(frame.right));
    }
  }
  if (samples_.empty()) throwError("the MP3 holds no sound");
  keepOneChannelIfBothAreTheSame();
  samples_.shrink_to_fit();
}

// Works in place, as each sample is read at or ahead of where it is written: {5, 5, 7, 7} becomes
// {5, 7}, and `length` stays 2.
void Sound::keepOneChannelIfBothAreTheSame() {
  for (std::size_t i = 0; i < samples_.size(); i += 2) {
    if (samples_[i] != samples_[i + 1]) return;
  }
  // The decoder gives every file two channels; a mono one, as the game's effects are, would hold each sample twice.
  for (std::size_t i = 0; i < samples_.size() / 2; ++i) samples_[i] = samples_[i * 2];
  samples_.resize(samples_.size() / 2);
  channels_ = 1;
}

Ref<SoundChannel> Sound::play(const PlayOptions& options, double rate) {
  // A NaN rate fails the comparison and plays at the lowest rate.
  const double clamped = rate > MIN_RATE ? std::min(rate, MAX_RATE) : MIN_RATE;
  Ref<Reader> reader;
  if (const auto idle = std::ranges::find_if(readers_, &Reader::isIdle); idle != readers_.end()) {
    reader = *idle;
    reader->restart(this, clamped);
  } else {
    reader = make<Reader>(this, clamped);
    // As many as can play at once, and no more.
    if (readers_.size() < Mixer::MAX_CHANNELS) readers_.push_back(reader);
  }
  Ref<SoundChannel> channel = Mixer::play(reader, options);
  // Not playing, it must not hold the sound.
  if (!channel) reader->unplug();
  return channel;
}

}  // namespace vyx
