#pragma once

#include "layout/BuiltLayout.h"

namespace vyx {

/// Turns layout data, parsed or as JSON text, into a display tree. It loads nothing: resources come from `textures`
/// (without it, from the table installed in `AssetMediator`) and from the assets. Throws for invalid data.
class LayoutBuilder {
public:
  static Ref<BuiltLayout> build(const Json& layoutData, const Ref<TextureTable>& textures = {});
  /// The root alone.
  static Ref<DisplayObject> create(const Json& layoutData, const Ref<TextureTable>& textures = {});
};

}  // namespace vyx
