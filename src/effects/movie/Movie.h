#pragma once

#include "effects/movie/MoviePlayer.h"
#include "platform/display/Image.h"
#include "platform/display/animation/Animatable.h"
#include "platform/host/video/VideoStream.h"

namespace vyx {

/// What the two kinds of movie of a `MoviePlayer` share: it opens its file, waits paused on the first frame, and plays.
class Movie : public Object, public Animatable {
public:
  Movie(MoviePlayer& player, std::string file) : player_(&player), file_(std::move(file)) {}

  /// Tries again and again until a frame has come.
  void connect();
  /// Called unless a frame comes within that time of each connection.
  void setForceStopCallback(Action callback, double seconds);
  virtual void play(std::optional<MovieTrim> trimData);
  virtual void stop();

  bool isPlaying() const { return playing_; }
  double getPlayTime() const { return duration_; }

  void advanceTime(double seconds) override;
  bool leavesJuggler() const override { return !player_; }

  Action finishedCallback;

protected:
  /// Puts the picture and the player where this kind of movie belongs.
  virtual void place(MoviePlayer& player, Image& image) = 0;

  /// Null once the movie has stopped.
  Ref<MoviePlayer> player() const { return player_.lock(); }
  double position() const { return stream_->time(); }
  /// To that many seconds on iOS, elsewhere to the seek point of that index, if there is one.
  void seek(double seconds, double seekPoint);
  void onDispose() override;

private:
  void reconnect();
  void close();
  void scheduleStop();
  void onStatus(std::string_view status);
  void onMetaData(const VideoMetadata& metadata);
  void onFrame(const Ref<Bitmap>& picture);

  Weak<MoviePlayer> player_;
  std::string file_;
  Ref<VideoStream> stream_;
  Ref<Image> image_;
  std::vector<double> seekPoints_;
  double duration_ = 0;
  Action watchdog_;
  double watchdogTime_ = 0;
  bool started_ = false;
  bool playing_ = false;
};

}  // namespace vyx
