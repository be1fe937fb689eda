/*
 * Applies keyed values to the pose of a skeleton. Numbers are first interpolated between the two
 * keys of the span, and the pose then moves from its present value toward that result by `alpha`,
 * so timelines applied in turn build on one another. Attachments and draw orders cannot blend:
 * they come from the span's `from` key, whatever the progress or `alpha`.
 */
#include "platform/skeleton/Timelines.h"

#include "base/Angles.h"
#include "platform/skeleton/Skeleton.h"

namespace vyx {
namespace {

void approach(float& value, float goal, float alpha) {
  // Full strength assigns the goal itself, free of rounding, and an `alpha` above 1 cannot
  // overshoot. From 10 toward 20, an `alpha` of 0.25 gives 12.5.
  value = alpha >= 1 ? goal : value + (goal - value) * alpha;
}

/// The values of a timeline at one moment.
struct Sample {
  float operator[](std::size_t i) const { return from[i] + (to[i] - from[i]) * progress; }
  // Turns the short way round: halfway from 170 to -170 is 180, not 0.
  float angle() const { return from[0] + shortArcDegrees(to[0] - from[0]) * progress; }

  const float* from;
  const float* to;
  float progress;
};

void applyToBone(ValueTimeline::Property property, const Sample& sample, Bone& bone, float alpha) {
  const BoneTransform& setup = bone.data->setup;
  BoneTransform& local = bone.local;
  if (property == ValueTimeline::ROTATE) {
    const float goal = setup.rotation + sample.angle();
    // The blend takes the short way too and does not wrap its result: from 350 halfway toward 10
    // gives 360.
    local.rotation = alpha >= 1 ? goal : local.rotation + shortArcDegrees(goal - local.rotation) * alpha;
  } else if (property == ValueTimeline::TRANSLATE) {
    approach(local.x, setup.x + sample[0], alpha);
    approach(local.y, setup.y + sample[1], alpha);
  } else if (property == ValueTimeline::SCALE) {
    approach(local.scaleX, setup.scaleX * sample[0], alpha);
    approach(local.scaleY, setup.scaleY * sample[1], alpha);
  } else {
    approach(local.shearX, setup.shearX + sample[0], alpha);
    approach(local.shearY, setup.shearY + sample[1], alpha);
  }
}

template <class... Values>
void approachAll(const Sample& sample, float alpha, Values&... values) {
  // The fold runs from left to right, so the arguments must be passed in the order in which a key
  // stores its values.
  std::size_t i = 0;
  (approach(values, sample[i++], alpha), ...);
}

// A deform fits the attachment it was keyed for, or a mesh that has this one as its parent and
// inherits deforms. While the slot shows something else, the timeline changes nothing.
bool takesDeformOf(const Attachment* shown, const VertexAttachment* keyed) {
  const MeshAttachment* mesh = shown ? shown->as<MeshAttachment>() : nullptr;
  return shown == keyed || (mesh && mesh->inheritDeform && mesh->parentMesh == keyed);
}

}  // namespace

// The stride through `values`: with 4 values per key, key 3 begins at index 12. A new property
// with another count than 2 needs its own case here, or `apply` reads the wrong numbers.
std::size_t ValueTimeline::valuesPerKey() const {
  switch (property) {
    case ROTATE:
    case PATH_POSITION:
    case PATH_SPACING: return 1;
    case COLOR:
    case TRANSFORM: return 4;
    default: return 2;
  }
}

void ValueTimeline::apply(Skeleton& skeleton, const KeySpan& span, float alpha) const {
  const Sample sample{&values[span.from * valuesPerKey()], &values[span.to * valuesPerKey()], span.progress};
  switch (property) {
    case COLOR: {
      Tint& color = skeleton.slots[target].color;
      return approachAll(sample, alpha, color.red, color.green, color.blue, color.alpha);
    }
    case IK:
      // A direction has no halfway, so it follows the sign of the first key's second value at
      // once, and only the mix is blended.
      skeleton.ikPoses[target].bendDirection = sample.from[1] < 0 ? -1 : 1;
      return approachAll(sample, alpha, skeleton.ikPoses[target].mix);
    case TRANSFORM: {
      TransformPose& pose = skeleton.transformPoses[target];
      return approachAll(sample, alpha, pose.rotateMix, pose.translateMix, pose.scaleMix, pose.shearMix);
    }
    case PATH_POSITION: return approachAll(sample, alpha, skeleton.pathPoses[target].position);
    case PATH_SPACING: return approachAll(sample, alpha, skeleton.pathPoses[target].spacing);
    case PATH_MIX:
      return approachAll(sample, alpha, skeleton.pathPoses[target].rotateMix, skeleton.pathPoses[target].translateMix);
    default: return applyToBone(property, sample, skeleton.bones[target], alpha);
  }
}

void AttachmentTimeline::apply(Skeleton& skeleton, const KeySpan& span, float) const {
  skeleton.setAttachment(static_cast<int>(target), attachmentKeys[span.from]);
}

const std::vector<float>& DeformTimeline::frame(std::size_t key) const {
  return frames[key].empty() ? attachment->vertices.values : frames[key];
}

void DeformTimeline::apply(Skeleton& skeleton, const KeySpan& span, float alpha) const {
  Slot& slot = skeleton.slots[target];
  if (!takesDeformOf(slot.attachment.get(), attachment.get())) return;
  const Vertices& vertices = attachment->vertices;
  // An unweighted deform starts from the attachment's own positions, so that a partial `alpha`
  // blends from the undeformed shape. A weighted one holds offsets and starts from the zeros that
  // `resize` fills in.
  if (slot.deform.empty() && !vertices.isWeighted()) slot.deform = vertices.values;
  slot.deform.resize(vertices.deformLength());

  const Sample sample{frame(span.from).data(), frame(span.to).data(), span.progress};
  for (std::size_t i = 0; i < slot.deform.size(); ++i) approach(slot.deform[i], sample[i], alpha);
}

void DrawOrderTimeline::apply(Skeleton& skeleton, const KeySpan& span, float) const {
  skeleton.drawOrder = orders[span.from];
}

}  // namespace vyx
