/*
 * Turns a posed skeleton into coloured triangles, walking the slots in draw order and adding one
 * piece with its vertices for each region or mesh that has a positive alpha.
 */
#include "platform/skeleton/SkeletonMesh.h"

namespace vyx {

void SkeletonMesh::build(const Skeleton& skeleton) {
  pieces_.clear();
  vertices_.clear();
  for (const int index : skeleton.drawOrder) {
    const Slot& slot = skeleton.slots[index];
    if (!slot.attachment) continue;
    if (const auto* region = slot.attachment->as<RegionAttachment>()) add(skeleton, slot, *region, QUAD_INDICES);
    if (const auto* mesh = slot.attachment->as<MeshAttachment>()) add(skeleton, slot, *mesh, mesh->triangles);
  }
}

template <class Picture>
void SkeletonMesh::add(const Skeleton& skeleton, const Slot& slot, const Picture& picture,
                       std::span<const VertexIndex> indices) {
  const Tint tint = skeleton.color * slot.color * picture.color;
  // Written as a negation so that a NaN alpha is dropped too.
  if (!(tint.alpha > 0)) return;
  const std::uint32_t color = packColor(tint.red, tint.green, tint.blue);
  const std::span<const Point> points = skeleton.worldVertices(slot);
  // The first vertex is the list's size before the loop appends, so after a quad of 4 vertices the
  // next piece starts at 4.
  pieces_.push_back({picture.region.texture.get(), slot.data->blend, indices, vertices_.size(), points.size()});
  for (std::size_t i = 0; i < points.size(); ++i)
    vertices_.push_back(Vertex::at(points[i], picture.uvs[i], color, std::min(tint.alpha, 1.0F)));
}

}  // namespace vyx
