/*
 * Keeps the look of a text in one struct of values and tells listeners when it changes. The
 * setters and copyFrom go through change, which drops equal values, stores others and then
 * dispatches the event; a text field listens for it to lay its text out again.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/display/Align.h"
#include "platform/display/element/Element.h"

namespace vyx {

/// The look of a text. Every change dispatches `Event::CHANGE`.
class TextFormat : public Element {
public:
  VYX_PROPERTIES;

  explicit TextFormat(std::string font = "Verdana", double size = 12, std::uint32_t color = 0,
                      HAlign horizontalAlign = HAlign::Center, VAlign verticalAlign = VAlign::Center)
      : values_{std::move(font), size, color, horizontalAlign, verticalAlign} {}

  // The values are compared and assigned as one, so a copy dispatches a single event, or none when
  // nothing differs.
  void copyFrom(const TextFormat& other) { change(values_, other.values_); }

  const std::string& font() const { return values_.font; }
  double size() const { return values_.size; }
  std::uint32_t color() const { return values_.color; }
  HAlign horizontalAlign() const { return values_.horizontalAlign; }
  VAlign verticalAlign() const { return values_.verticalAlign; }
  bool bold() const { return values_.bold; }
  bool kerning() const { return values_.kerning; }
  /// Added between lines.
  double leading() const { return values_.leading; }

  void setFont(const std::string& font) { change(values_.font, font); }
  void setSize(double size) { change(values_.size, size); }
  void setColor(std::uint32_t color) { change(values_.color, color); }
  void setHorizontalAlign(HAlign align) { change(values_.horizontalAlign, align); }
  void setVerticalAlign(VAlign align) { change(values_.verticalAlign, align); }
  void setBold(bool value) { change(values_.bold, value); }
  void setKerning(bool value) { change(values_.kerning, value); }
  void setLeading(double value) { change(values_.leading, value); }

private:
  // The constructor fills the first five by position, so their order matters; the rest start from
  // their defaults.
  struct Values {
    std::string font;
    double size;
    std::uint32_t color;
    HAlign horizontalAlign;
    VAlign verticalAlign;
    bool bold = false;
    bool kerning = true;
    double leading = 0;

    bool operator==(const Values&) const = default;
  };

  template <class T>
  void change(T& field, const T& value) {
    if (field == value) return;
    // Stored before the event, so that a listener reads the new value.
    field = value;
    dispatchEventWith(Event::CHANGE);
  }

  Values values_;
};

}  // namespace vyx
