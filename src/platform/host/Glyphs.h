#pragma once

#include <cstdint>
#include <string_view>

#include "platform/host/Bitmap.h"

namespace vyx {

struct GlyphStyle {
  /// "std", "std_bold", "std_thin", "std_thinner", "num1", "time" or "Verdana". No other has embedded glyphs.
  std::string_view family = "std_thin";
  /// In pixels.
  int size = 12;
  bool bold = false;
  /// Fits the strokes to the pixel rows.
  bool highQuality = false;
  /// False: the system's fonts, which draw a box for a printable character that they lack too.
  bool embedded = true;
};

struct GlyphSize {
  /// The advance.
  int width = 0;
  /// Of the line; 0 only for a character that the font lacks.
  int height = 0;
  /// How far the ink reaches left of the origin and right of the advance, as the tail of a "j" or the accent of an
  /// "í" do: room that a picture of the character alone needs, and that its neighbours in a word share.
  int overhangLeft = 0;
  int overhangRight = 0;
};

/// In pixels from the baseline, negative above it.
struct FontMetrics {
  double emTop = 0;
  double emHeight = 0;
  double strikethroughOffset = 0;
};

/// How much of each pixel a drawn character covers, a byte a pixel and row by row, and where that lies from the top
/// left corner of its em box.
struct GlyphInk {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  const std::uint8_t* coverage = nullptr;
};

/// Draws single characters from the vector fonts. Throws when the embedded fonts are not installed.
class Glyphs {
public:
  /// How far `draw` sets a character in from the left and from the top.
  static constexpr int INSET = 2;

  /// All zero for a character that the font lacks.
  static GlyphSize measure(const GlyphStyle& style, char32_t character);
  /// Lays the character over the picture, with the top left corner of its em box at `at` plus the inset.
  static void draw(Bitmap& target, const GlyphStyle& style, char32_t character, Point at,
                   std::uint32_t color = 0xFFFFFFFF);
  /// What `draw` lays down, without the inset: for those who place it themselves. All zero for a character that the
  /// font lacks; the coverage is valid until the next call.
  static GlyphInk ink(const GlyphStyle& style, char32_t character);
  /// All families share one em box, so that they mix on a line.
  static FontMetrics metrics(std::string_view family, double size);
};

}  // namespace vyx
