/*
 * Declares a reader that fills the skeleton data's skins in one call to `read`, keeping linked
 * meshes aside until their parents can be found.
 */
#pragma once

#include "platform/skeleton/AttachmentLoader.h"
#include "platform/skeleton/DataInput.h"
#include "platform/skeleton/SkeletonData.h"

namespace vyx {

/// The part of `SkeletonBinary` that reads the skins and their attachments.
class SkinReader {
public:
  // Input, data and loader are held by reference and must outlive the reader. The data needs its
  // slots and bones before `read`, because their counts bound the indices in the input.
  SkinReader(DataInput& input, SkeletonData& data, AttachmentLoader& loader, bool nonessential)
      : input_(input), data_(data), loader_(loader), nonessential_(nonessential) {}

  void read();

private:
  struct LinkedMesh {
    Ref<MeshAttachment> mesh;
    std::optional<std::string> skin;
    // The slot of the linked mesh, in which its parent is sought as well.
    int slotIndex;
    std::string parent;
  };

  void readSkin(std::string name, std::size_t slotCount);
  Ref<Attachment> readAttachment(const Skin& skin, int slot, const std::string& key);
  Ref<Attachment> readRegion(const Skin& skin, const std::string& name);
  Ref<Attachment> readBoundingBox(const Skin& skin, const std::string& name);
  Ref<Attachment> readMesh(const Skin& skin, const std::string& name);
  Ref<Attachment> readLinkedMesh(const Skin& skin, const std::string& name, int slot);
  Ref<Attachment> readPath(const Skin& skin, const std::string& name);
  Vertices readVertices(std::size_t count);
  std::vector<float> readFloats(std::size_t count, bool scaled);
  std::vector<std::uint16_t> readShorts();
  void resolve(const LinkedMesh& link);

  DataInput& input_;
  SkeletonData& data_;
  AttachmentLoader& loader_;
  // Has to match the input: it decides whether the extra fields are read, and a wrong value would
  // misplace everything after them.
  bool nonessential_;
  std::vector<LinkedMesh> linkedMeshes_;
};

}  // namespace vyx
