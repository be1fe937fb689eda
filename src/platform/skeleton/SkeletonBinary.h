#pragma once

#include "base/Bytes.h"
#include "platform/skeleton/AttachmentLoader.h"
#include "platform/skeleton/SkeletonData.h"

namespace vyx {

/// Reads skeleton files.
class SkeletonBinary {
public:
  static constexpr int BONE_ROTATE = 0;
  static constexpr int BONE_TRANSLATE = 1;
  static constexpr int BONE_SCALE = 2;
  static constexpr int BONE_SHEAR = 3;
  static constexpr int SLOT_ATTACHMENT = 0;
  static constexpr int SLOT_COLOR = 1;
  static constexpr int PATH_POSITION = 0;
  static constexpr int PATH_SPACING = 1;
  static constexpr int PATH_MIX = 2;
  static constexpr int CURVE_LINEAR = 0;
  static constexpr int CURVE_STEPPED = 1;
  static constexpr int CURVE_BEZIER = 2;

  explicit SkeletonBinary(Ref<AttachmentLoader> attachmentLoader);

  /// The factor for every length that is read.
  float getScale() const { return scale_; }
  void setScale(float scale) { scale_ = scale; }

  /// Throws on a damaged file: one that ends early or holds an unknown type, or a count or index out of range.
  Ref<SkeletonData> readSkeletonData(ByteView source) const;

private:
  Ref<AttachmentLoader> attachmentLoader_;
  float scale_ = 1;
};

}  // namespace vyx
