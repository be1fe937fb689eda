#pragma once

#include "platform/controls/text/TextInput.h"
#include "protocol/Value.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/text/ColorTextField.h"
#include "ui/UIBase.h"

namespace vyx {

/// The editor of the player's own comment inside the profile dialog: a one-line input, its length rule and the save.
class EnterCommentUI : public UIBase {
public:
  using SaveCallback = Callback<void(const std::string&)>;

  EnterCommentUI(Ref<Sprite> display, SaveCallback callback);

  void show();
  /// Without line breaks, and with the fullwidth "!" made plain.
  static std::string deleteBR(std::string_view text);

private:
  bool checkLength();
  void decide();
  void onAnswer(const Value& answer, const std::string& cleaned);
  void hide();

  SaveCallback callback_;
  Ref<ContainerButton> decide_;
  Ref<TextInput> input_;
  Ref<ColorTextField> error_;
};

}  // namespace vyx
