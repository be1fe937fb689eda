#pragma once

#include "base/Geometry.h"
#include "base/Ref.h"

namespace vyx {

class Texture;

/// Where a picture lies in a texture. Both the picture and the texture are measured from 0 to 1.
struct AtlasRegion {
  Ref<Texture> texture;
  Matrix pictureToTexture;
  /// The part of the picture that was kept when its clear border was cut away.
  Rect kept{0, 0, 1, 1};
};

}  // namespace vyx
