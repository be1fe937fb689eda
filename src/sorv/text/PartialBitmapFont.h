#pragma once

#include <string>
#include <string_view>

#include "platform/display/text/BitmapFont.h"
#include "sorv/text/CharLocationInfo.h"
#include "sorv/text/FontStyle.h"
#include "sorv/text/TextLayout.h"

namespace vyx {

class ColorTextField;

/// A font that is drawn while the game runs and holds just the characters that are needed. Its measures are in points;
/// its glyphs are as fine as the screen, and are drawn again when that changes.
class PartialBitmapFont : public BitmapFont {
public:
  static constexpr std::string_view ALPHE_NUMERIC =
      R"( !"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\]^_abcdefghijklmnopqrstuvwxyz{}~)";
  /// All that the font "num1" ever holds.
  static constexpr std::string_view NUMERIC = "0123456789";
  /// The pixels that a row of an atlas takes at least before another begins.
  static constexpr int TEXTURE_BITMAP_WIDTH = 900;

  /// The size is cut to whole points.
  PartialBitmapFont(FontStyle style, std::string_view charSet);

  /// The font is the caller's, and registered nowhere.
  static Ref<PartialBitmapFont> createFont(std::string font, double size, bool bold = false, bool outline = false,
                                           std::uint32_t outlineColor = 0, double outlineStrength = 0,
                                           double outlineBlur = FontStyle::DEFAULT_BLUR,
                                           std::string_view charSet = ALPHE_NUMERIC, bool highQuality = false);
  /// A font in the field's style, registered under a new number, which the field then uses.
  static Ref<PartialBitmapFont> createAndRegisterBitmapFont(ColorTextField& field, std::string_view charSet);
  /// Names the font and registers it under that name.
  static void registerBitmapFont(const Ref<PartialBitmapFont>& font, std::string name);
  /// Null is harmless.
  static void unregisterBitmapFont(const Ref<PartialBitmapFont>& font, bool dispose = false);
  /// Null unless a living font of this class is registered under the name.
  static Ref<PartialBitmapFont> find(std::string_view name);

  /// While it is on, every font is built in high quality.
  static bool forceHighQuality();
  static void setForceHighQuality(bool value);

  /// A transparent buffer of at least that size: from the pool, unless all there are far too large.
  static Ref<Bitmap> getBitmapData(int width, int height);
  /// Clears the buffer and pools it, dropping the oldest beyond a few. Null is harmless.
  static void keepBitmapData(const Ref<Bitmap>& buffer);
  static void disposeKeepBitmapData();

  const FontStyle& style() const { return style_; }
  /// Whether it has a glyph for every character but the line breaks.
  bool holds(std::string_view plainText) const;

  /// Cuts the text at the right edge instead of wrapping it.
  bool onelineMode() const { return onelineMode_; }
  void setOnelineMode(bool value) { onelineMode_ = value; }
  int letterSpacing() const { return letterSpacing_; }
  void setLetterSpacing(int value) { letterSpacing_ = value; }

  /// Replaces the records. The size at which the text fitted stays in the format. Throws `InvalidMarkupError`.
  void layoutText(CharLocations& records, double width, double height, std::string_view text, TextFormat& format,
                  const TextOptions& options = {}, double typingSpeed = 0);
  /// The same for a text that is already read; answers the size at which it fitted.
  double layoutText(CharLocations& records, const MarkedText& text, TextLayout::Settings settings);
  /// A text with a bad code is logged and shown as it is written. The format is left alone.
  void fillMeshBatch(MeshBatch& batch, double width, double height, std::string_view text, TextFormat& format,
                     const TextOptions& options) override;
  /// Replaces the batch's content with the visible ones among the first `toCharIndex` records; negative: among all.
  static void applyMeshBatch(MeshBatch& batch, const CharLocations& records, int toCharIndex = -1);

protected:
  void onDispose() override;

private:
  void drawGlyphs();

  FontStyle style_;
  std::u32string codes_;
  /// The content scale factor that the glyphs were drawn for.
  double screenScale_ = 0;
  double outlineAdjustment_ = 0;
  int letterSpacing_ = 0;
  bool onelineMode_ = false;
};

}  // namespace vyx
