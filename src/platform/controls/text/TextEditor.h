#pragma once

#include "platform/controls/Control.h"
#include "platform/controls/Styled.h"
#include "platform/controls/text/EditBuffer.h"
#include "platform/controls/text/PixelField.h"
#include "platform/display/Image.h"

namespace vyx {

struct KeyInput;
struct TypedInput;

/// The part of a text input that shows and edits the text. It sets the text in the screen's pixels and shows a snapshot
/// of that, with the caret, the selection and the input method's composition over it. One editor has the focus at most.
class TextEditor : public Control {
public:
  VYX_PROPERTIES;

  static constexpr std::string_view FOCUS_IN = "focusIn";
  static constexpr std::string_view FOCUS_OUT = "focusOut";
  /// Typing begins and ends: they come with the focus.
  static constexpr std::string_view SOFT_KEYBOARD_ACTIVATE = "softKeyboardActivate";
  static constexpr std::string_view SOFT_KEYBOARD_DEACTIVATE = "softKeyboardDeactivate";
  /// Enter in a single line.
  static constexpr std::string_view ENTER = "enter";

  TextEditor();

  /// Without what is still being composed. Every change dispatches `Event::CHANGE`; the limits bind only the user.
  const std::string& text() const { return text_; }
  void setText(std::string_view text);
  const EditBuffer& buffer() const { return buffer_; }

  bool hasFocus() const;
  /// Off the stage, it takes the focus when it gets there.
  void setFocus();
  void clearFocus();
  /// Puts the caret by a point of the editor's space.
  void moveCaretTo(Point point, bool extendsSelection = false);
  void selectAll();

  /// In UTF-16 units; 0 for no limit.
  int maxChars() const { return buffer_.maxChars; }
  void setMaxChars(int count) { buffer_.maxChars = count; }
  /// Such as "a-zA-Z0-9"; see `EditBuffer`.
  const std::string& restrict() const { return buffer_.restriction; }
  void setRestrict(const std::string& ranges) { buffer_.restriction = ranges; }
  bool multiline() const { return buffer_.multiline; }
  void setMultiline(bool value) { change(buffer_.multiline, value); }
  /// A masked text cannot be copied either.
  bool displayAsPassword() const { return masked_; }
  void setDisplayAsPassword(bool value) { change(masked_, value); }

  const std::string& fontFamily() const { return *family_; }
  void setFontFamily(const std::string& family) { restyle(family_, family); }
  /// In points; 12 unless it is above 0.
  double fontSize() const { return *fontSize_; }
  void setFontSize(double size) { restyle(fontSize_, size); }
  std::uint32_t color() const { return *color_; }
  void setColor(std::uint32_t color) { restyle(color_, color); }
  bool bold() const { return *bold_; }
  void setBold(bool value) { restyle(bold_, value); }
  HAlign textAlign() const { return *align_; }
  void setTextAlign(HAlign align) { restyle(align_, align); }
  VAlign verticalAlign() const { return *verticalAlign_; }
  void setVerticalAlign(VAlign align) { restyle(verticalAlign_, align); }

  /// Takes over the text, and every setting that was not made here, from the editor that it replaces.
  void inherit(const TextEditor& former);
  /// In points, without wrapping.
  Point measureText(std::string_view text) const;
  /// As of the last validation.
  const PixelField& field() const { return field_; }
  /// Null until a text has been drawn.
  const Ref<Image>& snapshot() const { return snapshot_; }

  void render(Painter& painter) override;

protected:
  /// The back buffer's pixels to a point of the stage.
  virtual double pixelsPerPoint() const;
  /// Where the field lies in the back buffer, in whole pixels.
  virtual Rect fieldViewPort() const;
  void draw() override;
  void onDispose() override;

private:
  template <class T>
  void restyle(Styled<T>& setting, const T& value) {
    if (setting.set(value)) invalidate();
  }

  Point globalScale() const;
  Point fieldScale() const { return globalScale() * pixelsPerPoint(); }
  PixelField::Format fieldFormat(double scale) const;
  std::size_t shownCaret() const;
  Rect fromField(const Rect& area) const;
  Rect caretArea() const;
  bool caretIsLit() const;
  void refreshSnapshot();
  void drawMarks(Painter& painter);

  void onFocusedFrame(Event& event);
  void reportCaret();
  void onTyped(const TypedInput& typed);
  void onKey(KeyInput& input);
  void moveCaretByKey(const KeyInput& input);
  bool copySelection() const;
  void takeInEdit();

  EditBuffer buffer_;
  std::string text_;
  std::u32string composition_;
  std::size_t compositionCaret_ = 0;
  Styled<std::string> family_{"std"};
  Styled<double> fontSize_;
  Styled<std::uint32_t> color_;
  Styled<bool> bold_;
  Styled<HAlign> align_;
  Styled<VAlign> verticalAlign_ = VAlign::Center;
  PixelField field_;
  /// The `fieldScale` that the field was set for.
  Point laidOutScale_{1, 1};
  Ref<Image> snapshot_;
  std::optional<Rect> reportedCaret_;
  double blinkTime_ = 0;
  bool masked_ = false;
  bool snapshotIsStale_ = true;
  bool awaitsStage_ = false;
};

}  // namespace vyx
