/*
 * Turns the local poses of bones into world transforms, lets the constraints adjust them, and
 * carries attachment vertices into skeleton space. Each update starts afresh from `local`, places
 * the bones from parent to child and then runs the constraints in their sorted order; these write
 * back through setBoneWorld, which takes the descendants along. The pose lists share their indexes
 * with the data's constraint lists. Vertex queries read the world matrices as the last update left
 * them and share one buffer, so a second query overwrites the first.
 */
#include "platform/skeleton/Skeleton.h"

#include <numeric>

#include "base/Angles.h"
#include "base/Logger.h"
#include "platform/skeleton/Constraints.h"

namespace vyx {
namespace {

constexpr double FLAT = 1e-12;

// Each axis gets its own angle, so unequal shears slant the bone. A rotation of 90 with scaleX 2
// and no shear gives the x axis (0, 2) and the y axis (-1, 0).
Matrix toMatrix(const BoneTransform& local) {
  constexpr auto RADIANS = static_cast<float>(RADIANS_PER_DEGREE);
  const float turnX = (local.rotation + local.shearX) * RADIANS;
  const float turnY = (local.rotation + local.shearY) * RADIANS;
  const float cosX = std::cos(turnX);
  const float sinX = std::sin(turnX);
  const float cosY = turnX == turnY ? cosX : std::cos(turnY);
  const float sinY = turnX == turnY ? sinX : std::sin(turnY);
  return {cosX * local.scaleX, sinX * local.scaleX, -sinY * local.scaleY, cosY * local.scaleY, local.x, local.y};
}

/// What a child's axes go through in place of its parent's whole transform.
Matrix inheritedAxes(const Bone& parent, BoneData::TransformMode mode) {
  switch (mode) {
    case BoneData::NORMAL: return parent.world;
    case BoneData::ONLY_TRANSLATION: return {};
    case BoneData::NO_ROTATION_OR_REFLECTION:
      return Matrix::scaling(parent.worldAxisX().length(), parent.worldAxisY().length());
    default: {
      // A rotation alone cannot express a mirrored parent, so NO_SCALE flips y first. For a parent
      // with scaleX -1, the x axis points at 180 degrees, and flip and turn together give back
      // (-1, 1).
      const bool mirrored = mode == BoneData::NO_SCALE && parent.world.determinant() < 0;
      return Matrix::scaling(1, mirrored ? -1 : 1).then(Matrix::rotation(directionOf(parent.worldAxisX())));
    }
  }
}

/// `transform` with its axes carried through one map and its position through another.
Matrix carry(const Matrix& transform, const Matrix& forAxes, const Matrix& forPosition) {
  // The position that comes out of this product is replaced below, so any translation in `forAxes`
  // has no effect.
  Matrix carried = transform.then(forAxes);
  const Point position = forPosition.apply(Point(transform.tx, transform.ty));
  carried.tx = position.x;
  carried.ty = position.y;
  return carried;
}

template <class Pose, class Data>
void copySetup(std::vector<Pose>& poses, const std::vector<Data>& constraints) {
  poses.clear();
  for (const Data& constraint : constraints) poses.push_back(constraint.setup);
}

}  // namespace

Skeleton::Skeleton(Ref<SkeletonData> data) : data_(std::move(data)) {
  // Bones and slots point into the shared data, so its lists must not grow or shrink while a
  // skeleton uses them.
  for (const BoneData& bone : data_->bones) bones.push_back({.data = &bone});
  for (const SlotData& slot : data_->slots) slots.push_back({.data = &slot});
  drawOrder.resize(slots.size());

  const auto enlist = [this](const auto& list, ConstraintStep::Kind kind) {
    for (std::size_t i = 0; i < list.size(); ++i) constraints_.push_back({list[i].order, kind, i});
  };
  enlist(data_->ikConstraints, ConstraintStep::IK);
  enlist(data_->transformConstraints, ConstraintStep::TRANSFORM);
  enlist(data_->pathConstraints, ConstraintStep::PATH);
  // Constraints of equal order keep the sequence in which they were enlisted: IK, transform, path.
  std::ranges::stable_sort(constraints_, {}, &ConstraintStep::order);

  setToSetupPose();
  updateWorldTransform();
}

const Bone* Skeleton::findBone(std::string_view name) const {
  const int index = data_->findBoneIndex(name);
  return index >= 0 ? &bones[index] : nullptr;
}

void Skeleton::setSkinByName(std::string_view name) {
  Skin* skin = data_->findSkin(name);
  if (!skin) return Logger::warn("the skeleton has no skin {}", name);
  skin_ = skin;
}

void Skeleton::setAttachment(int slot, std::string_view key) {
  Attachment* found = nullptr;
  for (const Skin* skin : {skin_, data_->defaultSkin()}) {
    // The current skin comes first, and the default skin is asked only if that finds nothing. An
    // empty key finds nothing at all and so empties the slot.
    if (skin && !found && !key.empty()) found = skin->findAttachment(slot, key);
  }
  if (slots[slot].attachment == found) return;
  slots[slot].attachment = found;
  // The offsets belonged to the attachment that was just replaced. Showing the same one again
  // returns earlier and keeps its deformation.
  slots[slot].deform.clear();
}

void Skeleton::setToSetupPose() {
  for (Bone& bone : bones) bone.local = bone.data->setup;
  copySetup(ikPoses, data_->ikConstraints);
  copySetup(transformPoses, data_->transformConstraints);
  copySetup(pathPoses, data_->pathConstraints);
  setSlotsToSetupPose();
}

void Skeleton::setSlotsToSetupPose() {
  std::iota(drawOrder.begin(), drawOrder.end(), 0);
  for (const int index : drawOrder) {
    Slot& slot = slots[index];
    slot.color = slot.data->color;
    // Cleared here as well, because setAttachment leaves the deformation alone when the attachment
    // stays the same.
    slot.deform.clear();
    setAttachment(index, slot.data->attachmentKey);
  }
}

void Skeleton::updateWorldTransform() {
  // Parents stand before their children in the list, so one pass finds each parent's world matrix
  // ready. Resetting `applied` keeps constraint results from piling up over frames.
  for (Bone& bone : bones) {
    bone.applied = toMatrix(bone.local);
    placeInParent(bone);
  }
  for (const ConstraintStep& step : constraints_) applyConstraint(step);
}

void Skeleton::placeInParent(Bone& bone) const {
  if (bone.data->parent < 0) {
    bone.world = bone.applied;
    return;
  }
  const Bone& parent = bones[bone.data->parent];
  bone.world = carry(bone.applied, inheritedAxes(parent, bone.data->transformMode), parent.world);
}

void Skeleton::applyConstraint(const ConstraintStep& step) {
  const std::size_t i = step.index;
  switch (step.kind) {
    case ConstraintStep::IK: return applyIk(*this, data_->ikConstraints[i], ikPoses[i]);
    case ConstraintStep::TRANSFORM: return applyTransform(*this, data_->transformConstraints[i], transformPoses[i]);
    case ConstraintStep::PATH: return pathSolver_.apply(*this, data_->pathConstraints[i], pathPoses[i]);
  }
}

void Skeleton::setBoneWorld(int bone, const Matrix& world) {
  Bone& placed = bones[bone];
  placed.world = world;
  // Remembered in the parent's terms, so that it lasts when a later constraint moves an ancestor.
  if (const int parent = placed.data->parent; parent >= 0 && std::abs(bones[parent].world.determinant()) > FLAT) {
    // This reverses placeInParent: axes and position go back through the inverses of the same two
    // maps. A parent squashed flat has no inverse, and then `applied` stays as it was.
    placed.applied = carry(world, inheritedAxes(bones[parent], placed.data->transformMode).inverted(),
                           bones[parent].world.inverted());
  }

  moved_.assign(bones.size(), false);
  moved_[bone] = true;
  // One forward pass is enough, since a parent's mark is settled before its children are reached.
  // With the parents -1, 0, 1, 1, 0, moving bone 1 marks 2 and 3 but not 4. Only the first bone
  // lacks a parent, and the loop starts after it.
  for (std::size_t i = bone + 1; i < bones.size(); ++i) {
    moved_[i] = moved_[bones[i].data->parent];
    if (moved_[i]) placeInParent(bones[i]);
  }
}

std::span<const Point> Skeleton::worldVertices(const Slot& slot) const {
  const Attachment* attachment = slot.attachment.get();
  if (!attachment) return {};
  const Matrix& world = bones[slot.data->bone].world;
  if (const auto* region = attachment->as<RegionAttachment>()) {
    points_.resize(region->corners.size());
    for (std::size_t i = 0; i < points_.size(); ++i) points_[i] = world.apply(region->corners[i]);
    return points_;
  }

  const Vertices& vertices = static_cast<const VertexAttachment*>(attachment)->vertices;
  // A deformation of the wrong length is ignored. For weighted vertices it holds offsets to add;
  // for the others it holds complete positions that replace the stored ones.
  const bool deformed = !slot.deform.empty() && slot.deform.size() == vertices.deformLength();
  points_.resize(vertices.count);
  if (vertices.isWeighted()) {
    skinVertices(vertices, deformed ? slot.deform : std::span<const float>());
  } else {
    const std::vector<float>& local = deformed ? slot.deform : vertices.values;
    for (std::size_t i = 0; i < points_.size(); ++i) points_[i] = world.apply(Point(local[2 * i], local[2 * i + 1]));
  }
  return points_;
}

// `bones` holds, for each vertex, a count and then that many bone indexes. `values` has x, y and
// weight for each influence, and `offsets` has x and y. For the bones 2, 0, 3, 1, 3 the second
// vertex has one influence, number 2, with values from index 6 and offsets from index 4.
void Skeleton::skinVertices(const Vertices& vertices, std::span<const float> offsets) const {
  const int* bone = vertices.bones.data();
  std::size_t influence = 0;
  for (Point& point : points_) {
    point = {};
    for (int left = *bone++; left > 0; --left, ++influence) {
      const float* values = &vertices.values[3 * influence];
      Point local(values[0], values[1]);
      if (!offsets.empty()) local = local + Point(offsets[2 * influence], offsets[2 * influence + 1]);
      point = point + bones[*bone++].world.apply(local) * values[2];
    }
  }
}

Rect Skeleton::bounds() const {
  // Starting without a rectangle keeps the origin out of the result when all vertices lie away
  // from it.
  std::optional<Rect> around;
  for (const Slot& slot : slots) {
    const Attachment* shown = slot.attachment.get();
    if (!shown || (shown->kind != Attachment::REGION && shown->kind != Attachment::MESH)) continue;
    for (const Point point : worldVertices(slot)) {
      const Rect dot(point.x, point.y, 0, 0);
      around = around ? around->united(dot) : dot;
    }
  }
  return around.value_or(Rect());
}

}  // namespace vyx
