#pragma once

/// A function of the decoding libraries: `FFMPEG(av_frame_alloc)()`. They bring more than a hundred others along, which
/// would slow every start, so they are loaded for the first movie. Throws when they are not installed.
#define FFMPEG(name) (reinterpret_cast<decltype(&::name)>(::vyx::ffmpegFunction(#name)))

namespace vyx {

void* ffmpegFunction(const char* name);

}  // namespace vyx
