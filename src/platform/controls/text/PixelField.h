#pragma once

#include <string>
#include <vector>

#include "platform/display/Align.h"
#include "platform/host/Bitmap.h"
#include "platform/host/Glyphs.h"

namespace vyx {

/// A text set in the screen's own pixels, which can draw itself into a bitmap. Positions count characters, and points
/// are measured from the view port's corner.
class PixelField {
public:
  struct Format {
    std::string family;
    int size = 12;
    bool bold = false;
    bool multiline = false;
    std::uint32_t color = 0;
    HAlign align = HAlign::Left;
    VAlign verticalAlign = VAlign::Top;

    bool operator==(const Format&) const = default;
  };

  /// Where it lies in the back buffer.
  Rect viewPort;
  Format format;

  /// Sets the text by the view port and the format as they are now, scrolled so that `caret` is in view.
  void layOut(std::u32string text, std::size_t caret);
  Point textSize() const { return textSize_; }
  /// As high as a line and without width, before that character.
  Rect caretAt(std::size_t position) const;
  /// The nearest place between two characters.
  std::size_t positionAt(Point point) const;
  /// One rectangle for each line of that part of the text.
  std::vector<Rect> areasOf(std::size_t begin, std::size_t end) const;
  void drawInto(Bitmap& bitmap) const;

private:
  struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    double x = 0;
    double width = 0;
  };

  GlyphStyle styleFor(char32_t character) const;
  void breakLines();
  double widthOf(std::size_t begin, std::size_t end) const;
  std::size_t lineOf(std::size_t position) const;
  void scrollTo(std::size_t caret);

  std::u32string text_;
  std::vector<int> advances_;
  std::vector<Line> lines_{1};
  double lineHeight_ = 0;
  Point textSize_;
  /// Where the first line's area begins.
  Point origin_;
};

}  // namespace vyx
