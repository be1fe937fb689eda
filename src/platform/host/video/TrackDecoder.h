#pragma once

#include <memory>
#include <string>

#include "platform/host/video/FFmpeg.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

namespace vyx {

struct FreeFFmpeg {
  void operator()(AVCodecContext* codec) const { FFMPEG(avcodec_free_context)(&codec); }
  void operator()(AVFormatContext* format) const { FFMPEG(avformat_close_input)(&format); }
  void operator()(AVFrame* frame) const { FFMPEG(av_frame_free)(&frame); }
  void operator()(AVPacket* packet) const { FFMPEG(av_packet_free)(&packet); }
  void operator()(SwrContext* resampler) const { FFMPEG(swr_free)(&resampler); }
};

using FrameHandle = std::unique_ptr<AVFrame, FreeFFmpeg>;

/// Throws for a negative result of those libraries.
int checkDecoding(int result);

/// The decoded frames of the picture or the sound of an MP4 file. Only this folder's sources include it.
class TrackDecoder {
public:
  /// Null when the file has no such track. Throws when it cannot be read.
  static std::unique_ptr<TrackDecoder> open(const std::string& file, AVMediaType type);

  /// In seconds.
  double duration() const;
  double timeOf(const AVFrame& frame) const;

  /// False at the end.
  bool next(AVFrame& frame);
  /// To the last key frame that is not later.
  void seek(double seconds);

private:
  std::unique_ptr<AVFormatContext, FreeFFmpeg> format_;
  std::unique_ptr<AVCodecContext, FreeFFmpeg> codec_;
  std::unique_ptr<AVPacket, FreeFFmpeg> packet_{FFMPEG(av_packet_alloc)()};
  const AVStream* stream_ = nullptr;
};

}  // namespace vyx
