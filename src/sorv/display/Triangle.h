#pragma once

#include "platform/display/Mesh.h"

namespace vyx {

/// A right triangle: corners 0 top left, 1 top right and 2 bottom left of its size, until its owner moves them.
class Triangle : public Mesh {
public:
  /// Throws for a side of 0. With `data` it takes those corners as they are.
  Triangle(double width, double height, std::uint32_t color = Vertex::WHITE, MeshData data = {});
  static Ref<Triangle> fromTexture(const Ref<Texture>& texture);

  /// With the same corners, texture, colour and style, and the size that this one shows at.
  Ref<Triangle> clone() const;
  /// A side of 0 or less takes that of the texture's frame, if there is one. A change resets the corners.
  void readjustSize(double width = -1, double height = -1);
  /// A change resets the corners.
  void setTexture(const Ref<Texture>& texture) override;

  /// They follow the size, wherever the corners have been moved.
  Rect getBounds(const DisplayObject* space) const override;

private:
  void setupVertices();

  Point size_;
};

}  // namespace vyx
