#pragma once

#include "platform/host/Glyphs.h"

/// The one typeface of web pages. Its widths do not depend on the size, so a page breaks its lines alike at any scale.
namespace vyx::pageFont {

/// Falls back on the system's fonts.
GlyphStyle styleFor(char32_t character, int size, bool bold);
/// As a share of the size.
double advanceOf(char32_t character, bool bold);

}  // namespace vyx::pageFont
