#pragma once

#include "platform/display/Mesh.h"

namespace vyx {

/// A rectangle of one colour, or of a texture. Its corners are 0 top left, 1 top right, 2 bottom left, 3 bottom right.
/// It is touched anywhere in its rectangle, even at alpha 0.
class Quad : public Mesh {
public:
  explicit Quad(double width = 100, double height = 100, std::uint32_t color = Vertex::WHITE);
  static Ref<Quad> fromTexture(const Ref<Texture>& texture);

  /// Changes the unscaled size. Leaving a side out takes that of the texture's frame, if there is one.
  void readjustSize(double width = -1, double height = -1);
  /// The size stays, and so do the corners' texture coordinates.
  void setTexture(const Ref<Texture>& texture) override;

  Rect getBounds(const DisplayObject* space) const override;
  DisplayObject* hitTest(Point localPoint) override { return DisplayObject::hitTest(localPoint); }

protected:
  /// Unscaled.
  Point size() const { return size_; }
  /// Called when the size or the texture has changed.
  virtual void setupVertices();

private:
  Point size_;
};

}  // namespace vyx
