#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/skeleton/AtlasRegion.h"
#include "platform/skeleton/Tint.h"

namespace vyx {

/// What a slot can hold.
struct Attachment : RefCounted {
  enum Kind { REGION, BOUNDING_BOX, MESH, PATH };

  Attachment(Kind kind, std::string name) : kind(kind), name(std::move(name)) {}

  /// Null when it is of another kind.
  template <class T>
  const T* as() const {
    return kind == T::KIND ? static_cast<const T*>(this) : nullptr;
  }

  Kind kind;
  std::string name;
};

/// A picture, centred on (x, y) of its bone.
struct RegionAttachment final : Attachment {
  static constexpr Kind KIND = REGION;

  RegionAttachment(std::string name, AtlasRegion region)
      : Attachment(KIND, std::move(name)), region(std::move(region)) {}

  /// Works out `corners` and `uvs` from the other fields.
  void updateOffsets();

  AtlasRegion region;
  std::string path;
  float x = 0;
  float y = 0;
  float rotation = 0;
  float scaleX = 1;
  float scaleY = 1;
  float width = 0;
  float height = 0;
  Tint color;

  /// In the bone's space: top left, top right, bottom left, bottom right.
  std::array<Point, 4> corners;
  std::array<Point, 4> uvs;
};

struct Vertices {
  bool isWeighted() const { return !bones.empty(); }
  /// How many numbers deform them: a position for each vertex or, when weighted, an offset for each influence.
  std::size_t deformLength() const { return isWeighted() ? values.size() / 3 * 2 : values.size(); }

  std::size_t count = 0;
  /// When weighted, for each vertex: how many bones move it, then their indexes.
  std::vector<int> bones;
  /// x and y of each vertex in the space of the slot's bone or, when weighted, x, y and weight of each influence.
  std::vector<float> values;
};

struct VertexAttachment : Attachment {
  using Attachment::Attachment;

  Vertices vertices;
};

struct BoundingBoxAttachment final : VertexAttachment {
  static constexpr Kind KIND = BOUNDING_BOX;

  explicit BoundingBoxAttachment(std::string name) : VertexAttachment(KIND, std::move(name)) {}
};

struct MeshAttachment final : VertexAttachment {
  static constexpr Kind KIND = MESH;

  MeshAttachment(std::string name, AtlasRegion region)
      : VertexAttachment(KIND, std::move(name)), region(std::move(region)) {}

  /// Makes this a linked mesh: the parent's shape with its own picture.
  void setParentMesh(const MeshAttachment& parent);
  /// Works out `uvs` from `regionUvs`.
  void updateUvs();

  AtlasRegion region;
  std::string path;
  Tint color;
  std::vector<float> regionUvs;
  std::vector<std::uint16_t> triangles;
  int hullLength = 0;
  std::vector<std::uint16_t> edges;
  float width = 0;
  float height = 0;
  /// Held by a skin of the same skeleton.
  const MeshAttachment* parentMesh = nullptr;
  bool inheritDeform = false;

  std::vector<Point> uvs;
};

/// Cubic curves from knot to knot. Each knot takes three vertices: the handle before it, itself, the handle after it.
struct PathAttachment final : VertexAttachment {
  static constexpr Kind KIND = PATH;

  explicit PathAttachment(std::string name) : VertexAttachment(KIND, std::move(name)) {}

  bool closed = false;
  /// Whether distances are measured on the posed curves rather than estimated from `lengths`.
  bool constantSpeed = false;
  /// The distance from the start to the end of each curve, in the setup pose.
  std::vector<float> lengths;
  Tint color;
};

}  // namespace vyx
