#pragma once

#include <string>
#include <vector>

#include "base/StringMap.h"
#include "platform/skeleton/AtlasRegion.h"

namespace vyx {

/// The pictures of a skeleton. Blank lines separate the pages of its text:
///
///     hero-page.png
///     size 256 128
///     region head x=0 y=0 width=60 height=40
///     region cape x=62 y=0 width=50 height=90 rotated=1 left=4 top=2 fullWidth=64 fullHeight=96
///
/// Width and height are those of the upright picture; a rotated one lies turned a quarter clockwise. A trimmed one
/// says where it stood in its full size.
class SkeletonAtlas : public RefCounted {
public:
  /// `pages` holds the texture of each page name. Throws on malformed text.
  SkeletonAtlas(std::string_view text, const StringMap<Ref<Texture>>& pages);

  static std::vector<std::string> getPageNames(std::string_view text);

  const AtlasRegion* findRegion(std::string_view name) const;

private:
  StringMap<AtlasRegion> regions_;
};

}  // namespace vyx
