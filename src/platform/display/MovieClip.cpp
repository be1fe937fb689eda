/*
 * Keeps a fractional position in frames and derives the shown texture from it. An advance adds
 * seconds times fps, then wraps the position or parks it at the end. A clip that does not loop
 * parks at numFrames(), which makes isComplete() true and stops later advances.
 */
#include "platform/display/MovieClip.h"

#include <algorithm>
#include <cmath>

#include "base/Checked.h"

namespace vyx {

const PropertyList& MovieClip::classProperties() {
  static const PropertyList list(Image::classProperties(),
                                 {
                                     property<&MovieClip::currentFrame, &MovieClip::setCurrentFrame>("currentFrame"),
                                     property<&MovieClip::fps, &MovieClip::setFps>("fps"),
                                     property<&MovieClip::loop_>("loop"),
                                 });
  return list;
}

MovieClip::MovieClip(TextureList frames, double fps) : frames_(std::move(frames)) {
  if (frames_.empty()) throwError("a clip needs frames");
  setFps(fps);
  Image::setTexture(frames_.front());
}

void MovieClip::stop() {
  pause();
  setCurrentFrame(0);
}

int MovieClip::currentFrame() const {
  return std::clamp(toInt32(position_ + TIME_TOLERANCE), 0, numFrames() - 1);
}

void MovieClip::setCurrentFrame(int frame) {
  // The lookup comes first, so a throw leaves the position as it was.
  setTexture(at(frames_, frame));
  position_ = frame;
}

void MovieClip::setFps(double fps) {
  if (!(fps > 0)) throwError("Invalid fps");
  fps_ = fps;
}

void MovieClip::advanceTime(double seconds) {
  if (!isPlaying()) return;
  position_ += seconds * fps_;
  const bool hasRun = position_ + TIME_TOLERANCE >= numFrames();
  // With 4 frames at 12 fps, 0.05 s from position 3.9 gives 4.5, which wraps to 0.5 and shows
  // frame 0.
  if (hasRun) position_ = loop_ ? std::fmod(position_ + TIME_TOLERANCE, numFrames()) : numFrames();
  setTexture(frames_[currentFrame()]);
  // Comes last, so that a listener finds the new position and texture in place.
  if (hasRun) dispatchEventWith(Event::COMPLETE);
}

}  // namespace vyx
