/*
 * Lets the player choose a password by typing it twice, and hands it to the callback. Each edit of
 * either input runs `check`, which sets the error text and decides whether the create button can
 * be pressed. Pressing it closes the dialog before the callback runs.
 */
#include "ui/takeover/TakeOverPasswordDialog.h"

#include "base/StringUtil.h"
#include "data/master/GameSetting.h"
#include "engine/Engine.h"
#include "platform/controls/text/TextInput.h"
#include "protocol/VyxServletConstants.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/text/ColorTextField.h"
#include "ui/takeover/TakeOverPassword.h"

namespace vyx {
namespace {

// Puts the limits from the protocol's constants into the text, so the caution names the same
// numbers that `hasValidLength` tests.
std::string cautionText() {
  const std::string text = StringUtil::replaceFirst(GameSetting::getUIText("takeover.pass.password.input.desc"), "%1",
                                                    std::to_string(VyxServletConstants::TAKEOVER_PASSWORD_LENGTH_MIN));
  return StringUtil::replaceFirst(text, "%2", std::to_string(VyxServletConstants::TAKEOVER_PASSWORD_LENGTH_MAX));
}

}  // namespace

void TakeOverPasswordDialog::show(Chosen callback) {
  Engine::pushScene(make<TakeOverPasswordDialog>(std::move(callback)));
}

TakeOverPasswordDialog::TakeOverPasswordDialog(Chosen callback)
    : LayoutDialog("TakeoverPasswordDialog"), callback_(std::move(callback)) {}

TakeOverPasswordDialog::~TakeOverPasswordDialog() = default;

void TakeOverPasswordDialog::bindLayout(const BuiltLayout& layout) {
  password_ = bindInput(layout.get<TextInput>("passInput"));
  repetition_ = bindInput(layout.get<TextInput>("repassInput"));
  create_ = layout.get<ContainerButton>("create");
  error_ = layout.get<ColorTextField>("error");

  layout.get<ColorTextField>("caution")->setText(cautionText());
  // Nothing is typed yet, so the button starts disabled; the inputs' listeners take over from
  // there.
  create_->setEnabled(false);

  create_->addEventListener(Event::TRIGGERED, bind(&TakeOverPasswordDialog::create));
  layout.get("btn_back")->addEventListener(Event::TRIGGERED, bind(&TakeOverPasswordDialog::close));
}

Ref<TextInput> TakeOverPasswordDialog::bindInput(const Ref<TextInput>& input) {
  TakeOverPassword::prepareInput(*input);
  input->setRestrict("a-zA-Z0-9");
  // The listener reads `create_`, `error_` and both inputs when it fires, not when it is bound, so
  // it can be added before `bindLayout` has set them all.
  input->addEventListener(Event::CHANGE, bind([this] { create_->setEnabled(check()); }));
  return input;
}

// Tests characters, then length, then equality, and stops at the first that fails. A wrong length
// gives no message of its own, as the caution already names the limits. Two equal texts of valid
// length clear the error.
bool TakeOverPasswordDialog::check() {
  const std::string& first = password_->text();
  const std::string& second = repetition_->text();
  if (!TakeOverPassword::hasValidCharacters(first) || !TakeOverPassword::hasValidCharacters(second)) {
    error_->setText(GameSetting::getUIText("takeover.pass.password.input.mismatch.charactercode"));
    return false;
  }
  if (!TakeOverPassword::hasValidLength(first) || !TakeOverPassword::hasValidLength(second)) return false;
  error_->setText(first == second ? "" : GameSetting::getUIText("takeover.pass.password.input.mismatch"));
  return first == second;
}

void TakeOverPasswordDialog::create() {
  // Copied before `close`, so the callback does not depend on the input any more.
  const std::string password = check() ? password_->text() : "";
  close();
  callback_(password);
}

}  // namespace vyx
