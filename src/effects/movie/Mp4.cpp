/*
 * Turns a landscape picture upright to fill the canvas, makes its one optional jump, and takes the
 * player away at the end.
 */
#include "effects/movie/Mp4.h"

#include <numbers>

#include "runtime/EngineCore.h"

namespace vyx {

void Mp4::place(MoviePlayer& player, Image& image) {
  const double width = EngineCore::designWidth + 2.0 * EngineCore::designWidthMargin;
  const double height = width * ASPECT_RATIO;
  image.setBlendMode(BlendMode::None);
  image.setRotation(std::numbers::pi / 2);
  // The turn swaps the sides, so the canvas width is divided by the picture's height. A picture of
  // 1280 by 720 on a width of 720 gets a height of 1280, and both scales are 1.
  image.setScaleX(width / image.texture()->height());
  image.setScaleY(height / image.texture()->width());
  // The turned picture extends to the left of its origin, so the player stands at the right edge,
  // margin included.
  player.setPosition(EngineCore::designWidth + EngineCore::designWidthMargin,
                     -std::abs(std::trunc((height - EngineCore::designHeight) / 2)));
}

void Mp4::play(std::optional<MovieTrim> trimData) {
  trim_ = trimData;
  Movie::play(trimData);
}

void Mp4::advanceTime(double seconds) {
  if (trim_ && trim_->cutTime <= position()) {
    seek(trim_->seekTime, trim_->seekTime * VideoStream::SEEK_POINTS_PER_SECOND);
    trim_.reset();
  }
  Movie::advanceTime(seconds);
}

void Mp4::stop() {
  // This reference keeps the player within reach, since `Movie::stop` clears the weak one. A null
  // owner means that the movie has stopped already, so a second call does nothing.
  const Ref<MoviePlayer> owner = player();
  if (!owner) return;
  Movie::stop();
  owner->removeFromParent(true);
}

}  // namespace vyx
