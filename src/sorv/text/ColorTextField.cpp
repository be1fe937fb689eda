/*
 * Shows marked-up text with bitmap fonts that are built on demand. Setters only raise flags; the
 * work happens in layOut, which reads the markup, obtains a font through checkBitmapFont and lets
 * that font place the glyphs. Pure ASCII texts of one style share a font, while any other text
 * gets a private one that this field registers and disposes. The format's font name links the two:
 * it holds the name of the registered font, by which the next layout finds it again.
 */
#include "sorv/text/ColorTextField.h"

#include <algorithm>
#include <cmath>

#include "base/Logger.h"
#include "base/Utf.h"
#include "platform/display/Display.h"
#include "sorv/core/SorvGlobal.h"

namespace vyx {

int ColorTextField::lineCount() const {
  // A division by the font size alone would count a line too many once a text has two.
  const double leading = std::max(format()->leading(), 0.0);
  const double pitch = fontSize() + leading;
  const double height = textBounds().height;
  // Written as negations so that NaN also ends here, with one line.
  if (!(pitch > 0) || !(height > 0)) return 1;
  // Leading lies only between lines, so one is added before dividing: two lines of size 20 with
  // leading 5 are 45 high, and (45 + 5) / 25 = 2.
  return std::max(1, static_cast<int>(std::lround((height + leading) / pitch)));
}

namespace {

constexpr double MAX_OUTLINE = 255;

// Scratch space that the fields share to save allocations, and the counter behind the names of
// private fonts. Its contents are good for one layout only.
struct State {
  int seq = 0;
  MarkedText text;
  CharLocations records;
};

Ref<PartialBitmapFont> sharedAsciiFont(FontStyle style) {
  // Taken before the quality is switched off below, so that the next search with the same style
  // arrives at the same name.
  std::string name = style.sharedName();
  if (auto font = PartialBitmapFont::find(name)) return font;
  style.highQuality = false;
  auto font = make<PartialBitmapFont>(std::move(style), PartialBitmapFont::ALPHE_NUMERIC);
  PartialBitmapFont::registerBitmapFont(font, std::move(name));
  return font;
}

void drop(Ref<PartialBitmapFont>& font) {
  if (font) std::exchange(font, nullptr)->dispose();
}

}  // namespace

const PropertyList& ColorTextField::classProperties() {
  using F = ColorTextField;
  static const PropertyList list(TextField::classProperties(),
                                 {
                                     property<&F::fontName, &F::setFontName>("fontName"),
                                     property<&F::fontSize, &F::setFontSize>("fontSize"),
                                     property<&F::bold, &F::setBold>("bold"),
                                     property<&F::basefont, &F::setBasefont>("basefont"),
                                     property<&F::outline, &F::setOutline>("outline"),
                                     property<&F::outlineColor, &F::setOutlineColor>("outlineColor"),
                                     property<&F::outlineStrength, &F::setOutlineStrength>("outlineStrength"),
                                     property<&F::outlineBlur, &F::setOutlineBlur>("outlineBlur"),
                                     property<&F::onelineMode, &F::setOnelineMode>("onelineMode"),
                                     property<&F::highQuality, &F::setHighQuality>("highQuality"),
                                     property<&F::letterSpacing, &F::setLetterSpacing>("letterSpacing"),
                                 });
  return list;
}

ColorTextField::ColorTextField(double width, double height, std::string text, std::string fontName, double fontSize,
                               std::uint32_t color, bool bold)
    : TextField(width, height, std::move(text), make<TextFormat>(std::move(fontName), fontSize, color)) {
  format()->setBold(bold);
  DisplayObject::setTouchable(SorvGlobal::isBuilderMode());
}

ColorTextField::~ColorTextField() {
  PartialBitmapFont::unregisterBitmapFont(privateFont_);
}

std::string ColorTextField::getPlainText(std::string_view text) {
  MarkedText marked;
  marked.readLeniently(text);
  return marked.plainText();
}

bool ColorTextField::isAsciiText(std::string_view text) {
  // The bytes are read as unsigned: as signed chars, those from 0x80 up would be negative and
  // pass. An empty text counts as ASCII.
  return std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
}

void ColorTextField::updateValuesFrom(const ColorTextField& from) {
  if (text() == from.text()) return;
  // Set on the format directly, so this field looks up the font that the other has already built
  // instead of building its own.
  format()->setFont(from.fontName());
  setText(from.text());
}

void ColorTextField::flush() {
  dropPrivateFont();
  needsUpdateFont_ = needsArrange_ = true;
  setRequiresRecomposition();
}

void ColorTextField::setText(std::string_view text) {
  // A leading % marks a key of the UI texts. A lone % and an unknown key are shown literally.
  const auto found = text.size() > 1 && text.starts_with('%') ? SorvGlobal::getUIText(text) : std::nullopt;
  if (found) text = *found;
  if (text == this->text()) return;
  needsArrange_ = true;
  loggedBadMarkup_ = false;
  TextField::setText(text);
}

void ColorTextField::setTextCutToFit(std::string_view text) {
  const auto fits = [this](std::string_view shown) {
    setText(shown);
    validate();
    // The layout shrinks a text that does not fit, so a fitted size below the font size means that
    // it was too long.
    return fittedSize() >= fontSize();
  };
  if (fits(text)) return;
  // The longest start that fits with the ellipsis after it: a start that fits has no longer start before it that
  // does not.
  const auto cut = [text](std::size_t length16) {
    std::string start(utf::substr16(text, 0, length16));
    while (!start.empty() && (start.back() == ' ' || start.back() == '\n')) start.pop_back();
    return start + "...";
  };
  std::size_t low = 0;
  std::size_t high = utf::length16(text);
  // Here low is the longest start taken to fit and high one that is too long. With 10 units of
  // which 6 fit, the tries are 5, 7 and 6, which leaves low at 6 and high at 7.
  while (low + 1 < high) {
    const std::size_t middle = (low + high) / 2;
    (fits(cut(middle)) ? low : high) = middle;
  }
  // The last try may have been one that failed, so the chosen start is set again. If not even one
  // unit fits, only the ellipsis remains.
  fits(cut(low));
}

void ColorTextField::setFontName(const std::string& name) {
  if (name == fontName()) return;
  format()->setFont(name);
  dropPrivateFont();
  needsArrange_ = true;
  // A font chosen by name is used as it is, provided that it is registered and holds the
  // characters; otherwise checkBitmapFont builds one.
  needsUpdateFont_ = false;
}

void ColorTextField::setFontSize(double size) {
  format()->setSize(size);
  // Replaces any strength set earlier, so an outline strength of one's own has to be set after the
  // size.
  style_.outlineStrength = size * FontStyle::STRENGTH_PER_POINT;
  needsUpdateFont_ = needsArrange_ = true;
}

void ColorTextField::setBold(bool value) {
  format()->setBold(value);
  needsUpdateFont_ = needsArrange_ = true;
}

void ColorTextField::setOutlineStrength(double value) {
  restyle(style_.outlineStrength, std::min(value, MAX_OUTLINE));
}

void ColorTextField::setOutlineBlur(double value) {
  restyle(style_.outlineBlur, std::min(value, MAX_OUTLINE));
}

FontStyle ColorTextField::fontStyle() const {
  FontStyle style = style_;
  style.size = fontSize();
  style.bold = bold();
  return style;
}

void ColorTextField::setRequiresRecomposition() {
  needsLayout_ = true;
  TextField::setRequiresRecomposition();
}

void ColorTextField::render(Painter& painter) {
  // The glyphs on show become useless when their font is disposed or the content scale changes.
  if (shownFont_ && (shownFont_->isDisposed() || shownScale_ != Display::contentScaleFactor())) {
    shownFont_ = nullptr;
    // A pending layout will fetch a font anyway, so only a finished one has to be declared
    // outdated.
    if (!needsLayout_) onGlyphsOutdated();
  }
  TextField::render(painter);
}

void ColorTextField::fillBatch(double width, double height) {
  CharLocations& records = runLong<State>().records;
  layOut(records, width, height);
  PartialBitmapFont::applyMeshBatch(meshBatch(), records);
  // Lets go of the glyphs' textures but keeps the list's memory for the next field.
  records.clear();
}

void ColorTextField::layOut(CharLocations& records, double width, double height, double typingSpeed) {
  MarkedText& marked = runLong<State>().text;
  const auto fault = marked.readSafely(text());
  // Warns once for each text; setText arms the warning again.
  if (fault && !std::exchange(loggedBadMarkup_, true)) Logger::warn("{}", *fault);

  TextLayout::Settings settings(width, height, *format(), options());
  settings.typingSpeed = typingSpeed;
  // A text that has to shrink keeps its font and is drawn scaled: one font build at most per change.
  const Ref<PartialBitmapFont> font = checkBitmapFont(marked.plainText());
  // Other fields may use the same font with other settings, so both are set right before each
  // layout.
  font->setOnelineMode(onelineMode_);
  font->setLetterSpacing(letterSpacing_);
  settings.size = font->layoutText(records, marked, settings);
  shownFont_ = font;
  shownScale_ = Display::contentScaleFactor();
  fittedSize_ = settings.size;
  needsLayout_ = false;
}

Ref<PartialBitmapFont> ColorTextField::checkBitmapFont(std::string_view plainText) {
  Ref<PartialBitmapFont> font = PartialBitmapFont::find(fontName());
  // A private font holds the characters of the text it was built for, so a changed text replaces
  // it. A shared or named font survives a change of text and is replaced only for a new style or a
  // character that it lacks.
  const bool isOutdated = needsUpdateFont_ || (needsArrange_ && font == privateFont_);
  if (!font || isOutdated || !font->holds(plainText)) font = preparePartialBitmapFont(plainText);
  needsUpdateFont_ = needsArrange_ = false;
  return font;
}

Ref<PartialBitmapFont> ColorTextField::preparePartialBitmapFont(std::string_view plainText) {
  dropPrivateFont();
  const FontStyle style = fontStyle();
  // A single character beyond ASCII moves the whole text to a private font, under a name made from
  // a fresh number.
  if (!isAsciiText(plainText)) {
    privateFont_ = make<PartialBitmapFont>(style, plainText);
    PartialBitmapFont::registerBitmapFont(privateFont_, style.privateName(++runLong<State>().seq));
  }
  Ref<PartialBitmapFont> font = privateFont_ ? privateFont_ : sharedAsciiFont(style);
  // Written to the format itself, since setFontName would drop the private font just made.
  format()->setFont(font->name());
  return font;
}

void ColorTextField::dropPrivateFont() {
  // Unregistered first, so that no search by name can find a disposed font.
  PartialBitmapFont::unregisterBitmapFont(privateFont_);
  drop(privateFont_);
}

void ColorTextField::onDispose() {
  dropPrivateFont();
  shownFont_ = nullptr;
  TextField::onDispose();
}

}  // namespace vyx
