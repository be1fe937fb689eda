#pragma once

#include <string>

#include "ui/LayoutDialog.h"

namespace vyx {

class ColorTextField;
class ContainerButton;
class TextInput;

/// On the new device: asks for a takeover code and its password.
class TakeOverCodeUseDialog : public LayoutDialog {
public:
  /// Takes a `TAKEOVER_RESPONSE_...`. Success closes the dialog; any other shows its error and leaves it open.
  using Report = Callback<void(std::int32_t result)>;
  using Submit = Callback<void(const std::string& code, const std::string& password, const Report& report)>;

  static void show(Submit callback);

  explicit TakeOverCodeUseDialog(Submit callback);
  ~TakeOverCodeUseDialog() override;

protected:
  void bindLayout(const BuiltLayout& layout) override;

private:
  void updateOkButton();
  void submit();
  void report(std::int32_t result);

  const Submit callback_;
  Ref<TextInput> code_;
  Ref<TextInput> password_;
  Ref<ContainerButton> ok_;
  Ref<ColorTextField> error_;
};

}  // namespace vyx
