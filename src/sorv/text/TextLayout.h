#pragma once

#include <vector>

#include "platform/display/text/BitmapFont.h"
#include "platform/display/text/TextFormat.h"
#include "sorv/text/CharLocationInfo.h"
#include "sorv/text/MarkedText.h"

namespace vyx {

/// Breaks a text into lines, between words in Latin text and by the line rules in Japanese, and aligns them.
class TextLayout {
public:
  struct Settings {
    /// Takes the size, which is in multiples of the font's where negative, the colour, alignments and leading.
    Settings(double width, double height, const TextFormat& format, const TextOptions& options);

    double width;
    double height;
    double size;
    std::uint32_t color;
    HAlign horizontalAlign;
    VAlign verticalAlign;
    double leading;
    bool kerning;
    bool autoScale;
    bool onelineMode = false;
    /// Added to every advance, at the font's native size.
    double spacing = 0;
    double typingSpeed = 0;
  };

  /// Replaces the records, and answers the size at which they are set: smaller than asked if the text had to shrink.
  /// What does not fit is left out.
  static double run(const BitmapFont& font, const MarkedText& text, const Settings& settings, CharLocations& records);

private:
  /// A glyph in its line, at the font's native size.
  struct Placed {
    const BitmapChar* glyph;
    /// Of its character in the text.
    std::size_t position;
    double pen;
    double drop;
    double scale;
  };

  struct Line {
    /// Its glyphs are `placed_[first]` to just before `placed_[end]`.
    std::size_t first = 0;
    std::size_t end = 0;
    double top = 0;
    double scale = 0;
    bool sawSizeCode = false;
  };

  enum class Step { Continue, NewLine, Finished, OutOfRoom };

  TextLayout(const BitmapFont& font, const MarkedText& text, const Settings& settings);

  /// False when the text does not fit at this size.
  bool breakLines(double size);
  Step take(std::size_t position);
  Step overflow(char32_t code);
  void wrapWord();
  /// Takes the line's last glyph out, to be placed again; answers its character.
  char32_t takeBack();
  bool endsWithOpening() const;
  std::size_t lineLength() const { return placed_.size() - line_.first; }
  void endLine(bool revises);
  void reviseTextButtom();
  double indentOf(const Line& line) const;
  void place(CharLocations& records) const;

  const BitmapFont& font_;
  const MarkedText& text_;
  const Settings& settings_;
  std::vector<Placed>& placed_;
  std::vector<Line>& lines_;

  double ratio_ = 1;
  double wrapWidth_ = 0;
  Line line_;
  double pen_ = 0;
  /// The position of the character to take next.
  std::size_t next_ = 0;
  bool hanging_ = false;
  bool wrapped_ = false;
};

}  // namespace vyx
