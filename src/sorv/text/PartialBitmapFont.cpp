/*
 * Draws a font's glyphs into an atlas, lays texts out with them and turns the resulting records
 * into images of a mesh batch. The constructor draws the glyphs, `layoutText` has `TextLayout`
 * place them in records, and `addGlyphs` adds the visible records to the batch. All fonts share
 * one `State`, with the pooled bitmaps, the number for registered names and a scratch text and
 * records. What is read into that scratch text lasts only until the next text is read.
 */
#include "sorv/text/PartialBitmapFont.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "base/Logger.h"
#include "base/Utf.h"
#include "platform/display/Display.h"
#include "sorv/text/ColorTextField.h"
#include "sorv/text/GlyphAtlas.h"

namespace vyx {
namespace {

constexpr std::string_view NUMBER_FONT = "num1";
/// A pooled buffer may have up to this many times the area that is asked for.
constexpr double MAX_WASTE = 4;
constexpr int POOLED_SIDE_LIMIT = 4096;
constexpr std::size_t MAX_POOLED = 4;
// A glyph takes four vertices. `addGlyphs` cuts the records at this count before it looks at
// `visible`, so hidden ones use up room as well.
constexpr std::size_t MAX_GLYPHS = Vertex::MAX_COUNT / 4;

struct State {
  std::vector<Ref<Bitmap>> bitmapCache;
  int registerBitmapFontId = 0;
  bool forceHighQuality = false;
  MarkedText text;
  CharLocations records;
};

/// To whole pixels. Halves all go the same way, whatever rounding errors they carry: else a line would come out uneven.
double snapped(double points, double scale) {
  // At scale 2, 10.25 points are 20.5 pixels; with 0.499 added that is 20.999, so it goes down to
  // 20 pixels, or 10 points. 10.26 goes up to 21 pixels, or 10.5 points.
  return std::floor(points * scale + 0.499) / scale;
}

void addGlyphs(MeshBatch& batch, std::span<const CharLocationInfo> records) {
  for (const CharLocationInfo& record : records.first(std::min(records.size(), MAX_GLYPHS))) {
    if (!record.visible) continue;
    const Texture& glyph = *record.texture;
    Rect area(record.x, record.y, glyph.width() * record.scale, glyph.height() * record.scale);
    // Only an unscaled glyph has its pixels match those of the screen, so a scaled one keeps its
    // exact place.
    if (record.scale == 1) {
      area.x = snapped(area.x, glyph.scale());
      area.y = snapped(area.y, glyph.scale());
    }
    batch.addImage(glyph, area, record.color & Vertex::WHITE);
  }
}

}  // namespace

// The set may come unsorted and with duplicates; sorting first matters, since `unique` drops only
// equal neighbours. A size of 12.7 becomes 12, and 0.5 becomes 1. The forced quality is read just
// here, so a later `setForceHighQuality` leaves a finished font as it is.
PartialBitmapFont::PartialBitmapFont(FontStyle style, std::string_view charSet)
    : BitmapFont(nullptr),
      style_(std::move(style)),
      codes_(utf::decode(style_.font == NUMBER_FONT ? NUMERIC : charSet)) {
  std::ranges::sort(codes_);
  codes_.erase(std::unique(codes_.begin(), codes_.end()), codes_.end());
  style_.size = std::max(toInt32(style_.size), 1);
  style_.highQuality |= forceHighQuality();
  setMetrics(style_.size, style_.size, style_.size);
  drawGlyphs();
}

// Runs again from `layoutText` when the screen's factor no longer equals `screenScale_`, which is
// why the font keeps `style_` and `codes_`.
void PartialBitmapFont::drawGlyphs() {
  GlyphAtlas atlas(style_, codes_, Display::contentScaleFactor());
  screenScale_ = Display::contentScaleFactor();
  outlineAdjustment_ = atlas.outlineAdjustment;
  // An earlier texture lives on in the fields that still show it.
  setTexture(atlas.texture);
  for (BitmapChar& glyph : atlas.glyphs) addChar(std::move(glyph));
}

Ref<PartialBitmapFont> PartialBitmapFont::createFont(std::string font, double size, bool bold, bool outline,
                                                     std::uint32_t outlineColor, double outlineStrength,
                                                     double outlineBlur, std::string_view charSet, bool highQuality) {
  return make<PartialBitmapFont>(
      FontStyle{std::move(font), size, bold, outline, outlineColor, outlineStrength, outlineBlur, highQuality},
      charSet);
}

Ref<PartialBitmapFont> PartialBitmapFont::createAndRegisterBitmapFont(ColorTextField& field, std::string_view charSet) {
  FontStyle style = field.fontStyle();
  style.highQuality = false;
  auto font = make<PartialBitmapFont>(std::move(style), charSet);
  int& id = runLong<State>().registerBitmapFontId;
  // The number stays below the largest `int` and starts over at 0, so adding 1 cannot overflow.
  id = (id + 1) % std::numeric_limits<int>::max();
  registerBitmapFont(font, std::to_string(id));
  field.setFontName(font->name());
  return font;
}

void PartialBitmapFont::registerBitmapFont(const Ref<PartialBitmapFont>& font, std::string name) {
  font->setName(std::move(name));
  TextField::registerCompositor(font, font->name());
}

void PartialBitmapFont::unregisterBitmapFont(const Ref<PartialBitmapFont>& font, bool dispose) {
  if (font) TextField::unregisterCompositor(font->name(), dispose);
}

Ref<PartialBitmapFont> PartialBitmapFont::find(std::string_view name) {
  const auto font = TextField::getCompositor(name).as<PartialBitmapFont>();
  return font && !font->isDisposed() ? font : nullptr;
}

bool PartialBitmapFont::forceHighQuality() {
  return runLong<State>().forceHighQuality;
}

void PartialBitmapFont::setForceHighQuality(bool value) {
  runLong<State>().forceHighQuality = value;
}

// Sizes are compared by width first and by height between equal widths, and the smallest that
// holds the request wins. For 100 by 100, a buffer of 200 by 200 has exactly four times the area
// and is still taken, while 201 by 200 is passed up for a new bitmap. A buffer leaves the pool
// when it is handed out, so that no two callers draw into it; `keepBitmapData` brings it back.
Ref<Bitmap> PartialBitmapFont::getBitmapData(int width, int height) {
  auto& pool = runLong<State>().bitmapCache;
  Ref<Bitmap> best;
  std::pair bestSize(POOLED_SIDE_LIMIT, POOLED_SIDE_LIMIT);
  for (const Ref<Bitmap>& buffer : pool) {
    const std::pair size(buffer->width(), buffer->height());
    if (size.first < width || size.second < height || size >= bestSize) continue;
    best = buffer;
    bestSize = size;
  }
  if (!best || best->width() * best->height() > MAX_WASTE * width * height) return make<Bitmap>(width, height);
  std::erase(pool, best);
  return best;
}

void PartialBitmapFont::keepBitmapData(const Ref<Bitmap>& buffer) {
  if (!buffer) return;
  auto& pool = runLong<State>().bitmapCache;
  // A buffer pooled twice could be handed out to two callers at once.
  if (std::ranges::find(pool, buffer) != pool.end()) return;
  buffer->clear();
  pool.push_back(buffer);
  // A few buffers serve the next builds; more would only hold memory.
  if (pool.size() > MAX_POOLED) pool.erase(pool.begin());
}

void PartialBitmapFont::disposeKeepBitmapData() {
  runLong<State>().bitmapCache.clear();
}

// Line breaks need no glyph, since the layout handles them before it looks for one.
bool PartialBitmapFont::holds(std::string_view plainText) const {
  for (std::size_t offset = 0; offset < plainText.size();) {
    const char32_t code = utf::next(plainText, offset);
    if (code != U'\n' && code != U'\r' && !getChar(code)) return false;
  }
  return true;
}

void PartialBitmapFont::layoutText(CharLocations& records, double width, double height, std::string_view text,
                                   TextFormat& format, const TextOptions& options, double typingSpeed) {
  MarkedText& marked = runLong<State>().text;
  // Comes first because it may throw: a bad code then leaves both the records and the format
  // untouched.
  marked.read(text);
  TextLayout::Settings settings(width, height, format, options);
  settings.typingSpeed = typingSpeed;
  format.setSize(layoutText(records, marked, settings));
}

double PartialBitmapFont::layoutText(CharLocations& records, const MarkedText& text, TextLayout::Settings settings) {
  // Must precede the layout, which takes both the measures and the textures of the glyphs into the
  // records. A disposed font is not drawn again.
  if (screenScale_ != Display::contentScaleFactor() && !isDisposed()) drawGlyphs();
  settings.onelineMode = onelineMode_;
  // Overrides what the caller put into the settings. The letter spacing goes to whole pixels: 1
  // point at a factor of 1.5 is 1.5 pixels, cut to 1, which is about 0.67 points.
  settings.spacing = outlineAdjustment_ + snapped(letterSpacing_, screenScale_);
  return TextLayout::run(*this, text, settings, records);
}

void PartialBitmapFont::fillMeshBatch(MeshBatch& batch, double width, double height, std::string_view text,
                                      TextFormat& format, const TextOptions& options) {
  auto& state = runLong<State>();
  if (const auto fault = state.text.readSafely(text)) Logger::warn("{}", *fault);
  // The fitted size that this returns is dropped, which is what keeps the format unchanged.
  layoutText(state.records, state.text, {width, height, format, options});
  addGlyphs(batch, state.records);
  state.records.clear();
}

void PartialBitmapFont::applyMeshBatch(MeshBatch& batch, const CharLocations& records, int toCharIndex) {
  batch.clear();
  batch.setPosition(0, 0);
  // Counts records and not characters, so blanks do not add to it. A count beyond the end means
  // all of them.
  const std::size_t count = toCharIndex < 0 ? records.size() : static_cast<std::size_t>(toCharIndex);
  addGlyphs(batch, std::span(records).first(std::min(count, records.size())));
}

void PartialBitmapFont::onDispose() {
  BitmapFont::onDispose();
}

}  // namespace vyx
