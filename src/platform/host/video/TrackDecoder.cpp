/*
 * Reads one track of an MP4 file as decoded frames. open picks the track and prepares its decoder,
 * next takes frames and feeds packets in turn, and seek moves the file and empties the decoder, so
 * that the following next starts from the new place. Stamps count in the stream's time base and
 * become seconds only in duration and timeOf.
 */
#include "platform/host/video/TrackDecoder.h"

#include <array>
#include <cmath>

#include "base/Error.h"
#include "platform/host/Bitmap.h"

namespace vyx {

int checkDecoding(int result) {
  if (result >= 0) return result;
  std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
  FFMPEG(av_strerror)(result, text.data(), text.size());
  throw Error(text.data());
}

std::unique_ptr<TrackDecoder> TrackDecoder::open(const std::string& file, AVMediaType type) {
  FFMPEG(av_log_set_level)(AV_LOG_QUIET);
  auto decoder = std::make_unique<TrackDecoder>();
  // Protocol and container are named, so that neither the path nor the content can make it open anything else.
  AVFormatContext* format = nullptr;
  checkDecoding(
      FFMPEG(avformat_open_input)(&format, ("file:" + file).c_str(), FFMPEG(av_find_input_format)("mp4"), nullptr));
  // Owned only from here, since a failed open has already freed it.
  decoder->format_.reset(format);

  const AVCodec* codec = nullptr;
  for (unsigned i = 0; i < format->nb_streams; ++i) {
    AVStream* stream = format->streams[i];
    // The first track of this type that has a decoder wins; one without leaves codec null, and the
    // search goes on.
    if (!codec && stream->codecpar->codec_type == type) {
      codec = FFMPEG(avcodec_find_decoder)(stream->codecpar->codec_id);
      decoder->stream_ = stream;
    }
    // The demuxer then drops the packets of the other tracks instead of returning them.
    if (stream != decoder->stream_ || !codec) stream->discard = AVDISCARD_ALL;
  }
  if (!codec) return nullptr;

  decoder->codec_.reset(FFMPEG(avcodec_alloc_context3)(codec));
  checkDecoding(FFMPEG(avcodec_parameters_to_context)(decoder->codec_.get(), decoder->stream_->codecpar));
  decoder->codec_->pkt_timebase = decoder->stream_->time_base;
  // Set before opening, so that a file claiming huge pictures fails to decode instead of taking
  // the memory for them.
  decoder->codec_->max_pixels = std::int64_t{Bitmap::MAX_SIDE} * Bitmap::MAX_SIDE;
  checkDecoding(FFMPEG(avcodec_open2)(decoder->codec_.get(), codec, nullptr));
  return decoder;
}

double TrackDecoder::duration() const {
  // An unknown duration is a negative stamp and becomes 0.
  return stream_->duration > 0 ? static_cast<double>(stream_->duration) * av_q2d(stream_->time_base) : 0;
}

double TrackDecoder::timeOf(const AVFrame& frame) const {
  if (frame.best_effort_timestamp == AV_NOPTS_VALUE) return 0;
  return static_cast<double>(frame.best_effort_timestamp) * av_q2d(stream_->time_base);
}

bool TrackDecoder::next(AVFrame& frame) {
  for (;;) {
    // The decoder is asked first, because one packet may give several frames or none; EAGAIN means
    // that it needs another.
    const int result = FFMPEG(avcodec_receive_frame)(codec_.get(), &frame);
    if (result == AVERROR_EOF) return false;
    if (result != AVERROR(EAGAIN)) return checkDecoding(result) == 0;

    FFMPEG(av_packet_unref)(packet_.get());
    if (FFMPEG(av_read_frame)(format_.get(), packet_.get()) < 0) {
      // The null packet starts draining: the decoder gives out the frames it still holds, then
      // reports the end.
      checkDecoding(FFMPEG(avcodec_send_packet)(codec_.get(), nullptr));
    } else if (packet_->stream_index == stream_->index) {
      checkDecoding(FFMPEG(avcodec_send_packet)(codec_.get(), packet_.get()));
    }
  }
}

void TrackDecoder::seek(double seconds) {
  // In a time base of 1/90000, 1.5 seconds become 1500 milliseconds and then the stamp 135000.
  const std::int64_t stamp = FFMPEG(av_rescale_q)(std::llround(seconds * 1000), {1, 1000}, stream_->time_base);
  checkDecoding(FFMPEG(av_seek_frame)(format_.get(), stream_->index, stamp, AVSEEK_FLAG_BACKWARD));
  // Without this, frames from the old place would still come out, and a drained decoder would stay
  // at its end.
  FFMPEG(avcodec_flush_buffers)(codec_.get());
}

}  // namespace vyx
