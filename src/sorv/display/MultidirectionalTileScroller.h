#pragma once

#include <cmath>
#include <limits>

#include "platform/display/MeshBatch.h"
#include "platform/display/Sprite.h"

namespace vyx {

/// Copies of a texture that drift endlessly over an area, and reach up to two tiles beyond it. It takes no touches.
class MultidirectionalTileScroller : public Sprite {
public:
  VYX_PROPERTIES;

  /// Leaves a value as it is.
  static constexpr double KEEP = std::numeric_limits<double>::quiet_NaN();

  /// The area is at first that of one tile.
  explicit MultidirectionalTileScroller(const Ref<Texture>& texture);

  /// Moves once in each frame that finds it on the stage.
  void play(double speed = KEEP, double angle = KEEP);
  void stop();
  bool isAnimating() const { return hasEventListener(Event::ENTER_FRAME); }

  /// Points a frame, from 0 to the shorter side of a tile.
  double speed() const { return speed_; }
  void setSpeed(double value);
  /// In degrees: 0 is left, 90 down, 180 right.
  double angle() const { return angle_; }
  void setAngle(double degrees) { angle_ = std::isfinite(degrees) ? degrees : 0; }

  // A change of any of the following puts the tiles back at rest; one of the texture or its scale also stops them.
  const Ref<Texture>& texture() const { return texture_; }
  void setTexture(const Ref<Texture>& texture, double textureScaleX = 1, double textureScaleY = 1);
  double textureScaleX() const { return tileScale_.x; }
  double textureScaleY() const { return tileScale_.y; }
  void setTextureScaleX(double value) { setTexture(texture_, value, tileScale_.y); }
  void setTextureScaleY(double value) { setTexture(texture_, tileScale_.x, value); }
  /// The area, in whole points.
  void setSize(double width, double height);
  double textureWidth() const { return area_.x; }
  double textureHeight() const { return area_.y; }
  void setTextureWidth(double value) { setSize(value, area_.y); }
  void setTextureHeight(double value) { setSize(area_.x, value); }
  std::uint32_t color() const { return color_; }
  void setColor(std::uint32_t color);

  /// Shows the tiles only within the shape of that texture, in the middle of the area. Null takes the mask away.
  const Ref<Texture>& maskTexture() const { return maskTexture_; }
  void setMaskTexture(const Ref<Texture>& texture);

  /// For tools that save the tree: takes the tiles out of it.
  void cleanUpForBuilder() { tiles_->removeFromParent(); }

protected:
  void onDispose() override;

private:
  void replaceTexture(const Ref<Texture>& texture) { setTexture(texture, tileScale_.x, tileScale_.y); }
  void layTiles();
  void centerMask();
  void drift();

  Ref<MeshBatch> tiles_ = make<MeshBatch>();
  Ref<Texture> texture_;
  Ref<Texture> maskTexture_;
  Point area_;
  Point tileScale_{1, 1};
  Point tileSize_;
  double speed_ = 0;
  double angle_ = 180;
  std::uint32_t color_ = Vertex::WHITE;
};

}  // namespace vyx
