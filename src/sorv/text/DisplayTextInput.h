#pragma once

#include "platform/controls/text/TextInput.h"
#include "platform/display/Image.h"
#include "sorv/text/ColorTextField.h"

namespace vyx {

/// A text on a background, which opens a text input at the top of the stage when it is tapped. What is typed there does
/// not come back into it.
class DisplayTextInput : public Sprite {
public:
  VYX_PROPERTIES;

  explicit DisplayTextInput(const Ref<Texture>& texture);

  /// For `TextInput::setTextEditorFactory`: makes a `CustomTextEditor`.
  static Callback<Ref<TextEditor>()> createTextEditorFunction();
  /// Only kept.
  void setFinishInputCallback(Action callback) { finishCallback_ = std::move(callback); }

  const std::string& text() const { return field_->text(); }
  void setText(std::string_view text);
  /// The first text that was not empty.
  const std::string& orgText() const { return orgText_; }

  /// The parts hold the rest of the look; layouts reach it through the properties.
  ColorTextField& textField() const { return *field_; }
  Image& background() const { return *background_; }
  /// The background then takes the widget's size.
  void setInputFieldTexture(const Ref<Texture>& texture);

  /// Kept for layouts, and not applied to the input.
  bool inputMultiLineMode = false;
  int inputMaxChars = 0;

protected:
  void onDispose() override;

private:
  void onTouch(Event& event);

  Ref<Image> background_;
  Ref<ColorTextField> field_;
  Ref<TextInput> input_ = make<TextInput>();
  std::string orgText_;
  Action finishCallback_;
};

}  // namespace vyx
