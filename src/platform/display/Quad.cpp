/*
 * Keeps a rectangle's four corners in step with its size and texture. A changed size or texture
 * leads to setupVertices(), which moves the corners in place or builds them anew. Bounds come from
 * the size and not from the corners, so a texture that fills only part of its frame still counts
 * with the whole frame.
 */
#include "platform/display/Quad.h"

namespace vyx {

Quad::Quad(double width, double height, std::uint32_t color) : size_(width, height) {
  editData().addQuad({0, 0, width, height});
  Mesh::setColor(color);
}

Ref<Quad> Quad::fromTexture(const Ref<Texture>& texture) {
  auto quad = make<Quad>(texture->frameWidth(), texture->frameHeight());
  quad->setTexture(texture);
  return quad;
}

void Quad::readjustSize(double width, double height) {
  const Point natural = texture() ? Point(texture()->frameWidth(), texture()->frameHeight()) : size_;
  const Point size(width < 0 ? natural.x : width, height < 0 ? natural.y : height);
  if (std::exchange(size_, size) != size) setupVertices();
}

void Quad::setTexture(const Ref<Texture>& texture) {
  if (texture == this->texture()) return;
  Mesh::setTexture(texture);
  setupVertices();
}

Rect Quad::getBounds(const DisplayObject* space) const {
  return getTransformationMatrix(space).apply(Rect(0, 0, size_.x, size_.y));
}

void Quad::setupVertices() {
  Rect area(0, 0, size_.x, size_.y);
  if (const Texture* shown = texture().get(); shown && shown->frame()) {
    // With a frame 100 wide and a quad 200 wide, pixels from 10 to 60 land at 20 to 120.
    area = Matrix::scaling(size_.x / shown->frameWidth(), size_.y / shown->frameHeight()).apply(shown->pixelArea());
  }
  // Only a mesh without exactly four corners is rebuilt; otherwise texture coordinates and colours
  // survive.
  if (data().vertices.size() != 4) {
    editData().clear();
    return editData().addQuad(area, {0, 0, 1, 1}, color());
  }
  setVertexPosition(0, {area.x, area.y});
  setVertexPosition(1, {area.right(), area.y});
  setVertexPosition(2, {area.x, area.bottom()});
  setVertexPosition(3, {area.right(), area.bottom()});
}

}  // namespace vyx
