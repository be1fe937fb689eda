/*
 * Draws a right-angled half of a rectangle as a single-triangle mesh, coloured or textured. The
 * size is the source of the corners: setupVertices derives them again whenever size or texture
 * changes, which discards corners that were moved by hand.
 */
#include "sorv/display/Triangle.h"

namespace vyx {

Triangle::Triangle(double width, double height, std::uint32_t color, MeshData data)
    : Mesh(std::move(data)), size_(width, height) {
  if (width == 0 || height == 0) throwError("Invalid size: size must not be zero");
  if (this->data().vertices.empty()) setupVertices();
  Mesh::setColor(color);
}

Ref<Triangle> Triangle::fromTexture(const Ref<Texture>& texture) {
  auto triangle = make<Triangle>(texture->frameWidth(), texture->frameHeight());
  triangle->setTexture(texture);
  return triangle;
}

Ref<Triangle> Triangle::clone() const {
  auto copy = make<Triangle>(width(), height(), color(), data());
  // Goes past the override, which would reset the copied corners.
  copy->Mesh::setTexture(texture());
  copy->setStyle(style());
  return copy;
}

void Triangle::readjustSize(double width, double height) {
  const Point natural = texture() ? Point(texture()->frameWidth(), texture()->frameHeight()) : size_;
  // With a frame of 200 x 100, a width of 50 and no height give 50 x 100.
  const Point size(width > 0 ? width : natural.x, height > 0 ? height : natural.y);
  if (std::exchange(size_, size) != size) setupVertices();
}

void Triangle::setTexture(const Ref<Texture>& texture) {
  if (texture == this->texture()) return;
  Mesh::setTexture(texture);
  setupVertices();
}

void Triangle::setupVertices() {
  Point corner;
  Point extent = size_;
  if (const Texture* shown = texture().get()) {
    // A trimmed texture fills only its part of the frame. For a size of 100 x 50, a frame of 200 x
    // 100 and pixels at (20, 10) of 160 x 80, the corner is (10, 5) and the extent 80 x 40.
    const Matrix stretch = Matrix::scaling(size_.x / shown->frameWidth(), size_.y / shown->frameHeight());
    const Rect pixels = shown->pixelArea();
    corner = stretch.apply(Point(pixels.x, pixels.y));
    extent = stretch.apply(Point(pixels.width, pixels.height));
  }
  editData() = {{Vertex::at(corner, {0, 0}, color()), Vertex::at(corner + Point(extent.x, 0), {1, 0}, color()),
                 Vertex::at(corner + Point(0, extent.y), {0, 1}, color())},
                {0, 1, 2}};
}

Rect Triangle::getBounds(const DisplayObject* space) const {
  const Matrix matrix = getTransformationMatrix(space);
  // The top and left sides are measured alone, so that the missing fourth corner does not count:
  // 10 x 10 turned by 45 degrees is about 7 high, not 14.
  return matrix.apply(Rect(0, 0, size_.x, 0)).united(matrix.apply(Rect(0, 0, 0, size_.y)));
}

}  // namespace vyx
