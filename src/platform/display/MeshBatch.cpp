/*
 * Appends copies of meshes and images to one vertex list, with a mesh's placement worked into the
 * positions and texture coordinates turned into those of the shared root texture. An addition
 * checks the texture first, then appends, then adopts the texture for the new vertices.
 */
#include "platform/display/MeshBatch.h"

#include <algorithm>

namespace vyx {

void MeshBatch::clear() {
  editData().clear();
  setTexture(nullptr);
}

void MeshBatch::addMesh(const Mesh& mesh) {
  checkTexture(mesh.texture().get());
  MeshData& all = editData();
  const std::size_t first = all.vertices.size();
  // Both refusals come before the first copy, so the batch keeps its content. Adding the batch to
  // itself would grow the list that is being read.
  if (&mesh == this || first + mesh.data().vertices.size() > Vertex::MAX_COUNT) throwError("the mesh is full");
  const Matrix& matrix = mesh.transformationMatrix();
  for (const Vertex& v : mesh.data().vertices) {
    all.vertices.push_back(Vertex::at(matrix.apply(v.position()), v.texCoords(), v.color, v.alpha * mesh.alpha()));
  }
  // Indices move behind the vertices already here: with 8 present, 0, 1, 2 become 8, 9, 10.
  for (const VertexIndex index : mesh.data().indices) all.indices.push_back(static_cast<VertexIndex>(first + index));
  adoptTexture(mesh.texture().get(), first);
}

void MeshBatch::addImage(const Texture& texture, const Rect& area, std::uint32_t color) {
  checkTexture(&texture);
  const std::size_t first = data().vertices.size();
  editData().addQuad(area, {0, 0, 1, 1}, color);
  adoptTexture(&texture, first);
}

void MeshBatch::reserveImages(std::size_t count) {
  MeshData& all = editData();
  // An image takes four vertices and six indices.
  all.vertices.reserve(std::min<std::size_t>(count * 4, Vertex::MAX_COUNT));
  all.indices.reserve(std::min<std::size_t>(count * 6, Vertex::MAX_COUNT / 4 * 6));
}

void MeshBatch::checkTexture(const Texture* texture) const {
  if (numVertices() > 0 && this->texture() != (texture ? &texture->root() : nullptr)) {
    throwError("the meshes of a batch must share one texture");
  }
}

void MeshBatch::adoptTexture(const Texture* texture, std::size_t first) {
  setTexture(texture ? &texture->root() : nullptr);
  if (!texture) return;
  // Starts at `first` because earlier vertices are converted already and must not be mapped twice.
  for (Vertex& v : std::span(editData().vertices).subspan(first)) {
    v = Vertex::at(v.position(), texture->rootMatrix().apply(v.texCoords()), v.color, v.alpha);
  }
}

}  // namespace vyx
