#pragma once

#include <cstdint>
#include <vector>

#include "platform/display/texture/Texture.h"

namespace vyx {

/// One laid-out glyph.
struct CharLocationInfo {
  Ref<Texture> texture;
  /// Its top left corner in the text field.
  double x = 0;
  double y = 0;
  double scale = 1;
  /// Only red, green and blue count.
  std::uint32_t color = 0;
  /// Where the character stands in the text after the hook's replacements, in UTF-16 units, markup included.
  int idx = 0;
  /// The sum of the "WAIT" codes before it.
  int waitCount = 0;
  /// In characters a second; 0 for the typing field's own speed.
  double typingSpeed = 0;
  char32_t word = 0;
  bool visible = true;
};

/// In reading order. Whoever lays out again into the same list allocates nothing.
using CharLocations = std::vector<CharLocationInfo>;

}  // namespace vyx
