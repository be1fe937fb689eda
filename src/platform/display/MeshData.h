#pragma once

#include <vector>

#include "platform/display/render/Vertex.h"

namespace vyx {

class Texture;

/// Triangles: three indices into the vertices for each.
struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<VertexIndex> indices;

  void clear();
  /// Adds four corners and their two triangles; `texCoords` runs from 0 to 1. Throws when the mesh is full.
  void addQuad(const Rect& area, const Rect& texCoords = {0, 0, 1, 1}, std::uint32_t color = Vertex::WHITE,
               double alpha = 1);

  /// Replaces the content with the texture over `size`, in cells of which only the grid's row and column stretch: under
  /// `scale` the borders keep their own size, or share what room there is. The grid lies in the texture's frame.
  void layOutNineSlice(const Texture& texture, Point size, const Rect& grid, Point scale);
  /// Replaces the content with tiles over `size` that measure `tile` under `scale` (0: the texture's own width or
  /// height), one of them at the tile's x and y.
  void layOutTiles(const Texture& texture, Point size, const Rect& tile, Point scale);
};

}  // namespace vyx
