#pragma once

#include "platform/controls/ControlSkin.h"
#include "platform/controls/Insets.h"
#include "platform/controls/text/TextEditor.h"

namespace vyx {

class Touch;

/// A field to type in. A tap gives it the focus, and a touch elsewhere takes that away. It passes on its editor's
/// events: `Event::CHANGE`, `TextEditor::ENTER`, and those of the focus and the keyboard.
class TextInput : public Control {
public:
  VYX_PROPERTIES;

  TextInput();

  /// Holds the font, the alignment and the rules of typing.
  TextEditor& editor() const { return *editor_; }
  /// Replaces the editor at once. What the factory sets on it holds over the default style and over earlier settings.
  void setTextEditorFactory(const Callback<Ref<TextEditor>()>& factory);

  const std::string& text() const { return editor_->text(); }
  void setText(std::string_view text) { editor_->setText(text); }
  int maxChars() const { return editor_->maxChars(); }
  void setMaxChars(int count) { editor_->setMaxChars(count); }
  const std::string& restrict() const { return editor_->restrict(); }
  void setRestrict(const std::string& ranges) { editor_->setRestrict(ranges); }
  bool displayAsPassword() const { return editor_->displayAsPassword(); }
  void setDisplayAsPassword(bool value) { editor_->setDisplayAsPassword(value); }
  VAlign verticalAlign() const { return editor_->verticalAlign(); }
  void setVerticalAlign(VAlign align) { editor_->setVerticalAlign(align); }

  bool hasFocus() const { return editor_->hasFocus(); }
  /// Does nothing while it is disabled.
  void setFocus();
  void clearFocus() { editor_->clearFocus(); }

  /// Null removes it, and keeps the default style from giving it one.
  const Ref<DisplayObject>& backgroundSkin() const { return background_.object(); }
  void setBackgroundSkin(const Ref<DisplayObject>& skin);
  const Insets& padding() const { return padding_; }
  void setPadding(const Insets& padding) { change(padding_, padding); }
  /// An input without a size measures to this text.
  const std::string& typicalText() const { return typicalText_; }
  void setTypicalText(const std::string& text) { change(typicalText_, text); }

  void setIsEnabled(bool value) override;
  Cursor cursor() const override { return isEnabled() ? Cursor::TEXT : Cursor::AUTO; }
  DisplayObject* hitTest(Point localPoint) override { return DisplayObject::hitTest(localPoint); }

protected:
  std::type_index styleKind() const override { return typeid(TextInput); }
  void draw() override;

private:
  void adopt(const Ref<TextEditor>& editor);
  void onTouch(Event& event);
  void onAnyTouch(const Touch& touch, DisplayObject* under);

  Ref<TextEditor> editor_;
  ControlSkin background_;
  Insets padding_;
  std::string typicalText_;
};

/// A text input of several lines.
class TextArea : public TextInput {
public:
  TextArea();

protected:
  std::type_index styleKind() const override { return typeid(TextArea); }
};

}  // namespace vyx
