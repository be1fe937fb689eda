#pragma once

#include "platform/host/Bitmap.h"
#include "platform/host/video/TrackDecoder.h"

struct SwsContext;

namespace vyx {

/// The picture of a movie at any moment. Only this folder's sources include it.
class PictureTrack {
public:
  /// Throws when the file holds no picture that can be decoded.
  explicit PictureTrack(const std::string& file);
  ~PictureTrack();

  double duration() const { return decoder_->duration(); }
  /// Null until the first frame; always the same bitmap after that.
  const Ref<Bitmap>& picture() const { return picture_; }

  /// Brings the picture forward to that time. False when it stays as it was.
  bool advanceTo(double seconds);
  void seek(double seconds);

private:
  void convert(const AVFrame& frame);

  std::unique_ptr<TrackDecoder> decoder_;
  FrameHandle due_{FFMPEG(av_frame_alloc)()};
  FrameHandle coming_{FFMPEG(av_frame_alloc)()};
  bool hasComing_ = false;
  SwsContext* converter_ = nullptr;
  Ref<Bitmap> picture_;
  Bytes padded_;
};

}  // namespace vyx
