/*
 * Derives what attachments need for drawing from the fields that were read: corners and texture
 * coordinates for a region, shared shape and texture coordinates for a mesh. Nothing here updates
 * itself, so a change to those fields calls for another run.
 */
#include "platform/skeleton/Attachments.h"

#include "base/Angles.h"

namespace vyx {

void RegionAttachment::updateOffsets() {
  // Centring comes first, so scale and rotation act about the middle: at 100 by 50, picture corner
  // (0, 0) becomes (-50, -25) before it is turned.
  const Matrix pictureToBone = Matrix::translation(-0.5, -0.5)
                                   .then(Matrix::scaling(width * scaleX, height * scaleY))
                                   .then(Matrix::rotation(rotation * RADIANS_PER_DEGREE))
                                   .then(Matrix::translation(x, y));
  const Rect& kept = region.kept;
  const std::array<Point, 4> inPicture{
      {{kept.x, kept.y}, {kept.right(), kept.y}, {kept.x, kept.bottom()}, {kept.right(), kept.bottom()}}};
  for (std::size_t i = 0; i < inPicture.size(); ++i) {
    corners[i] = pictureToBone.apply(inPicture[i]);
    uvs[i] = region.pictureToTexture.apply(inPicture[i]);
  }
}

void MeshAttachment::setParentMesh(const MeshAttachment& parent) {
  parentMesh = &parent;
  // These are copies, so the parent must be filled in before. `uvs` is left to `updateUvs`, as the
  // picture differs.
  vertices = parent.vertices;
  regionUvs = parent.regionUvs;
  triangles = parent.triangles;
  hullLength = parent.hullLength;
}

void MeshAttachment::updateUvs() {
  uvs.resize(regionUvs.size() / 2);
  for (std::size_t i = 0; i < uvs.size(); ++i)
    uvs[i] = region.pictureToTexture.apply(Point(regionUvs[2 * i], regionUvs[2 * i + 1]));
}

}  // namespace vyx
