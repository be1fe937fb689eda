#pragma once

#include "effects/movie/Movie.h"

namespace vyx {

/// A full movie: a landscape picture, turned a quarter to fill the canvas and its margins.
class Mp4 final : public Movie {
public:
  static constexpr double ASPECT_RATIO = 16.0 / 9;

  using Movie::Movie;

  void play(std::optional<MovieTrim> trimData) override;
  /// Also removes and disposes the player.
  void stop() override;
  void advanceTime(double seconds) override;

private:
  void place(MoviePlayer& player, Image& image) override;

  std::optional<MovieTrim> trim_;
};

}  // namespace vyx
