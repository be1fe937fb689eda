/*
 * Encodes canvases and one channel of sound with FFmpeg into an MP4 that is built in memory. The
 * constructor opens both encoders and writes the header, addFrame converts and encodes one
 * picture, and finish drains the video, encodes the sound and writes the trailer. finish comes
 * last and once, because it ends both encoders and takes the buffer away. The picture count in
 * State gives the timestamps as well as the length of the sound.
 */
#include "tools/content/Mp4Writer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <array>
#include <utility>

#include "base/Error.h"
#include "tools/content/Owned.h"

namespace vyx::content {

namespace {

constexpr int SOUND_BITS_PER_SECOND = 80'000;

using Encoder = Owned<AVCodecContext, avcodec_free_context>;
using Frame = Owned<AVFrame, av_frame_free>;

// FFmpeg reports a failure as a negative number. Other results pass, such as the count of rows
// that sws_scale returns.
void check(int result) {
  if (result >= 0) return;
  std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
  av_strerror(result, text.data(), text.size());
  throw Error(std::string("the movie cannot be encoded: ") + text.data());
}

Encoder newEncoder(const char* name, int ticksPerSecond) {
  const AVCodec* codec = avcodec_find_encoder_by_name(name);
  if (!codec) throw Error(std::string("FFmpeg has no encoder ") + name);
  Encoder encoder(avcodec_alloc_context3(codec));
  // One tick is one picture for the video and one sample for the sound, so timestamps are plain
  // counts.
  encoder->time_base = {1, ticksPerSecond};
  // The number of threads can change an encoder's output, so it does not follow the machine.
  encoder->thread_count = 1;
  // MP4 keeps the codec's parameters in the file's header, not in the packets, which the global
  // header flag asks for.
  encoder->flags |= AV_CODEC_FLAG_BITEXACT | AV_CODEC_FLAG_GLOBAL_HEADER;
  return encoder;
}

Encoder videoEncoder(int width, int height, int framesPerSecond) {
  Encoder encoder = newEncoder("libx264", framesPerSecond);
  encoder->width = width;
  encoder->height = height;
  encoder->pix_fmt = AV_PIX_FMT_YUV420P;
  encoder->gop_size = framesPerSecond;
  // Without B-frames, packets come out in the order in which the pictures are shown.
  encoder->max_b_frames = 0;
  check(av_opt_set(encoder->priv_data, "preset", "superfast", 0));
  check(av_opt_set(encoder->priv_data, "crf", "21", 0));
  return encoder;
}

Encoder audioEncoder() {
  Encoder encoder = newEncoder("aac", SAMPLE_RATE);
  encoder->sample_rate = SAMPLE_RATE;
  encoder->sample_fmt = AV_SAMPLE_FMT_FLTP;
  encoder->bit_rate = SOUND_BITS_PER_SECOND;
  av_channel_layout_default(&encoder->ch_layout, 1);
  check(av_opt_set(encoder->priv_data, "aac_coder", "fast", 0));
  return encoder;
}

// Taking the pointer out of the file first keeps closeFile from closing the same buffer again. The
// bytes are copied into the result before the FFmpeg memory is freed.
Bytes closeBuffer(AVFormatContext& file) {
  std::uint8_t* data = nullptr;
  const int size = avio_close_dyn_buf(std::exchange(file.pb, nullptr), &data);
  const Owned<std::uint8_t, av_free> owned(data);
  return {data, data + size};
}

// When an exception ends the writer early, the buffer is still open. Freeing the context does not
// free it, so it is closed first.
void closeFile(AVFormatContext* file) {
  if (file->pb) closeBuffer(*file);
  avformat_free_context(file);
}

}  // namespace

struct Mp4Writer::State {
  struct Track {
    Encoder encoder;
    AVStream* stream = nullptr;
  };

  // The encoder is opened before its parameters are copied, because opening fills in some of them.
  // The stream belongs to the file, and its time base is only a wish that writing the header may
  // change.
  Track addTrack(Encoder encoder) const {
    check(avcodec_open2(encoder.get(), nullptr, nullptr));
    AVStream* stream = avformat_new_stream(file.get(), nullptr);
    stream->time_base = encoder->time_base;
    check(avcodec_parameters_from_context(stream->codecpar, encoder.get()));
    return {std::move(encoder), stream};
  }

  /// No frame ends the track.
  void encode(const Track& track, const AVFrame* frame) const {
    check(avcodec_send_frame(track.encoder.get(), frame));
    const Owned<AVPacket, av_packet_free> packet(av_packet_alloc());
    int result = 0;
    // A frame may yield no packet or several, so the encoder is emptied after each one. EAGAIN
    // then means that it wants another frame, and EOF that it is drained.
    while ((result = avcodec_receive_packet(track.encoder.get(), packet.get())) == 0) {
      packet->stream_index = track.stream->index;
      // The least duration is one tick of the encoder, so it is set before rescaling: a tick of
      // 1/30 second becomes 512 in a stream that counts 1/15360.
      packet->duration = std::max<std::int64_t>(packet->duration, 1);
      av_packet_rescale_ts(packet.get(), track.encoder->time_base, track.stream->time_base);
      // The muxer takes over the packet's data and leaves the packet blank for the next round.
      check(av_interleaved_write_frame(file.get(), packet.get()));
    }
    if (result != AVERROR(EAGAIN) && result != AVERROR_EOF) check(result);
  }

  // The encoder takes frames of a fixed size, of which only the last may be shorter. With a size
  // of 1024, 2500 samples make frames at 0, 1024 and 2048, the last with 452 samples.
  void encodeSound(const Samples& sound) const {
    const auto frameSize = static_cast<std::size_t>(audio.encoder->frame_size);
    for (std::size_t at = 0; at < sound.size(); at += frameSize) {
      const Frame frame(av_frame_alloc());
      frame->format = AV_SAMPLE_FMT_FLTP;
      frame->nb_samples = static_cast<int>(std::min(frameSize, sound.size() - at));
      frame->pts = static_cast<std::int64_t>(at);
      av_channel_layout_default(&frame->ch_layout, 1);
      check(av_frame_get_buffer(frame.get(), 0));
      std::copy_n(&sound[at], frame->nb_samples, reinterpret_cast<float*>(frame->data[0]));
      encode(audio, frame.get());
    }
  }

  Owned<AVFormatContext, closeFile> file;
  Track video;
  Track audio;
  Owned<SwsContext, sws_freeContext> converter;
  std::int64_t frameCount = 0;
};

Mp4Writer::Mp4Writer(int width, int height, int framesPerSecond) : state_(std::make_unique<State>()) {
  av_log_set_level(AV_LOG_ERROR);
  AVFormatContext* file = nullptr;
  check(avformat_alloc_output_context2(&file, nullptr, "mp4", nullptr));
  // From here on State owns the context, so a throw further down still frees it.
  state_->file.reset(file);
  file->flags |= AVFMT_FLAG_BITEXACT;
  // The pictures are all encoded before the sound, so the muxer has to hold their packets however
  // far the tracks are apart. Zero lifts the limit after which it would write without waiting for
  // the other track.
  file->max_interleave_delta = 0;
  state_->video = state_->addTrack(videoEncoder(width, height, framesPerSecond));
  state_->audio = state_->addTrack(audioEncoder());
  state_->converter.reset(sws_getContext(width, height, AV_PIX_FMT_RGB32, width, height, AV_PIX_FMT_YUV420P,
                                         SWS_BILINEAR, nullptr, nullptr, nullptr));

  // The muxer goes back to fill in sizes, which a growing buffer allows although it does not say so.
  check(avio_open_dyn_buf(&file->pb));
  file->pb->seekable = AVIO_SEEKABLE_NORMAL;
  check(avformat_write_header(file, nullptr));
}

Mp4Writer::~Mp4Writer() = default;

void Mp4Writer::addFrame(const Canvas& canvas) {
  const Frame frame(av_frame_alloc());
  frame->format = AV_PIX_FMT_YUV420P;
  frame->width = canvas.width();
  frame->height = canvas.height();
  frame->pts = state_->frameCount++;
  check(av_frame_get_buffer(frame.get(), 0));
  const std::array<const std::uint8_t*, 4> planes{reinterpret_cast<const std::uint8_t*>(canvas.pixels())};
  const std::array<int, 4> strides{canvas.width() * 4};
  check(sws_scale(state_->converter.get(), planes.data(), strides.data(), 0, canvas.height(), frame->data,
                  frame->linesize));
  state_->encode(state_->video, frame.get());
}

Bytes Mp4Writer::finish(Samples sound) {
  state_->encode(state_->video, nullptr);
  // The denominator is the number of pictures a second. At 30 of them, 45 pictures last 1.5
  // seconds, which would be 66150 samples at a rate of 44100.
  sound.resize(static_cast<std::size_t>(state_->frameCount * SAMPLE_RATE / state_->video.encoder->time_base.den));
  state_->encodeSound(sound);
  state_->encode(state_->audio, nullptr);
  check(av_write_trailer(state_->file.get()));
  return closeBuffer(*state_->file);
}

}  // namespace vyx::content
