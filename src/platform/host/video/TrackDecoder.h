#pragma once

#include <memory>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace vyx {

/// Frees an object of the decoding libraries through its own function, which takes the pointer or its address.
template <auto Free>
struct FreeWith {
  template <class T>
  void operator()(T* object) const {
    if constexpr (std::is_invocable_v<decltype(Free), T*>) {
      Free(object);
    } else {
      Free(&object);
    }
  }
};

using FrameHandle = std::unique_ptr<AVFrame, FreeWith<av_frame_free>>;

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
  std::unique_ptr<AVFormatContext, FreeWith<avformat_close_input>> format_;
  std::unique_ptr<AVCodecContext, FreeWith<avcodec_free_context>> codec_;
  std::unique_ptr<AVPacket, FreeWith<av_packet_free>> packet_{av_packet_alloc()};
  const AVStream* stream_ = nullptr;
};

}  // namespace vyx
