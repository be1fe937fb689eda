#pragma once

#include "platform/skeleton/Attachments.h"
#include "platform/skeleton/SkeletonAtlas.h"

namespace vyx {

class Skin;

/// Makes the attachments of a skeleton file from an atlas. An override may answer null to leave one out.
class AttachmentLoader : public RefCounted {
public:
  explicit AttachmentLoader(Ref<SkeletonAtlas> atlas) : atlas_(std::move(atlas)) {}

  virtual Ref<RegionAttachment> newRegion(const Skin& skin, const std::string& name, const std::string& path);
  virtual Ref<MeshAttachment> newMesh(const Skin& skin, const std::string& name, const std::string& path);
  virtual Ref<BoundingBoxAttachment> newBoundingBox(const Skin& skin, const std::string& name);
  virtual Ref<PathAttachment> newPath(const Skin& skin, const std::string& name);

protected:
  /// Throws when the atlas lacks it.
  virtual AtlasRegion region(const std::string& path) const;

private:
  Ref<SkeletonAtlas> atlas_;
};

}  // namespace vyx
