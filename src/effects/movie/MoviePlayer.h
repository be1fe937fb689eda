#pragma once

#include <optional>

#include "platform/display/Sprite.h"

namespace vyx {

class Movie;

/// A jump within a full movie: on reaching `cutTime` it goes on from `seekTime`, once.
struct MovieTrim {
  double cutTime = 0;
  double seekTime = 0;
};

/// Plays an MP4 file with its own sound. A full movie fills the canvas, and at its end removes and disposes the player;
/// a small one stands upright at its own size and stays, showing its last frame.
class MoviePlayer : public Sprite {
public:
  VYX_PROPERTIES;

  /// A full movie that shows no frame within that many seconds is stopped.
  explicit MoviePlayer(double forceFinishTime = 15);

  /// Whether the package holds the small variant.
  static bool isSmallMovie(const std::string& fileName);

  /// Opens the small variant of the resource name, else the full one, and hides the player. True for a small one.
  /// Without either it logs an error, and the first `play` or `forceStop` reports the end at once, so that no one
  /// waits for a movie that cannot come.
  bool setup(const std::string& fileName);
  /// Call it some frames after `setup`: a movie whose length is not known yet stops at once.
  void play(std::optional<MovieTrim> trimData = {});
  void setFinishedCallback(Action callback);
  /// Hides and stops the movie, which calls back.
  void forceStop();
  void debugStop();

  /// Already true while the movie waits for `play`.
  bool isPlaying() const;
  /// The movie's length in seconds.
  double getPlayTime() const;

  const std::string& resource() const { return resourceName_; }
  void setResource(std::string name);

protected:
  void onDispose() override;

private:
  void log(std::string_view operation) const;
  /// The end of a movie whose file was not found, reported once.
  void reportMissing();

  double forceFinishTime_;
  std::string resourceName_;
  Ref<Movie> movie_;
  Action callback_;
  bool missing_ = false;
};

}  // namespace vyx
