#pragma once

#include <atomic>

#include "base/Callback.h"
#include "platform/host/audio/AudioSource.h"

namespace vyx {

/// One playing of a source, made by `Mixer::play`. The mixer holds it until it ends or is stopped.
class SoundChannel final : public RefCounted {
public:
  SoundChannel(Ref<AudioSource> source, std::int64_t startFrame, std::int32_t loops, double volume);
  /// Makes it as new; only for a channel that is in no mixer.
  void reset(Ref<AudioSource> source, std::int64_t startFrame, std::int32_t loops, double volume);

  /// 1 is full volume; what is below 0 is silent.
  double volume() const { return leftVolume_; }
  void setVolume(double volume) { setVolume(volume, volume); }
  void setVolume(double left, double right);

  /// The loudest sample of late, from 0 to 1, with the volume applied.
  double leftPeak() const { return isPlaying() ? leftPeak_.load() : 0; }
  double rightPeak() const { return isPlaying() ? rightPeak_.load() : 0; }

  bool isPlaying() const { return state_ == State::PLAYING; }
  /// A stopped channel never completes.
  void stop() { state_ = State::STOPPED; }
  /// Called on the frame loop after the last pass has ended.
  Action onComplete;

private:
  friend class Mixer;
  enum class State { PLAYING, ENDED, STOPPED };

  /// Adds the next frames to `mix`; `scratch` is as long.
  void mixInto(std::span<AudioFrame> mix, std::span<AudioFrame> scratch);
  std::size_t readLooping(std::span<AudioFrame> frames);

  Ref<AudioSource> source_;
  std::int64_t startFrame_;
  std::int32_t loopsLeft_;
  std::atomic<State> state_ = State::PLAYING;
  std::atomic<float> leftVolume_ = 0;
  std::atomic<float> rightVolume_ = 0;
  std::atomic<float> leftPeak_ = 0;
  std::atomic<float> rightPeak_ = 0;
};

}  // namespace vyx
