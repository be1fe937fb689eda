#pragma once

#include <span>
#include <vector>

#include "platform/display/render/Vertex.h"
#include "platform/skeleton/Skeleton.h"

namespace vyx {

/// The triangles of a pose, from back to front. They are valid while the pose keeps its attachments.
class SkeletonMesh {
public:
  /// What one slot shows.
  struct Piece {
    const Texture* texture;
    SlotData::Blend blend;
    std::span<const VertexIndex> indices;
    std::size_t firstVertex;
    std::size_t vertexCount;
  };

  void build(const Skeleton& skeleton);

  const std::vector<Piece>& pieces() const { return pieces_; }
  std::span<const Vertex> verticesOf(const Piece& piece) const {
    return std::span(vertices_).subspan(piece.firstVertex, piece.vertexCount);
  }

private:
  template <class Picture>
  void add(const Skeleton& skeleton, const Slot& slot, const Picture& picture, std::span<const VertexIndex> indices);

  std::vector<Piece> pieces_;
  std::vector<Vertex> vertices_;
};

}  // namespace vyx
