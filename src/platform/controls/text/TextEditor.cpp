#include "platform/controls/text/TextEditor.h"

#include <algorithm>
#include <cmath>

#include "base/Utf.h"
#include "platform/display/Display.h"
#include "platform/display/render/Painter.h"

namespace vyx {
namespace {

constexpr double DEFAULT_FONT_SIZE = 12;
constexpr double MAX_FONT_PIXELS = 512;
constexpr char32_t MASK = U'*';
constexpr double MARK_THICKNESS = 2;
constexpr double BLINK_SECONDS = 1;
constexpr std::uint32_t SELECTION_COLOR = 0x4C8DFF;
constexpr double SELECTION_ALPHA = 0.4;

int bitmapSide(double pixels) {
  return static_cast<int>(std::min<double>(pixels, Bitmap::MAX_SIDE));
}

}  // namespace

const PropertyList& TextEditor::classProperties() {
  static const PropertyList list(Control::classProperties(),
                                 {property<&TextEditor::text, &TextEditor::setText>("text")});
  return list;
}

TextEditor::TextEditor() {
  addEventListener(Event::ADDED_TO_STAGE, bind([this] {
                     if (awaitsStage_) setFocus();
                   }));
  addEventListener(Event::REMOVED_FROM_STAGE, bind(&TextEditor::clearFocus));
}

void TextEditor::setText(std::string_view text) {
  if (text == text_) return;
  buffer_.setText(utf::decode(text));
  takeInEdit();
}

void TextEditor::takeInEdit() {
  blinkTime_ = 0;
  invalidate();
  std::string text = utf::encode(buffer_.text());
  if (text == text_) return;
  text_ = std::move(text);
  dispatchEventWith(Event::CHANGE);
}

void TextEditor::inherit(const TextEditor& former) {
  if (maxChars() == 0) setMaxChars(former.maxChars());
  if (restrict().empty()) setRestrict(former.restrict());
  setMultiline(multiline() || former.multiline());
  setDisplayAsPassword(masked_ || former.masked_);
  family_.inherit(former.family_);
  fontSize_.inherit(former.fontSize_);
  color_.inherit(former.color_);
  bold_.inherit(former.bold_);
  align_.inherit(former.align_);
  verticalAlign_.inherit(former.verticalAlign_);
  setText(former.text());
}

double TextEditor::pixelsPerPoint() const {
  return Display::contentScaleFactor();
}

/// At rest the snapshot is scaled like any picture; only what is being edited is set anew for every scale.
Point TextEditor::globalScale() const {
  if (!hasFocus()) return {1, 1};
  const Matrix matrix = getTransformationMatrix(nullptr);
  const Point scale(std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d));
  return scale.x > 0 && scale.y > 0 ? scale : Point(1, 1);
}

Rect TextEditor::fieldViewPort() const {
  const Point corner = Point(Window::stageArea().x, Window::stageArea().y) + localToGlobal() * pixelsPerPoint();
  const auto side = [](double pixels) { return pixels >= 1 ? std::round(pixels) : 1; };
  return {std::round(corner.x), std::round(corner.y), side(actualWidth() * fieldScale().x),
          side(actualHeight() * fieldScale().y)};
}

PixelField::Format TextEditor::fieldFormat(double scale) const {
  const double pixels = (fontSize() > 0 ? fontSize() : DEFAULT_FONT_SIZE) * scale;
  const int size = std::max(toInt32(std::min(pixels, MAX_FONT_PIXELS)), 1);
  return {fontFamily(), size, bold(), multiline(), color(), textAlign(), verticalAlign()};
}

Point TextEditor::measureText(std::string_view text) const {
  PixelField field;
  field.viewPort.width = HUGE_VAL;
  field.format = fieldFormat(1);
  field.layOut(utf::decode(text), 0);
  return field.textSize();
}

std::size_t TextEditor::shownCaret() const {
  return composition_.empty() ? buffer_.caret() : buffer_.selectionBegin() + compositionCaret_;
}

void TextEditor::draw() {
  std::u32string shown = buffer_.text();
  const std::size_t begin = buffer_.selectionBegin();
  if (!composition_.empty()) shown.replace(begin, buffer_.selectionEnd() - begin, composition_);
  if (masked_) std::ranges::fill(shown, MASK);

  laidOutScale_ = fieldScale();
  field_.viewPort = fieldViewPort();
  field_.format = fieldFormat(std::min(laidOutScale_.x, laidOutScale_.y));
  field_.layOut(std::move(shown), hasFocus() ? shownCaret() : 0);
  snapshotIsStale_ = true;
}

void TextEditor::refreshSnapshot() {
  const bool isEmpty = text_.empty() && composition_.empty();
  if (snapshot_) snapshot_->setAlpha(isEmpty ? 0 : 1);
  if (isEmpty) return;

  Bitmap bitmap(bitmapSide(field_.viewPort.width), bitmapSide(field_.viewPort.height));
  field_.drawInto(bitmap);
  if (!snapshot_) {
    snapshot_ = make<Image>();
    snapshot_->setPixelSnapping(true);
    addChild(snapshot_);
  }
  const Ref<Texture> texture = snapshot_->texture();
  if (texture && texture->scale() == pixelsPerPoint() && texture->nativeWidth() == bitmap.width() &&
      texture->nativeHeight() == bitmap.height()) {
    texture->upload(bitmap);
  } else {
    snapshot_->setTexture(Texture::fromBitmap(bitmap, pixelsPerPoint()));
    snapshot_->readjustSize();
  }
  snapshot_->setScaleX(1 / globalScale().x);
  snapshot_->setScaleY(1 / globalScale().y);
}

Rect TextEditor::fromField(const Rect& area) const {
  return Matrix::scaling(1 / laidOutScale_.x, 1 / laidOutScale_.y).apply(area);
}

Rect TextEditor::caretArea() const {
  Rect caret = fromField(field_.caretAt(shownCaret()));
  caret.x = std::max(std::min(caret.x, actualWidth() - MARK_THICKNESS), 0.0);
  caret.width = MARK_THICKNESS;
  return caret;
}

bool TextEditor::caretIsLit() const {
  return std::fmod(blinkTime_, BLINK_SECONDS) < BLINK_SECONDS / 2;
}

void TextEditor::render(Painter& painter) {
  if (fieldScale() != laidOutScale_) invalidate();
  validate();
  if (std::exchange(snapshotIsStale_, false)) refreshSnapshot();
  if (hasFocus()) drawMarks(painter);
  Control::render(painter);
}

void TextEditor::drawMarks(Painter& painter) {
  const Painter::SavedState saved(painter);
  const auto fill = [&](const Rect& area, std::uint32_t color) {
    const Rect inside = area.intersection(ownArea());
    if (!inside.isEmpty()) painter.drawRectangle(inside, {}, color);
  };
  const std::size_t begin = buffer_.selectionBegin();
  for (const Rect& part : field_.areasOf(begin, begin + composition_.size())) {
    const Rect area = fromField(part);
    fill({area.x, area.bottom() - MARK_THICKNESS, area.width, MARK_THICKNESS}, color());
  }
  if (caretIsLit()) fill(caretArea(), color());
  if (!composition_.empty()) return;
  painter.state().alpha *= SELECTION_ALPHA;
  for (const Rect& part : field_.areasOf(begin, buffer_.selectionEnd())) fill(fromField(part), SELECTION_COLOR);
}

void TextEditor::onDispose() {
  clearFocus();
  if (snapshot_) snapshot_->texture()->dispose();
  Control::onDispose();
}

}  // namespace vyx
