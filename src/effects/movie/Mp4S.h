#pragma once

#include "effects/movie/Movie.h"
#include "runtime/EngineCore.h"

namespace vyx {

/// A small movie: upright and at its own size, with the player's pivot in its middle.
class Mp4S final : public Movie {
public:
  using Movie::Movie;

private:
  /// The band stands over the enemies, under the battle log's line and above a question's card, so that a skill
  /// that goes off while a question runs leaves its genre and timer in sight.
  static constexpr double TOP = 150;

  void place(MoviePlayer& player, Image& image) override {
    const Point middle(image.width() / 2, image.height() / 2);
    player.setPivotX(middle.x);
    player.setPivotY(middle.y);
    player.setPosition(middle + Point(-EngineCore::designWidthMargin, TOP));
  }
};

}  // namespace vyx
