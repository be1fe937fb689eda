/*
 * Builds attachments by kind: regions and meshes get their picture through the virtual `region`,
 * so overriding that one lookup serves both, while bounding boxes and paths need no atlas.
 */
#include "platform/skeleton/AttachmentLoader.h"

#include "base/Error.h"

namespace vyx {

Ref<RegionAttachment> AttachmentLoader::newRegion(const Skin&, const std::string& name, const std::string& path) {
  return make<RegionAttachment>(name, region(path));
}

Ref<MeshAttachment> AttachmentLoader::newMesh(const Skin&, const std::string& name, const std::string& path) {
  return make<MeshAttachment>(name, region(path));
}

Ref<BoundingBoxAttachment> AttachmentLoader::newBoundingBox(const Skin&, const std::string& name) {
  return make<BoundingBoxAttachment>(name);
}

Ref<PathAttachment> AttachmentLoader::newPath(const Skin&, const std::string& name) {
  return make<PathAttachment>(name);
}

AtlasRegion AttachmentLoader::region(const std::string& path) const {
  const AtlasRegion* found = atlas_->findRegion(path);
  if (!found) throw Error("the atlas has no region " + path);
  // Returned by value, so each attachment has an `AtlasRegion` of its own.
  return *found;
}

}  // namespace vyx
