/*
 * Puts off laying out a text until it is drawn or measured. Setters and the format's change event
 * merely raise a flag and ask for a redraw; composeIfRequired later empties the batch, has it
 * filled by the compositor for the font name or by a font rasterized for this very text, and
 * lowers the flag. With auto size the glyphs' bounds then become the area. The compositors lie in
 * one State under lowercased names.
 */
#include "platform/display/text/TextField.h"

#include <algorithm>
#include <cctype>

#include "base/StringMap.h"
#include "platform/display/Display.h"
#include "platform/display/render/Painter.h"
#include "platform/host/FrameLoop.h"

namespace vyx {
namespace {

/// The room that a text gets in a direction without a limit.
constexpr double BOUNDLESS = 10000;

// The key is a member so that its memory serves one lookup after another.
struct State {
  StringMap<Ref<TextCompositor>> compositors;
  std::string key;
};

/// Valid until the next call.
const std::string& keyOf(std::string_view name) {
  std::string& key = runLong<State>().key = name;
  for (char& letter : key) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return key;
}

}  // namespace

// In the order of the enumerators.
std::span<const std::string_view> enumNames(TextAutoSize /*type*/) {
  static constexpr std::string_view NAMES[] = {"none", "horizontal", "vertical", "bothDirections"};
  return NAMES;
}

const PropertyList& TextField::classProperties() {
  using F = TextField;
  static const PropertyList list(DisplayObjectContainer::classProperties(),
                                 {
                                     property<&F::text, &F::setText>("text"),
                                     property<&F::format, &F::setFormat>("format"),
                                     property<&F::color, &F::setColor>("color"),
                                     property<&F::wordWrap, &F::setWordWrap>("wordWrap"),
                                     property<&F::autoScale, &F::setAutoScale>("autoScale"),
                                     property<&F::autoSize, &F::setAutoSize>("autoSize"),
                                     property<&F::border, &F::setBorder>("border"),
                                 });
  return list;
}

TextField::TextField(double width, double height, std::string text, const Ref<TextFormat>& format)
    : text_(std::move(text)), area_(width, height) {
  if (format) format_->copyFrom(*format);
  // Added after the copy, which needs no event, as a new field starts out needing composition.
  format_->addEventListener(Event::CHANGE, bind(&TextField::setRequiresRecomposition));
  batch_->setTouchable(false);
  batch_->setPixelSnapping(true);
  DisplayObjectContainer::addChildAt(batch_, 0);
}

void TextField::registerCompositor(const Ref<TextCompositor>& compositor, std::string_view name) {
  runLong<State>().compositors[keyOf(name)] = compositor;
}

void TextField::unregisterCompositor(std::string_view name, bool dispose) {
  // Taken out of the map before it is disposed; an unknown name yields an empty node, and nothing
  // happens.
  const auto entry = runLong<State>().compositors.extract(keyOf(name));
  if (entry && entry.mapped() && dispose) entry.mapped()->dispose();
}

Ref<TextCompositor> TextField::getCompositor(std::string_view name) {
  const auto& compositors = runLong<State>().compositors;
  const auto found = compositors.find(keyOf(name));
  return found != compositors.end() ? found->second : nullptr;
}

void TextField::setText(std::string_view text) {
  if (text_ == text) return;
  text_ = text;
  setRequiresRecomposition();
}

Rect TextField::textBounds() const {
  const_cast<TextField*>(this)->composeIfRequired();
  return batch_->getBounds(this);
}

void TextField::composeIfRequired() {
  // The exchange comes last so that the mark is set only when work follows. A call from within
  // fillBatch, say to measure the field, finds it set and returns at once.
  if (!requiresRecomposition_ || isDisposed() || std::exchange(composing_, true)) return;
  try {
    recompose();
  } catch (...) {
    // Lowered on failure too, so a text that fails is not tried again until something asks for it.
    requiresRecomposition_ = composing_ = false;
    throw;
  }
  requiresRecomposition_ = composing_ = false;
}

void TextField::reserveGlyphs(std::size_t count) {
  batch_->reserveImages(count);
  // And their text, at the longest that UTF-8 writes a character.
  text_.reserve(count * 4);
}

void TextField::setRequiresRecomposition() {
  requiresRecomposition_ = true;
  setRequiresRedraw();
}

void TextField::recompose() {
  batch_->clear();
  batch_->setPosition(0, 0);
  const bool fitsWidth = autoSize_ == TextAutoSize::Horizontal || autoSize_ == TextAutoSize::BothDirections;
  const bool fitsHeight = autoSize_ == TextAutoSize::Vertical || autoSize_ == TextAutoSize::BothDirections;
  fillBatch(fitsWidth ? BOUNDLESS : area_.x, fitsHeight ? BOUNDLESS : area_.y);
  if (!fitsWidth && !fitsHeight) return;
  // A centred text 60 wide lies at about 4970 in the boundless width; moving the batch by -4970
  // brings it to the area's left edge, and the area becomes 60 wide.
  const Rect glyphs = batch_->bounds();
  batch_->setPosition(fitsWidth ? -glyphs.x : 0, fitsHeight ? -glyphs.y : 0);
  area_ = {fitsWidth ? glyphs.width : area_.x, fitsHeight ? glyphs.height : area_.y};
}

void TextField::fillBatch(double width, double height) {
  glyphScale_ = Display::contentScaleFactor();
  if (text_.empty()) return;
  Ref<TextCompositor> compositor = getCompositor(format_->font());
  if (!compositor) compositor = BitmapFont::rasterize(text_, *format_);
  compositor->fillMeshBatch(*batch_, width, height, text_, *format_, options_);
}

void TextField::setWidth(double value) {
  // The width asked for includes the field's scale: 200 at a scale of -2 makes an area of 100. A
  // scale of 0 counts as 1.
  change(area_.x, value / (scaleX() != 0 ? std::abs(scaleX()) : 1));
}

void TextField::setHeight(double value) {
  change(area_.y, value / (scaleY() != 0 ? std::abs(scaleY()) : 1));
}

void TextField::render(Painter& painter) {
  // Sets the flag directly, as drawing is already under way and no redraw needs asking for.
  if (glyphScale_ != 0 && glyphScale_ != Display::contentScaleFactor()) requiresRecomposition_ = true;
  FrameLoop::guard([this] { composeIfRequired(); });
  DisplayObjectContainer::render(painter);
  if (border_) drawBorder(painter);
}

// The four strips lie inside the area, so a border does not enlarge the bounds.
void TextField::drawBorder(Painter& painter) const {
  const auto [width, height] = area_;
  for (const Rect& side :
       {Rect(0, 0, width, 1), Rect(0, height - 1, width, 1), Rect(0, 0, 1, height), Rect(width - 1, 0, 1, height)}) {
    painter.drawRectangle(side, {}, color());
  }
}

Rect TextField::getBounds(const DisplayObject* space) const {
  // Without auto size the area is known beforehand, and measuring need not compose.
  if (autoSize_ != TextAutoSize::None) const_cast<TextField*>(this)->composeIfRequired();
  return getTransformationMatrix(space).apply(Rect(0, 0, area_.x, area_.y));
}

}  // namespace vyx
