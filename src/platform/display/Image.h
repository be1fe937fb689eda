#pragma once

#include <optional>

#include "platform/display/Quad.h"

namespace vyx {

/// A texture at the size of its frame: stretched, nine-sliced or tiled. Without a texture it draws nothing, and one
/// made without takes the size of the first that it gets.
class Image : public Quad {
public:
  VYX_PROPERTIES;

  explicit Image(const Ref<Texture>& texture = nullptr);

  /// The part of the texture that stretches when the image is scaled; the corners keep their size. A texture that
  /// carries a grid sets it.
  const std::optional<Rect>& scale9Grid() const { return scale9Grid_; }
  void setScale9Grid(std::optional<Rect> grid);
  /// Scaling repeats the texture instead: a tile's offset and size, 0 standing for the texture's own.
  const std::optional<Rect>& tileGrid() const { return tileGrid_; }
  void setTileGrid(std::optional<Rect> grid);

  void setTexture(const Ref<Texture>& texture) override;
  void setScaleX(double value) override;
  void setScaleY(double value) override;
  void render(Painter& painter) override;

protected:
  void setupVertices() override;

private:
  bool hasGrid() const { return texture() && (scale9Grid_ || tileGrid_); }

  std::optional<Rect> scale9Grid_;
  std::optional<Rect> tileGrid_;
  bool hasCells_ = false;
};

}  // namespace vyx
