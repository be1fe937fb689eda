#pragma once

#include <memory>
#include <string>

#include "platform/skeleton/Attachments.h"
#include "platform/skeleton/Keyframes.h"

namespace vyx {

class Skeleton;

/// One keyed property of a skeleton. Before its first key a timeline leaves the property as it is.
struct Timeline {
  virtual ~Timeline() = default;

  /// Moves the property by the share `alpha` toward its keyed value. What cannot blend is simply set.
  virtual void apply(Skeleton& skeleton, const KeySpan& span, float alpha) const = 0;

  Keyframes keys;
  /// The index of the bone, slot or constraint.
  std::size_t target = 0;
};

/// A few numbers for each key. Those of bones are relative to the setup pose: scales multiply, the others add.
struct ValueTimeline final : Timeline {
  enum Property { ROTATE, TRANSLATE, SCALE, SHEAR, COLOR, IK, TRANSFORM, PATH_POSITION, PATH_SPACING, PATH_MIX };

  explicit ValueTimeline(Property property) : property(property) {}

  std::size_t valuesPerKey() const;
  void apply(Skeleton& skeleton, const KeySpan& span, float alpha) const override;

  Property property;
  std::vector<float> values;
};

struct AttachmentTimeline final : Timeline {
  void apply(Skeleton& skeleton, const KeySpan& span, float alpha) const override;

  /// An empty one clears the slot.
  std::vector<std::string> attachmentKeys;
};

struct DeformTimeline final : Timeline {
  void apply(Skeleton& skeleton, const KeySpan& span, float alpha) const override;
  /// Positions or, for weighted vertices, offsets.
  const std::vector<float>& frame(std::size_t key) const;

  Ref<VertexAttachment> attachment;
  /// An empty one stands for the attachment's own unweighted vertices.
  std::vector<std::vector<float>> frames;
};

struct DrawOrderTimeline final : Timeline {
  void apply(Skeleton& skeleton, const KeySpan& span, float alpha) const override;

  std::vector<std::vector<int>> orders;
};

}  // namespace vyx
