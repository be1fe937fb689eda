#pragma once

#include <span>

#include "platform/skeleton/PathSolver.h"
#include "platform/skeleton/SkeletonData.h"

namespace vyx {

struct Bone {
  Point worldPosition() const { return {world.tx, world.ty}; }
  Point worldAxisX() const { return {world.a, world.b}; }
  Point worldAxisY() const { return {world.c, world.d}; }

  const BoneData* data = nullptr;
  BoneTransform local;
  /// `local` as the constraints have left it.
  Matrix applied;
  /// From the bone's space to the skeleton's.
  Matrix world;
};

struct Slot {
  const SlotData* data = nullptr;
  Tint color;
  Ref<Attachment> attachment;
  /// Empty while the attachment is not deformed.
  std::vector<float> deform;
};

/// One pose of some skeleton data. Its lists run parallel to the data's.
class Skeleton {
public:
  explicit Skeleton(Ref<SkeletonData> data);

  SkeletonData& data() const { return *data_; }
  const Bone* findBone(std::string_view name) const;

  Skin* skin() const { return skin_; }
  /// Takes effect as the slots next look their attachments up.
  void setSkin(Skin* skin) { skin_ = skin; }
  /// An unknown name is logged and changes nothing.
  void setSkinByName(std::string_view name);
  /// Shows what the skin, or else the default skin, holds under the key.
  void setAttachment(int slot, std::string_view key);

  void setToSetupPose();
  void setSlotsToSetupPose();

  /// Works out the bones' world transforms and applies the constraints.
  void updateWorldTransform();
  /// For constraints: puts a bone somewhere, and its descendants with it.
  void setBoneWorld(int bone, const Matrix& world);

  /// The corners of a slot's region or the vertices of its other attachment, valid until the next call.
  std::span<const Point> worldVertices(const Slot& slot) const;
  /// Around all regions and meshes; all zero without any.
  Rect bounds() const;

  std::vector<Bone> bones;
  std::vector<Slot> slots;
  /// Slot indexes from back to front.
  std::vector<int> drawOrder;
  std::vector<IkPose> ikPoses;
  std::vector<TransformPose> transformPoses;
  std::vector<PathPose> pathPoses;
  Tint color;

private:
  struct ConstraintStep {
    enum Kind { IK, TRANSFORM, PATH };

    int order;
    Kind kind;
    std::size_t index;
  };

  void placeInParent(Bone& bone) const;
  void applyConstraint(const ConstraintStep& step);
  void skinVertices(const Vertices& vertices, std::span<const float> offsets) const;

  Ref<SkeletonData> data_;
  Skin* skin_ = nullptr;
  std::vector<ConstraintStep> constraints_;

  // Kept from frame to frame, so that posing allocates nothing.
  PathSolver pathSolver_;
  std::vector<char> moved_;
  mutable std::vector<Point> points_;
};

}  // namespace vyx
