#pragma once

#include <string>

#include "ui/LayoutDialog.h"

namespace vyx {

class ColorTextField;
class ContainerButton;
class TextInput;

/// On the old device: asks twice for the password of a new takeover code.
class TakeOverPasswordDialog : public LayoutDialog {
public:
  /// Not called when the player goes back.
  using Chosen = Callback<void(const std::string& password)>;

  static void show(Chosen callback);

  explicit TakeOverPasswordDialog(Chosen callback);
  ~TakeOverPasswordDialog() override;

protected:
  void bindLayout(const BuiltLayout& layout) override;

private:
  Ref<TextInput> bindInput(const Ref<TextInput>& input);
  /// Also sets the error line.
  bool check();
  void create();

  const Chosen callback_;
  Ref<TextInput> password_;
  Ref<TextInput> repetition_;
  Ref<ContainerButton> create_;
  Ref<ColorTextField> error_;
};

}  // namespace vyx
