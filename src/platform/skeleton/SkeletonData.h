#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/skeleton/Animation.h"
#include "platform/skeleton/Skin.h"

namespace vyx {

/// A bone's place in its parent. As on the screen, y points down and angles are degrees clockwise.
struct BoneTransform {
  float rotation = 0;
  float x = 0;
  float y = 0;
  float scaleX = 1;
  float scaleY = 1;
  /// Further turns of the bone's x axis and y axis.
  float shearX = 0;
  float shearY = 0;
};

struct BoneData {
  /// What the bone's axes take over from its parent's. Its position always follows in full.
  enum TransformMode { NORMAL, ONLY_TRANSLATION, NO_ROTATION_OR_REFLECTION, NO_SCALE, NO_SCALE_OR_REFLECTION };

  std::string name;
  /// An earlier bone; -1 for the first.
  int parent = -1;
  BoneTransform setup;
  float length = 0;
  TransformMode transformMode = NORMAL;
};

struct SlotData {
  enum Blend { NORMAL, ADDITIVE, MULTIPLY, SCREEN };

  std::string name;
  int bone = 0;
  Tint color;
  std::string attachmentKey;
  Blend blend = NORMAL;
};

struct ConstraintData {
  std::string name;
  int order = 0;
  std::vector<int> bones;
  /// A bone, or the slot that holds the path.
  int target = 0;
};

struct IkPose {
  float mix = 1;
  /// 1: the second bone turns clockwise from the first.
  int bendDirection = 1;
};

struct IkConstraintData : ConstraintData {
  IkPose setup;
};

struct TransformPose {
  float rotateMix = 1;
  float translateMix = 1;
  float scaleMix = 1;
  float shearMix = 1;
};

struct TransformConstraintData : ConstraintData {
  float offsetRotation = 0;
  float offsetX = 0;
  float offsetY = 0;
  float offsetScaleX = 0;
  float offsetScaleY = 0;
  float offsetShearY = 0;
  TransformPose setup;
};

struct PathPose {
  float position = 0;
  float spacing = 0;
  float rotateMix = 1;
  float translateMix = 1;
};

struct PathConstraintData : ConstraintData {
  // A percentage counts the whole path as 1.
  enum PositionMode { POSITION_FIXED, POSITION_PERCENT };
  enum SpacingMode { SPACING_LENGTH, SPACING_FIXED, SPACING_PERCENT };
  enum RotateMode { ROTATE_TANGENT, ROTATE_CHAIN, ROTATE_CHAIN_SCALE };

  PositionMode positionMode = POSITION_FIXED;
  SpacingMode spacingMode = SPACING_LENGTH;
  RotateMode rotateMode = ROTATE_TANGENT;
  float offsetRotation = 0;
  PathPose setup;
};

/// What all skeletons of one file share. Its reader has checked every index in it.
struct SkeletonData : RefCounted {
  // -1 or null when there is none of that name.
  int findBoneIndex(std::string_view name) const { return indexOf(bones, name); }
  int findSlotIndex(std::string_view name) const { return indexOf(slots, name); }
  Skin* findSkin(std::string_view name) { return find(skins, name); }
  Skin* defaultSkin() { return hasDefaultSkin ? &skins.front() : nullptr; }
  const Animation* findAnimation(std::string_view name) { return find(animations, name); }

  std::string hash;
  std::string version;
  float width = 0;
  float height = 0;
  float fps = 0;
  std::string imagesPath;

  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<IkConstraintData> ikConstraints;
  std::vector<TransformConstraintData> transformConstraints;
  std::vector<PathConstraintData> pathConstraints;
  std::vector<Skin> skins;
  bool hasDefaultSkin = false;
  std::vector<SkeletonEvent> events;
  std::vector<Animation> animations;

private:
  template <class T>
  static int indexOf(const std::vector<T>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &T::name);
    return found != list.end() ? static_cast<int>(found - list.begin()) : -1;
  }

  template <class T>
  static T* find(std::vector<T>& list, std::string_view name) {
    const int index = indexOf(list, name);
    return index >= 0 ? &list[index] : nullptr;
  }
};

}  // namespace vyx
