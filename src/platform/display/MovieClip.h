#pragma once

#include "platform/display/Image.h"
#include "platform/display/animation/Animatable.h"

namespace vyx {

/// An image that steps through frames while a clock advances it. It dispatches `Event::COMPLETE` after each run.
class MovieClip : public Image, public Animatable {
public:
  VYX_PROPERTIES;

  /// It has the size of the first frame, plays and loops. Throws without frames.
  explicit MovieClip(TextureList frames, double fps = 12);

  void play() { playing_ = true; }
  void pause() { playing_ = false; }
  /// Pauses at the first frame.
  void stop();
  bool isPlaying() const { return playing_ && !isComplete(); }
  bool isComplete() const { return !loop_ && position_ >= numFrames(); }

  int numFrames() const { return static_cast<int>(frames_.size()); }
  int currentFrame() const;
  /// Throws for a frame that it does not have.
  void setCurrentFrame(int frame);
  double fps() const { return fps_; }
  /// Throws unless it is above 0.
  void setFps(double fps);
  bool loop() const { return loop_; }
  void setLoop(bool value) { loop_ = value; }
  double totalTime() const { return numFrames() / fps_; }

  void advanceTime(double seconds) override;

private:
  TextureList frames_;
  double fps_ = 1;
  /// In frames.
  double position_ = 0;
  bool playing_ = true;
  bool loop_ = true;
};

}  // namespace vyx
