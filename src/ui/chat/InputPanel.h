#pragma once

#include "ui/UIBase.h"

namespace vyx {

class IChatControl;
class Image;
class TextInput;

/// The field in which the player writes a message. A send that the server refuses keeps the panel and its text.
class InputPanel : public UIBase {
public:
  InputPanel(Ref<Sprite> display, IChatControl& control);

  void show();
  void hide();
  /// Shows or hides the panel at once, and gives or takes the focus.
  void setForcus(bool on);
  bool isShown() const { return shown_; }
  TextInput& textInput() const { return *input_; }

private:
  void send();
  void sendSuccessCallback(bool ok);

  IChatControl& control_;
  Ref<DisplayObject> panel_;
  Ref<TextInput> input_;
  Ref<Image> icon_;
  bool shown_ = false;
};

}  // namespace vyx
