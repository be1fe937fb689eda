#pragma once

#include "platform/display/Mesh.h"

namespace vyx {

/// Copies of many meshes as one, such as the glyphs of a text. All come from one root texture, or have none.
class MeshBatch : public Mesh {
public:
  /// Keeps its memory for the next filling.
  void clear();
  /// With the mesh's own placement and alpha.
  void addMesh(const Mesh& mesh);
  /// The texture's pixels over `area`, without the need for an image.
  void addImage(const Texture& texture, const Rect& area, std::uint32_t color = Vertex::WHITE);
  /// Room for so many images, which every clearing keeps.
  void reserveImages(std::size_t count);

  int numVertices() const { return static_cast<int>(data().vertices.size()); }

private:
  /// Turns the coordinates of the vertices from `first` on into those of the batch's texture.
  void adoptTexture(const Texture* texture, std::size_t first);
  void checkTexture(const Texture* texture) const;
};

}  // namespace vyx
