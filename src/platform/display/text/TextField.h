#pragma once

#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MeshBatch.h"
#include "platform/display/text/BitmapFont.h"
#include "platform/display/text/TextFormat.h"

namespace vyx {

/// The directions in which a field takes the size of its text.
enum class TextAutoSize { None, Horizontal, Vertical, BothDirections };

std::span<const std::string_view> enumNames(TextAutoSize type);

/// A text in an area, composed only when it is drawn or measured: by the compositor registered under the format's font
/// name, or else from the vector fonts. Its width and height are the area's, and setting them scales nothing.
class TextField : public DisplayObjectContainer {
public:
  VYX_PROPERTIES;

  /// The format is copied.
  explicit TextField(double width = 100, double height = 32, std::string text = {},
                     const Ref<TextFormat>& format = nullptr);

  /// Replaces, without disposing it, one of the same name. Names ignore case.
  static void registerCompositor(const Ref<TextCompositor>& compositor, std::string_view name);
  static void unregisterCompositor(std::string_view name, bool dispose = true);
  /// Null when there is none.
  static Ref<TextCompositor> getCompositor(std::string_view name);
  static Ref<BitmapFont> getBitmapFont(std::string_view name) { return getCompositor(name).as<BitmapFont>(); }

  virtual const std::string& text() const { return text_; }
  virtual void setText(std::string_view text);
  /// Changes to it take effect.
  const Ref<TextFormat>& format() const { return format_; }
  /// Copies it.
  void setFormat(const Ref<TextFormat>& format) { format_->copyFrom(*format); }
  /// The format's.
  std::uint32_t color() const { return format_->color(); }
  void setColor(std::uint32_t color) { format_->setColor(color & Vertex::WHITE); }

  const TextOptions& options() const { return options_; }
  bool wordWrap() const { return options_.wordWrap; }
  void setWordWrap(bool value) { change(options_.wordWrap, value); }
  bool autoScale() const { return options_.autoScale; }
  void setAutoScale(bool value) { change(options_.autoScale, value); }
  TextAutoSize autoSize() const { return autoSize_; }
  virtual void setAutoSize(TextAutoSize value) { change(autoSize_, value); }
  /// A hairline around the area.
  bool border() const { return border_; }
  void setBorder(bool value) { change(border_, value); }

  /// Unscaled.
  double areaWidth() const { return area_.x; }
  double areaHeight() const { return area_.y; }
  /// Around the glyphs, in the field's own space.
  Rect textBounds() const;

  /// Composes now, if anything has changed.
  void composeIfRequired();
  /// Room for so many glyphs and their text, kept from text to text: a field whose texts change in play then allocates
  /// nothing.
  void reserveGlyphs(std::size_t count);
  bool requiresRecomposition() const { return requiresRecomposition_; }
  virtual void setRequiresRecomposition();

  void setWidth(double value) override;
  void setHeight(double value) override;
  void render(Painter& painter) override;
  Rect getBounds(const DisplayObject* space) const override;
  DisplayObject* hitTest(Point localPoint) override { return DisplayObject::hitTest(localPoint); }

protected:
  /// Fills the empty batch with the text in an area of that size. Whatever the call changes asks for no other.
  virtual void fillBatch(double width, double height);
  /// The field's one child.
  MeshBatch& meshBatch() const { return *batch_; }

private:
  template <class T>
  void change(T& field, T value) {
    if (std::exchange(field, value) != value) setRequiresRecomposition();
  }
  void recompose();
  void drawBorder(Painter& painter) const;

  std::string text_;
  Ref<TextFormat> format_ = make<TextFormat>();
  Ref<MeshBatch> batch_ = make<MeshBatch>();
  TextOptions options_;
  TextAutoSize autoSize_ = TextAutoSize::None;
  Point area_;
  /// The content scale factor that the glyphs were composed for; 0 before that.
  double glyphScale_ = 0;
  bool border_ = false;
  bool requiresRecomposition_ = true;
  bool composing_ = false;
};

}  // namespace vyx
