/*
 * Turns decoded video frames into the RGBA pixels of one bitmap. A frame is decoded ahead, because
 * only its time tells whether the one before it is still due. advanceTo swaps that frame in and
 * converts only the last one it passes, while seek replaces it and leaves the picture alone until
 * the next advanceTo.
 */
#include "platform/host/video/PictureTrack.h"

#include <array>
#include <cstring>

#include "base/Error.h"

extern "C" {
#include <libswscale/swscale.h>
}

namespace vyx {
namespace {

/// The converter works in blocks, and writes past the end of a row that is no multiple of this many bytes.
constexpr int ROW_ALIGNMENT = 64;

}  // namespace

PictureTrack::PictureTrack(const std::string& file) : decoder_(TrackDecoder::open(file, AVMEDIA_TYPE_VIDEO)) {
  hasComing_ = decoder_ && decoder_->next(*coming_);
  if (!hasComing_) throwError("the movie has no picture");
}

PictureTrack::~PictureTrack() {
  FFMPEG(sws_freeContext)(converter_);
}

bool PictureTrack::advanceTo(double seconds) {
  bool changed = false;
  // The first frame is taken whatever its time, so that there is a picture from the start. With
  // frames at 0.00, 0.04 and 0.08, a first call for 0.05 passes two, shows the one at 0.04 and
  // keeps the third waiting.
  while (hasComing_ && (decoder_->timeOf(*coming_) <= seconds || (!picture_ && !changed))) {
    std::swap(due_, coming_);
    changed = true;
    // Stays false when decoding throws, so that no later call takes a broken frame.
    hasComing_ = false;
    hasComing_ = decoder_->next(*coming_);
  }
  if (changed) convert(*due_);
  return changed;
}

void PictureTrack::seek(double seconds) {
  hasComing_ = false;
  decoder_->seek(seconds);
  hasComing_ = decoder_->next(*coming_);
}

void PictureTrack::convert(const AVFrame& frame) {
  // The first frame fixes the size; later frames of another size are scaled to it.
  if (!picture_) picture_ = make<Bitmap>(frame.width, frame.height);
  const int width = picture_->width();
  const int height = picture_->height();
  converter_ =
      FFMPEG(sws_getCachedContext)(converter_, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                                   width, height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (!converter_) throwError("the movie's pixel format is not supported");

  const int rowBytes = width * static_cast<int>(sizeof(Pixel));
  // With pixels of four bytes, a width of 100 makes rows of 400 bytes, which are padded to 448 and
  // copied back; a width of 1280 makes 5120, a multiple of 64, and is written straight into the
  // bitmap.
  const int stride = FFALIGN(rowBytes, ROW_ALIGNMENT);
  const bool direct = stride == rowBytes;
  if (!direct) padded_.resize(static_cast<std::size_t>(stride) * height);
  const std::array<std::uint8_t*, 4> planes{direct ? reinterpret_cast<std::uint8_t*>(picture_->row(0))
                                                   : padded_.data()};
  const std::array<int, 4> strides{stride};
  checkDecoding(
      FFMPEG(sws_scale)(converter_, frame.data, frame.linesize, 0, frame.height, planes.data(), strides.data()));
  for (int y = 0; !direct && y < height; ++y)
    std::memcpy(static_cast<void*>(picture_->row(y)), &padded_[static_cast<std::size_t>(y) * stride], rowBytes);
}

}  // namespace vyx
