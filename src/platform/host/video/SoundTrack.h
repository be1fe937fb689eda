#pragma once

#include "platform/host/audio/PcmQueue.h"
#include "platform/host/audio/SoundChannel.h"
#include "platform/host/video/TrackDecoder.h"

namespace vyx {

/// The sound of a movie, which holds a channel of the mixer only while it plays. Only this folder's sources include it.
class SoundTrack {
public:
  /// A movie without sound is no error.
  explicit SoundTrack(const std::string& file) : decoder_(TrackDecoder::open(file, AVMEDIA_TYPE_AUDIO)) {}
  ~SoundTrack() { stop(); }

  bool isStarted() const { return static_cast<bool>(queue_); }
  void start(double seconds);
  void stop();
  /// Decodes enough to last beyond the next frame.
  void feed(double volume);

private:
  std::span<const AudioFrame> resample(const AVFrame& frame);

  std::unique_ptr<TrackDecoder> decoder_;
  FrameHandle frame_{FFMPEG(av_frame_alloc)()};
  FrameHandle converted_{FFMPEG(av_frame_alloc)()};
  std::unique_ptr<SwrContext, FreeFFmpeg> resampler_;
  Ref<PcmQueue> queue_;
  Ref<SoundChannel> channel_;
  double startTime_ = 0;
  bool ended_ = false;
};

}  // namespace vyx
