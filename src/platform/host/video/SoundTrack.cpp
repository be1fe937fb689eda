/*
 * Decodes the movie's sound a quarter of a second ahead and hands it to the mixer through a queue.
 * start seeks and opens a silent channel, feed sets the volume and fills the queue, and stop lets
 * go of both.
 */
#include "platform/host/video/SoundTrack.h"

#include <algorithm>

#include "platform/host/audio/Mixer.h"

namespace vyx {
namespace {

constexpr std::size_t FRAMES_AHEAD = AUDIO_RATE / 4;

}  // namespace

void SoundTrack::start(double seconds) {
  stop();
  // Made even for a movie without sound, so that isStarted turns true and the caller does not
  // start it again and again.
  queue_ = make<PcmQueue>();
  ended_ = true;
  if (!decoder_) return;
  decoder_->seek(seconds);
  // A new resampler holds no samples from before the seek.
  resampler_.reset(FFMPEG(swr_alloc)());
  startTime_ = seconds;
  ended_ = false;
  channel_ = Mixer::play(queue_, {.volume = 0});
}

void SoundTrack::stop() {
  if (channel_) channel_->stop();
  channel_ = nullptr;
  queue_ = nullptr;
}

void SoundTrack::feed(double volume) {
  if (!channel_) return;
  channel_->setVolume(volume);
  while (!ended_ && queue_->size() < FRAMES_AHEAD) {
    // Stays set when decoding throws, so that damaged sound is reported once.
    ended_ = true;
    if (!decoder_->next(*frame_)) return queue_->finish();
    const std::span<const AudioFrame> samples = resample(*frame_);
    // The seek may land before the start time, and what lies before it is cut: a frame 0.01
    // seconds early loses AUDIO_RATE / 100 samples, one wholly early loses all, and a later one
    // none.
    const double early = (startTime_ - decoder_->timeOf(*frame_)) * AUDIO_RATE;
    queue_->push(
        samples.subspan(static_cast<std::size_t>(std::clamp(early, 0.0, static_cast<double>(samples.size())))));
    ended_ = false;
  }
}

std::span<const AudioFrame> SoundTrack::resample(const AVFrame& frame) {
  // Without a buffer of its own the frame gets one that fits from swr_convert_frame; the returned
  // span lasts until the next call.
  FFMPEG(av_frame_unref)(converted_.get());
  FFMPEG(av_channel_layout_default)(&converted_->ch_layout, 2);
  converted_->sample_rate = AUDIO_RATE;
  converted_->format = AV_SAMPLE_FMT_FLT;
  checkDecoding(FFMPEG(swr_convert_frame)(resampler_.get(), converted_.get(), &frame));
  return {reinterpret_cast<const AudioFrame*>(converted_->data[0]), static_cast<std::size_t>(converted_->nb_samples)};
}

}  // namespace vyx
