/*
 * Decodes MP3 through mpg123 into the mixer's own frame layout. Both public constructors first run
 * the private one, which fixes the output format, then open their input and read its first header;
 * `read` and `seek` report failure by their results instead of `check`, which throws.
 */
#include "platform/host/audio/Mp3Stream.h"

#include <mpg123.h>

#include <cstdio>

#include "base/Error.h"

namespace vyx {

Mp3Stream::Mp3Stream() : decoder_(mpg123_new(nullptr, nullptr), mpg123_delete) {
  if (!decoder_) throwError("the MP3 decoder could not be made");
  check(mpg123_param(decoder_.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS | MPG123_FORCE_STEREO, 0));
  check(mpg123_param(decoder_.get(), MPG123_FORCE_RATE, AUDIO_RATE, 0));
  // Clearing the accepted formats first leaves one: stereo floats at `AUDIO_RATE`, which lets
  // `read` decode straight into `AudioFrame` memory.
  check(mpg123_format_none(decoder_.get()));
  check(mpg123_format(decoder_.get(), AUDIO_RATE, MPG123_STEREO, MPG123_ENC_FLOAT_32));
}

Mp3Stream::Mp3Stream(const std::string& file) : Mp3Stream() {
  check(mpg123_open(decoder_.get(), file.c_str()));
  readFormat();
}

Mp3Stream::Mp3Stream(ByteView bytes) : Mp3Stream() {
  check(mpg123_open_feed(decoder_.get()));
  check(mpg123_feed(decoder_.get(), bytes.data(), bytes.size()));
  readFormat();
}

std::size_t Mp3Stream::read(std::span<AudioFrame> frames) {
  std::size_t filled = 0;
  // A format notice is no end, so decoding goes on; any other result stops it, with the frames
  // decoded so far still counted.
  for (int result = MPG123_OK; filled < frames.size() && (result == MPG123_OK || result == MPG123_NEW_FORMAT);) {
    std::size_t size = 0;
    result = mpg123_read(decoder_.get(), &frames[filled], frames.subspan(filled).size_bytes(), &size);
    filled += size / sizeof(AudioFrame);
  }
  return filled;
}

bool Mp3Stream::seek(std::int64_t frame) {
  return mpg123_seek(decoder_.get(), frame, SEEK_SET) >= 0;
}

void Mp3Stream::check(int result) const {
  if (result != MPG123_OK) throw Error(std::string("MP3 cannot be read: ") + mpg123_plain_strerror(result));
}

void Mp3Stream::readFormat() {
  check(mpg123_getformat(decoder_.get(), nullptr, nullptr, nullptr));
}

}  // namespace vyx
