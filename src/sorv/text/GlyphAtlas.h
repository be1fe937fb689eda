#pragma once

#include <string_view>
#include <vector>

#include "platform/display/text/BitmapFont.h"
#include "sorv/text/FontStyle.h"

namespace vyx {

/// Characters drawn in white into one texture, whose buffer comes from `PartialBitmapFont`'s pool. Every glyph measures
/// whole pixels and hangs from the top of the em box, so that plain and outlined text share a baseline. Its region
/// holds all of its ink, and its x offset and advance are the font's: the ink that a font sets beyond the advance, as a
/// "j"'s tail, reaches over the neighbours in a word instead of pushing them apart.
struct GlyphAtlas {
  /// `scale` is the pixels to a point.
  GlyphAtlas(const FontStyle& style, std::u32string_view codes, double scale);

  Ref<Texture> texture;
  std::vector<BitmapChar> glyphs;
  /// To be added to every advance: outlined glyphs overlap in their margins.
  double outlineAdjustment = 0;
};

}  // namespace vyx
