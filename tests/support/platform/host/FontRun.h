#pragma once

#include <string_view>
#include <vector>

#include "platform/host/Bitmap.h"

namespace vyx {

/// Words with letters whose ink leaves their advance: a "j"'s tail reaches left of its origin, an "í"'s accent right of
/// its advance, a combining accent has no advance at all.
inline constexpr std::u32string_view WORDS_WITH_OVERHANGS[] = {
    U"Reykjavík", U"fjkjjjgjTjy,f.", U"Brasília Dalí Fjord kjøl", U"jíjìjïj", U"Reykjavi\u0301k",
};

/// The file of an embedded family, in its regular weight: "std_thin" or "std".
std::string_view fontFileOf(std::string_view family);

/// Where the vector font itself sets the ink of each character of a line: the middle of each character's ink, weighted
/// by its coverage, in pixels right of the line's origin, with the font's exact advances, `spacing` pixels more after
/// each character, and no hinting. What a word drawn glyph by glyph must keep to.
std::vector<double> inkMiddlesInRun(std::string_view fontFile, int pixelSize, std::u32string_view text,
                                    double spacing = 0);

/// The middle of the ink in that part of the picture, weighted by red, which is the coverage of white ink also under
/// a black outline; NaN without ink.
double inkMiddle(const Bitmap& bitmap, const Rect& area);

/// Fails where two inked neighbours stand further apart or closer than in `expected`, by more than `tolerance` pixels.
void expectSpacedAsInRun(const std::vector<double>& middles, const std::vector<double>& expected,
                         std::u32string_view text, double tolerance = 1);

}  // namespace vyx
