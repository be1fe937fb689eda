/*
 * Decodes skins and their attachments from a binary input into the skeleton data. Each attachment
 * reader takes its fields in stream order into a local record, then asks the loader for an object,
 * and `fill` overwrites that object with the record. Linked meshes are queued on the way and
 * joined to their parents at the end. The order of the reads is the format itself, so moving or
 * dropping one shifts all that follows.
 */
#include "platform/skeleton/SkinReader.h"

#include "base/Error.h"

namespace vyx {
namespace {

enum AttachmentType { TYPE_REGION, TYPE_BOUNDING_BOX, TYPE_MESH, TYPE_LINKED_MESH, TYPE_PATH };

constexpr std::size_t MAX_MESH_VERTICES = 32767;

/// Asks the loader only once the record has been read in full, and hands its fields to whatever it answers.
template <class T>
Ref<T> fill(Ref<T> attachment, T&& record) {
  // A null from the loader skips the attachment. Its fields have been consumed by then, so the
  // input already stands at the next record.
  if (!attachment) return nullptr;
  // The assignment below replaces the whole object, so the region that the loader chose is first
  // carried over into the record. Without this it would be lost.
  if constexpr (requires { record.region; }) record.region = attachment->region;
  *attachment = std::forward<T>(record);
  return attachment;
}

}  // namespace

void SkinReader::read() {
  // A slot count of zero means that there is no default skin: no entry is added and the flag is
  // not set.
  if (const std::size_t slotCount = input_.readCount(); slotCount > 0) {
    readSkin(std::string(Skin::DEFAULT_NAME), slotCount);
    data_.hasDefaultSkin = true;
  }
  for (std::size_t left = input_.readCount(); left > 0; --left) {
    std::string name = input_.readText();
    readSkin(std::move(name), input_.readCount());
  }
  // A parent may be read after the mesh that links to it, even in a later skin, so links wait
  // until every skin is in place.
  for (const LinkedMesh& link : linkedMeshes_) resolve(link);
}

void SkinReader::readSkin(std::string name, std::size_t slotCount) {
  Skin& skin = data_.skins.emplace_back(std::move(name));
  for (; slotCount > 0; --slotCount) {
    const int slot = input_.readIndex(data_.slots.size());
    for (std::size_t left = input_.readCount(); left > 0; --left) {
      const std::string key = input_.readText();
      if (Ref<Attachment> attachment = readAttachment(skin, slot, key)) skin.setAttachment(slot, key, attachment);
    }
  }
}

Ref<Attachment> SkinReader::readAttachment(const Skin& skin, int slot, const std::string& key) {
  // An absent name falls back to the key, and in the readers below an absent path falls back to
  // the name. A region under the key "head" with neither is requested as "head" for both.
  const std::string name = input_.readString().value_or(key);
  switch (input_.readI8()) {
    case TYPE_REGION: return readRegion(skin, name);
    case TYPE_BOUNDING_BOX: return readBoundingBox(skin, name);
    case TYPE_MESH: return readMesh(skin, name);
    case TYPE_LINKED_MESH: return readLinkedMesh(skin, name, slot);
    case TYPE_PATH: return readPath(skin, name);
    default: throwError("unknown attachment type");
  }
}

Ref<Attachment> SkinReader::readRegion(const Skin& skin, const std::string& name) {
  RegionAttachment record(name, {});
  const std::string path = record.path = input_.readString().value_or(name);
  record.rotation = input_.readFloat();
  record.x = input_.readLength();
  record.y = input_.readLength();
  record.scaleX = input_.readFloat();
  record.scaleY = input_.readFloat();
  record.width = input_.readLength();
  record.height = input_.readLength();
  record.color = input_.readColor();

  const Ref<RegionAttachment> region = fill(loader_.newRegion(skin, name, path), std::move(record));
  // Must follow `fill`, since the object holds the size, scale and position from the input only
  // then.
  if (region) region->updateOffsets();
  return region;
}

Ref<Attachment> SkinReader::readBoundingBox(const Skin& skin, const std::string& name) {
  BoundingBoxAttachment record(name);
  record.vertices = readVertices(input_.readCount());
  // The colour is read only to move past it; the next record would otherwise start at the wrong
  // byte.
  if (nonessential_) input_.readColor();
  return fill(loader_.newBoundingBox(skin, name), std::move(record));
}

Ref<Attachment> SkinReader::readMesh(const Skin& skin, const std::string& name) {
  MeshAttachment record(name, {});
  const std::string path = record.path = input_.readString().value_or(name);
  record.color = input_.readColor();
  const std::size_t count = input_.readIndex(MAX_MESH_VERTICES + 1);
  record.regionUvs = readFloats(2 * count, false);
  record.triangles = readShorts();
  // Indices come in whole threes and stay below the vertex count: with 4 vertices, index 3 passes
  // and index 4 throws.
  if (record.triangles.size() % 3 != 0 || std::ranges::any_of(record.triangles, [&](auto i) { return i >= count; }))
    throwError("the triangles do not fit the mesh");
  record.vertices = readVertices(count);
  // The input counts hull vertices but the field counts coordinates, so a hull of 4 vertices is
  // stored as 8.
  record.hullLength = 2 * input_.readIndex(count + 1);
  if (nonessential_) {
    record.edges = readShorts();
    record.width = input_.readLength();
    record.height = input_.readLength();
  }

  const Ref<MeshAttachment> mesh = fill(loader_.newMesh(skin, name, path), std::move(record));
  if (mesh) mesh->updateUvs();
  return mesh;
}

Ref<Attachment> SkinReader::readLinkedMesh(const Skin& skin, const std::string& name, int slot) {
  MeshAttachment record(name, {});
  const std::string path = record.path = input_.readString().value_or(name);
  record.color = input_.readColor();
  // Braced initialisers run from left to right, so the skin is read before the parent's key. The
  // mesh stays null until the loader has answered.
  LinkedMesh link{nullptr, input_.readString(), slot, input_.readText()};
  record.inheritDeform = input_.readBool();
  if (nonessential_) {
    record.width = input_.readLength();
    record.height = input_.readLength();
  }

  link.mesh = fill(loader_.newMesh(skin, name, path), std::move(record));
  // Only meshes that exist are queued, which lets `resolve` use the pointer without a check.
  if (link.mesh) linkedMeshes_.push_back(link);
  return link.mesh;
}

Ref<Attachment> SkinReader::readPath(const Skin& skin, const std::string& name) {
  PathAttachment record(name);
  record.closed = input_.readBool();
  record.constantSpeed = input_.readBool();
  record.vertices = readVertices(input_.readCount());
  // There is one length for every three vertices: 9 vertices are followed by 3 lengths.
  record.lengths = readFloats(record.vertices.count / 3, true);
  if (nonessential_) record.color = input_.readColor();
  return fill(loader_.newPath(skin, name), std::move(record));
}

// A flag selects one of two layouts. Unweighted vertices are plain x and y pairs, and `bones`
// stays empty. For weighted ones `bones` holds a count followed by that many bone indices, and
// `values` holds two lengths and an unscaled float for each influence. A vertex with 2 influences
// thus adds 3 entries to `bones` and 6 to `values`.
Vertices SkinReader::readVertices(std::size_t count) {
  Vertices vertices{.count = count};
  if (!input_.readBool()) {
    vertices.values = readFloats(2 * count, true);
    return vertices;
  }
  for (; count > 0; --count) {
    const std::size_t influences = input_.readCount();
    vertices.bones.push_back(static_cast<int>(influences));
    for (std::size_t i = 0; i < influences; ++i) {
      vertices.bones.push_back(input_.readIndex(data_.bones.size()));
      vertices.values.insert(vertices.values.end(), {input_.readLength(), input_.readLength(), input_.readFloat()});
    }
  }
  return vertices;
}

std::vector<float> SkinReader::readFloats(std::size_t count, bool scaled) {
  // Demanded before the allocation, so that a count is held against the input first: 10 values
  // need 40 bytes.
  input_.require(count * sizeof(float));
  std::vector<float> values(count);
  for (float& value : values) value = input_.readLength(scaled);
  return values;
}

std::vector<std::uint16_t> SkinReader::readShorts() {
  std::vector<std::uint16_t> values(input_.readCount());
  for (std::uint16_t& value : values) value = input_.readU16();
  return values;
}

// Looks for the parent under the linked mesh's own slot index, in the named skin or else the
// default one. A missing skin, a missing key and an attachment that is no mesh each end the
// reading with an error.
void SkinReader::resolve(const LinkedMesh& link) {
  const Skin* skin = link.skin ? data_.findSkin(*link.skin) : data_.defaultSkin();
  if (!skin) throw Error("Skin not found: " + link.skin.value_or(std::string(Skin::DEFAULT_NAME)));
  const Attachment* found = skin->findAttachment(link.slotIndex, link.parent);
  const MeshAttachment* parent = found ? found->as<MeshAttachment>() : nullptr;
  if (!parent) throw Error("Parent mesh not found: " + link.parent);
  input_.expand(parent->vertices.values.size() + 3 * parent->regionUvs.size() + parent->triangles.size());
  link.mesh->setParentMesh(*parent);
  link.mesh->updateUvs();
}

}  // namespace vyx
