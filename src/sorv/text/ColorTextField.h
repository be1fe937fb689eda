#pragma once

#include <string>
#include <string_view>

#include "platform/display/text/TextField.h"
#include "sorv/text/PartialBitmapFont.h"

namespace vyx {

/// The text of every screen, with "@[code]" markup. It finds or builds its font when it is next drawn or measured: one
/// that all ASCII texts of a style share, or a private one for just its characters. It takes no touches.
class ColorTextField : public TextField {
public:
  /// The size at which the text was last set: less than the font size where it had to shrink.
  double fittedSize() const { return fittedSize_; }
  VYX_PROPERTIES;

  /// This text is never looked up.
  explicit ColorTextField(double width = 100, double height = 32, std::string text = {},
                          std::string fontName = "Verdana", double fontSize = 24, std::uint32_t color = 0,
                          bool bold = false);
  ~ColorTextField() override;

  /// The characters that the text shows.
  static std::string getPlainText(std::string_view text);
  static bool isAsciiText(std::string_view text);

  /// Takes the other field's text, if it differs, and then its font too.
  virtual void updateValuesFrom(const ColorTextField& from);
  /// Gives up the private font until the field is next drawn.
  void flush();
  /// Composes now.
  void validate() { composeIfRequired(); }

  /// A text that begins with "%" is replaced by the UI text of that key, if there is one.
  void setText(std::string_view text) override;
  /// Sets a text that keeps the font's own size on one line: one too long for the field shows as much of its start as
  /// fits, followed by "...". Meant for a field that shrinks what does not fit.
  void setTextCutToFit(std::string_view text);

  /// A registered font, which is used for as long as it holds every character of the text.
  const std::string& fontName() const { return format()->font(); }
  void setFontName(const std::string& name);
  double fontSize() const { return format()->size(); }
  /// Also sets the outline strength that suits the size.
  void setFontSize(double size);
  bool bold() const { return format()->bold(); }
  void setBold(bool value);
  /// How many lines the laid-out text takes, at least one: the first is as high as its letters, each further one adds
  /// a line and its leading.
  int lineCount() const;
  /// The embedded font that the field's own fonts are drawn from.
  const std::string& basefont() const { return style_.font; }
  void setBasefont(const std::string& name) { restyle(style_.font, name); }

  bool outline() const { return style_.outline; }
  void setOutline(bool value) { restyle(style_.outline, value); }
  std::uint32_t outlineColor() const { return style_.outlineColor; }
  void setOutlineColor(std::uint32_t color) { restyle(style_.outlineColor, color); }
  double outlineStrength() const { return style_.outlineStrength; }
  void setOutlineStrength(double value);
  double outlineBlur() const { return style_.outlineBlur; }
  void setOutlineBlur(double value);

  bool onelineMode() const { return onelineMode_; }
  void setOnelineMode(bool value) { rearrange(onelineMode_, value); }
  /// Of private fonts.
  bool highQuality() const { return style_.highQuality; }
  void setHighQuality(bool value) { rearrange(style_.highQuality, value); }
  int letterSpacing() const { return letterSpacing_; }
  void setLetterSpacing(int value) { rearrange(letterSpacing_, value); }

  /// All that a font built for this field would be drawn with.
  FontStyle fontStyle() const;

  void setRequiresRecomposition() override;
  void render(Painter& painter) override;

protected:
  void fillBatch(double width, double height) override;
  void onDispose() override;

  /// Chooses the font and replaces the records.
  void layOut(CharLocations& records, double width, double height, double typingSpeed = 0);
  /// Whether anything has changed since the last layout.
  bool needsLayout() const { return needsLayout_; }
  /// Asks for a composition in which the last layout still holds.
  void requestQuads() { TextField::setRequiresRecomposition(); }
  /// The text is as it was, but its glyphs are gone or no longer as fine as the screen.
  virtual void onGlyphsOutdated() { setRequiresRecomposition(); }

private:
  template <class T>
  void rearrange(T& field, const T& value) {
    field = value;
    needsArrange_ = true;
    setRequiresRecomposition();
  }
  template <class T>
  void restyle(T& field, const T& value) {
    if (field == value) return;
    needsUpdateFont_ = true;
    rearrange(field, value);
  }

  Ref<PartialBitmapFont> checkBitmapFont(std::string_view plainText);
  Ref<PartialBitmapFont> preparePartialBitmapFont(std::string_view plainText);
  /// The font's like at another size.
  void dropPrivateFont();

  /// Its size and weight are unused: the format holds them.
  FontStyle style_{.outlineStrength = 1};
  Ref<PartialBitmapFont> privateFont_;
  /// Private too, for a text that is not set at its font's size.
  /// What the last layout was made with, and for which content scale factor.
  Ref<PartialBitmapFont> shownFont_;
  double shownScale_ = 0;
  double fittedSize_ = 0;
  int letterSpacing_ = 0;
  bool onelineMode_ = false;
  bool needsUpdateFont_ = false;
  bool needsArrange_ = false;
  bool needsLayout_ = true;
  bool loggedBadMarkup_ = false;
};

}  // namespace vyx
