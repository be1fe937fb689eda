/*
 * Decodes a binary skeleton into shared data, strictly front to back. Each list is read after
 * those it refers to, so indexes can be checked against what is already there: slots against
 * bones, constraints against bones or slots. Skins and animations have readers of their own that
 * work on the same input and data. Nothing marks where a field begins, so even unused values must
 * be read, and any change in the order of reads shifts all that follows.
 */
#include "platform/skeleton/SkeletonBinary.h"

#include <charconv>

#include "base/Error.h"
#include "platform/skeleton/AnimationReader.h"
#include "platform/skeleton/SkinReader.h"

namespace vyx {
namespace {

constexpr double LAST_VERSION_WITHOUT_DARK_COLOR = 3.5;

struct Format {
  bool nonessential = false;
  bool darkColor = false;
};

// Parsing stops where the number ends: "3.6.53" gives 3.6, which is above the limit, and "3.5.51"
// gives 3.5, which is not. Text without a leading number gives 0 and so counts as an old version.
double leadingNumber(std::string_view text) {
  double number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed);
  return number;
}

Format readHeader(DataInput& input, SkeletonData& data) {
  data.hash = input.readText();
  data.version = input.readText();
  data.width = input.readF32();
  data.height = input.readF32();
  // Braces evaluate their values from left to right. This and the other braced reads rely on that
  // to follow the order of the file.
  const Format format{input.readBool(), leadingNumber(data.version) > LAST_VERSION_WITHOUT_DARK_COLOR};
  if (format.nonessential) {
    data.fps = input.readF32();
    data.imagesPath = input.readText();
  }
  return format;
}

BoneData readBone(DataInput& input, const SkeletonData& data, Format format) {
  BoneData bone;
  bone.name = input.readText();
  // The first bone has no parent in the file. For the others the limit is the number of bones read
  // so far, which forces parents to come before their children, as the posing code needs.
  if (!data.bones.empty()) bone.parent = input.readIndex(data.bones.size());
  bone.setup = {input.readFloat(), input.readLength(), input.readLength(), input.readFloat(),
                input.readFloat(), input.readFloat(),  input.readFloat()};
  bone.length = input.readLength();
  bone.transformMode = input.readEnum(BoneData::NO_SCALE_OR_REFLECTION);
  // Read only to move past it, as is the dark color of a slot.
  if (format.nonessential) input.readColor();
  return bone;
}

SlotData readSlot(DataInput& input, const SkeletonData& data, Format format) {
  SlotData slot;
  slot.name = input.readText();
  slot.bone = input.readIndex(data.bones.size());
  slot.color = input.readColor();
  if (format.darkColor) input.readColor();
  slot.attachmentKey = input.readText();
  slot.blend = input.readEnum(SlotData::SCREEN);
  return slot;
}

// `targetCount` is the length of the list that the target points into: the slots for a path
// constraint, the bones for the other kinds.
ConstraintData readConstraint(DataInput& input, const SkeletonData& data, std::size_t targetCount) {
  ConstraintData constraint;
  constraint.name = input.readText();
  constraint.order = input.readIntAdvance(true);
  constraint.bones.resize(input.readCount());
  for (int& bone : constraint.bones) bone = input.readIndex(data.bones.size());
  constraint.target = input.readIndex(targetCount);
  return constraint;
}

IkConstraintData readIk(DataInput& input, const SkeletonData& data) {
  // Only the sign of the bend counts, and zero is taken as 1.
  return {readConstraint(input, data, data.bones.size()), {input.readFloat(), input.readI8() < 0 ? -1 : 1}};
}

TransformConstraintData readTransform(DataInput& input, const SkeletonData& data) {
  TransformConstraintData constraint{readConstraint(input, data, data.bones.size())};
  constraint.offsetRotation = input.readFloat();
  constraint.offsetX = input.readLength();
  constraint.offsetY = input.readLength();
  constraint.offsetScaleX = input.readFloat();
  constraint.offsetScaleY = input.readFloat();
  constraint.offsetShearY = input.readFloat();
  constraint.setup = {input.readFloat(), input.readFloat(), input.readFloat(), input.readFloat()};
  return constraint;
}

PathConstraintData readPath(DataInput& input, const SkeletonData& data) {
  PathConstraintData constraint{readConstraint(input, data, data.slots.size())};
  constraint.positionMode = input.readEnum(PathConstraintData::POSITION_PERCENT);
  constraint.spacingMode = input.readEnum(PathConstraintData::SPACING_PERCENT);
  constraint.rotateMode = input.readEnum(PathConstraintData::ROTATE_CHAIN_SCALE);
  constraint.offsetRotation = input.readFloat();
  // The modes must be known by now, because only lengths are scaled. At a scale of 2, a fixed
  // position of 30 becomes 60, while a percentage of 0.5 stays 0.5.
  constraint.setup = {input.readLength(constraint.positionMode == PathConstraintData::POSITION_FIXED),
                      input.readLength(constraint.spacingMode != PathConstraintData::SPACING_PERCENT),
                      input.readFloat(), input.readFloat()};
  return constraint;
}

SkeletonEvent readEvent(DataInput& input) {
  return {input.readText(), input.readIntAdvance(false), input.readFloat(), input.readString()};
}

Animation readAnimation(DataInput& input, const SkeletonData& data) {
  try {
    return AnimationReader(input, data).read();
  } catch (const std::exception& error) {
    // Errors in animations get this prefix; those from the other sections pass through unchanged.
    throw Error(std::string("Error reading skeleton file. : ") + error.what());
  }
}

template <class T, class Read>
void readList(DataInput& input, std::vector<T>& list, Read read) {
  // An item joins the list only once it is complete, so while it is being read the list's size
  // counts just the items before it. readBone depends on this.
  for (std::size_t left = input.readCount(); left > 0; --left) list.push_back(read());
}

}  // namespace

SkeletonBinary::SkeletonBinary(Ref<AttachmentLoader> attachmentLoader)
    : attachmentLoader_(std::move(attachmentLoader)) {
  if (!attachmentLoader_) throwError("attachmentLoader cannot be null.");
}

Ref<SkeletonData> SkeletonBinary::readSkeletonData(ByteView source) const {
  DataInput input(source, scale_);
  // The data is held here until the end, so an exception midway releases the unfinished skeleton
  // and the caller gets none of it.
  auto result = make<SkeletonData>();
  SkeletonData& data = *result;
  const Format format = readHeader(input, data);
  readList(input, data.bones, [&] { return readBone(input, data, format); });
  readList(input, data.slots, [&] { return readSlot(input, data, format); });
  readList(input, data.ikConstraints, [&] { return readIk(input, data); });
  readList(input, data.transformConstraints, [&] { return readTransform(input, data); });
  readList(input, data.pathConstraints, [&] { return readPath(input, data); });
  SkinReader(input, data, *attachmentLoader_, format.nonessential).read();
  readList(input, data.events, [&] { return readEvent(input); });
  readList(input, data.animations, [&] { return readAnimation(input, data); });
  return result;
}

}  // namespace vyx
