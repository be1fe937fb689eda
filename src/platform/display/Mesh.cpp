/*
 * Holds one list of vertices and indices and serves drawing, bounds and touch from it. The setters
 * for a single vertex go through `editData`, which asks for a redraw, while `setColor` asks only
 * when a vertex really changes. A style is tied to the mesh by a pointer back, and on drawing it
 * supplies the shader and extra data of the material.
 */
#include "platform/display/Mesh.h"

#include <algorithm>

#include "base/Checked.h"
#include "platform/display/Polygon.h"
#include "platform/display/render/Painter.h"

namespace vyx {

const PropertyList& Mesh::classProperties() {
  static const PropertyList list(DisplayObject::classProperties(),
                                 {
                                     property<&Mesh::color, &Mesh::setColor>("color"),
                                     property<&Mesh::texture, &Mesh::setTexture>("texture"),
                                     property<&Mesh::style, &Mesh::setStyle>("style"),
                                     property<&Mesh::textureSmoothing, &Mesh::setTextureSmoothing>("textureSmoothing"),
                                     property<&Mesh::textureRepeat, &Mesh::setTextureRepeat>("textureRepeat"),
                                     property<&Mesh::pixelSnapping, &Mesh::setPixelSnapping>("pixelSnapping"),
                                 });
  return list;
}

MeshData& Mesh::editData() {
  // The redraw is requested when the reference is handed out, not when it is written through, so a
  // reference kept for a later frame does not announce its changes.
  setRequiresRedraw();
  return data_;
}

void Mesh::setVertexPosition(int vertex, Point position) {
  Vertex& corner = at(editData().vertices, vertex);
  corner = Vertex::at(position, corner.texCoords(), corner.color, corner.alpha);
}

Point Mesh::getTexCoords(int vertex) const {
  return at(data_.vertices, vertex).texCoords();
}

void Mesh::setTexCoords(int vertex, double u, double v) {
  Vertex& corner = at(editData().vertices, vertex);
  corner = Vertex::at(corner.position(), {u, v}, corner.color, corner.alpha);
}

void Mesh::setVertexColor(int vertex, std::uint32_t color) {
  at(editData().vertices, vertex).color = color;
}

void Mesh::setVertexAlpha(int vertex, double alpha) {
  at(editData().vertices, vertex).alpha = static_cast<float>(alpha);
}

void Mesh::setColor(std::uint32_t color) {
  color_ = color & Vertex::WHITE;
  for (Vertex& vertex : data_.vertices) {
    // Overwrites colours that were set on single vertices, too.
    if (std::exchange(vertex.color, color_) != color_) setRequiresRedraw();
  }
}

void Mesh::setTexture(const Ref<Texture>& texture) {
  if (std::exchange(texture_, texture) != texture_) setRequiresRedraw();
}

void Mesh::setStyle(const Ref<MeshStyle>& style) {
  // The old style may have gone to another mesh since, and that newer link must stay.
  if (style_ && style_->target() == this) style_->target_ = nullptr;
  style_ = style;
  setRequiresRedraw();
  if (!style_) return;
  style_->target_ = this;
  // Comes last so that the callback finds the style and its target both in place.
  style_->onTargetAssigned(*this);
}

void Mesh::setTextureSmoothing(bool value) {
  textureSmoothing_ = value;
  setRequiresRedraw();
}

void Mesh::setTextureRepeat(bool value) {
  textureRepeat_ = value;
  setRequiresRedraw();
}

void Mesh::setPixelSnapping(bool value) {
  pixelSnapping_ = value;
  setRequiresRedraw();
}

void Mesh::render(Painter& painter) {
  Material material{texture_.get(), textureSmoothing_, textureRepeat_};
  if (style_) {
    material.shader = style_->shader();
    material.extra = style_->extra();
  }
  if (!pixelSnapping_) return painter.drawTriangles(data_.vertices, data_.indices, material);
  const Painter::SavedState saved(painter);
  painter.snapToPixels();
  painter.drawTriangles(data_.vertices, data_.indices, material);
}

Rect Mesh::getBounds(const DisplayObject* space) const {
  const Matrix matrix = getTransformationMatrix(space);
  // Each vertex is transformed before the union, which keeps the box of a rotated mesh tight. A
  // mesh without vertices yields a single point, not an error.
  const auto spot = [&matrix](const Vertex& vertex) { return matrix.apply(Rect(vertex.x, vertex.y, 0, 0)); };
  Rect all = spot(data_.vertices.empty() ? Vertex() : data_.vertices.front());
  for (const Vertex& vertex : data_.vertices) all = all.united(spot(vertex));
  return all;
}

DisplayObject* Mesh::hitTest(Point localPoint) {
  if (!acceptsTouchAt(localPoint)) return nullptr;
  const auto corner = [this](std::size_t i) { return at(data_.vertices, data_.indices[i]).position(); };
  // Adding to the index, rather than subtracting from the unsigned size, keeps an empty list from
  // wrapping around. Eight indices give two triangles, and the two left over are ignored.
  for (std::size_t i = 0; i + 2 < data_.indices.size(); i += 3) {
    if (triangleContains(corner(i), corner(i + 1), corner(i + 2), localPoint)) return this;
  }
  return nullptr;
}

std::optional<Rect> Mesh::solidRectangle() const {
  const std::vector<Vertex>& v = data_.vertices;
  // Only the corner order of `MeshData::addQuad` will do: top left, top right, bottom left, bottom
  // right. The next test wants upright edges, so vertices that form a rotated or sheared quad give
  // no rectangle.
  if (style_ || v.size() != 4 || !std::ranges::equal(data_.indices, QUAD_INDICES)) return std::nullopt;
  if (v[0].x != v[2].x || v[1].x != v[3].x || v[0].y != v[1].y || v[2].y != v[3].y) return std::nullopt;
  return Rect(v[0].x, v[0].y, v[3].x - v[0].x, v[3].y - v[0].y);
}

void Mesh::onDispose() {
  // Only lets go of the reference; other meshes may be using the same texture.
  texture_ = nullptr;
  DisplayObject::onDispose();
}

}  // namespace vyx
