#pragma once

#include "platform/display/element/PropertyValue.h"

namespace vyx {

/// The pictures that the engine needs before any resource can be loaded. They lie in a package folder of their own.
class EmbeddedAssets {
public:
  static constexpr std::string_view FOLDER = "embedded";
  /// Pixels to a point.
  static constexpr double SCALE = 2;

  // These throw when the package lacks them.
  static TextureList loadingFrames();
  static Ref<Texture> loadingTips();
  static Ref<Texture> sidePattern();
};

}  // namespace vyx
