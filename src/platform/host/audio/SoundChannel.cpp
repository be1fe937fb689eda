/*
 * Plays one source into a mix: it reads a block, starts the source over while loops are left,
 * applies the volume and notes the peaks. The state and volumes are atomic, so they can be changed
 * while a block is being mixed.
 */
#include "platform/host/audio/SoundChannel.h"

#include <algorithm>
#include <cmath>

namespace vyx {
namespace {

constexpr double MAX_VOLUME = 16;

// Zero, negative and NaN volumes all give silence.
float toGain(double volume) {
  return volume > 0 ? static_cast<float>(std::min(volume, MAX_VOLUME)) : 0;
}

}  // namespace

SoundChannel::SoundChannel(Ref<AudioSource> source, std::int64_t startFrame, std::int32_t loops, double volume) {
  reset(std::move(source), startFrame, loops, volume);
}

void SoundChannel::reset(Ref<AudioSource> source, std::int64_t startFrame, std::int32_t loops, double volume) {
  source_ = std::move(source);
  startFrame_ = startFrame;
  loopsLeft_ = loops;
  state_ = State::PLAYING;
  leftPeak_ = rightPeak_ = 0;
  onComplete = nullptr;
  setVolume(volume);
  // A source that cannot reach its start frame leaves the channel ended before it has played
  // anything.
  if (startFrame > 0 && !source_->seek(startFrame)) state_ = State::ENDED;
}

void SoundChannel::setVolume(double left, double right) {
  leftVolume_ = toGain(left);
  rightVolume_ = toGain(right);
}

void SoundChannel::mixInto(std::span<AudioFrame> mix, std::span<AudioFrame> scratch) {
  if (!isPlaying()) return;
  const std::size_t count = readLooping(scratch);
  // Read once, so that one gain holds for the whole block.
  const AudioFrame gain{leftVolume_, rightVolume_};
  AudioFrame peak;
  for (std::size_t i = 0; i < count; ++i) {
    const AudioFrame frame{scratch[i].left * gain.left, scratch[i].right * gain.right};
    mix[i] = {mix[i].left + frame.left, mix[i].right + frame.right};
    peak = {std::max(peak.left, std::abs(frame.left)), std::max(peak.right, std::abs(frame.right))};
  }
  leftPeak_ = std::min(peak.left, 1.0F);
  rightPeak_ = std::min(peak.right, 1.0F);

  // A stop that came meanwhile wins.
  State playing = State::PLAYING;
  // Only a short block ends the channel. A source that stops exactly at a block's end is found out
  // by the next, empty one.
  if (count < scratch.size()) state_.compare_exchange_strong(playing, State::ENDED);
}

std::size_t SoundChannel::readLooping(std::span<AudioFrame> frames) {
  std::size_t filled = source_->read(frames);
  // `loops` counts the repeats, so 2 gives three passes. With a 300-frame pass, 5 loops and 1024
  // frames to fill, three repeats are begun and 2 are left.
  while (filled < frames.size() && loopsLeft_ > 0 && source_->seek(startFrame_)) {
    --loopsLeft_;
    const std::size_t count = source_->read(frames.subspan(filled));
    // An empty pass would otherwise use up every remaining loop for nothing.
    if (count == 0) break;
    filled += count;
  }
  return filled;
}

}  // namespace vyx
