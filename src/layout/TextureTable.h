#pragma once

#include <memory>

#include "base/Json.h"
#include "base/Ref.h"
#include "base/StringMap.h"
#include "base/Xml.h"

namespace vyx {

class Texture;

/// What was loaded for one build, by name.
struct TextureTable : RefCounted {
  /// Null for a region that its atlas lacks.
  StringMap<Ref<Texture>> textures;
  /// Particle settings, under their name followed by ".pex".
  StringMap<std::shared_ptr<const Xml>> particles;
  /// The sub-layouts that the package lacks.
  StringMap<Json> layouts;
};

}  // namespace vyx
