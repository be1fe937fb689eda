#pragma once

#include <memory>

#include "tools/content/Canvas.h"
#include "tools/content/Synth.h"

namespace vyx::content {

/// Encodes an MP4 file of H.264 pictures and AAC sound, to the same bytes each time.
class Mp4Writer {
public:
  /// Width and height are even.
  Mp4Writer(int width, int height, int framesPerSecond);
  ~Mp4Writer();

  /// The canvas has the movie's size; what is transparent turns black.
  void addFrame(const Canvas& canvas);
  /// Adds the sound, cut or filled with silence to the length of the pictures, and ends the file.
  Bytes finish(Samples sound);

private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace vyx::content
