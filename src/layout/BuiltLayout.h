#pragma once

#include <array>
#include <vector>

#include "layout/TextureTable.h"
#include "platform/display/Sprite.h"
#include "sorv/core/DisplayTreeUtil.h"

namespace vyx {

/// What a layout build hands back.
struct BuiltLayout : RefCounted {
  static constexpr auto POSE_PROPERTIES =
      std::to_array<std::string_view>({"x", "y", "rotation", "scaleX", "scaleY", "alpha"});
  using Pose = std::array<double, POSE_PROPERTIES.size()>;
  static Pose poseOf(const DisplayObject& element);

  struct Entry {
    Ref<DisplayObject> element;
    /// Its element object in the layout data.
    Json data;
    /// Where its parameters put it.
    Pose pose;
  };

  Ref<DisplayObject> object;
  /// Every element of the build and of its sub-layouts, parents first.
  std::vector<Entry> params;
  /// The layout file.
  Json data;
  Ref<TextureTable> textureCache;

  /// `object` as what it is; throws when it is no `T`.
  template <class T = Sprite>
  Ref<T> root() const {
    auto typed = object.as<T>();
    if (!typed) throwError("the layout's root is of another class");
    return typed;
  }
  /// The first element of that name, depth first. Throws when there is none or it is no `T`.
  template <class T = DisplayObject>
  Ref<T> get(std::string_view name) const {
    return DisplayTreeUtil::get<T>(*object, name);
  }

  /// Null for an element that is not of this build.
  const Json& dataOf(const DisplayObject& element) const;
};

}  // namespace vyx
