/*
 * Collects a code and a password and hands them to the callback together with a way to report
 * back. The dialog does not judge the code beyond its length: the result that comes back through
 * `report` decides whether it closes or shows an error.
 */
#include "ui/takeover/TakeOverCodeUseDialog.h"

#include "base/Utf.h"
#include "data/master/GameSetting.h"
#include "engine/Engine.h"
#include "platform/controls/text/TextInput.h"
#include "protocol/VyxServletConstants.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/text/ColorTextField.h"
#include "ui/takeover/TakeOverPassword.h"

namespace vyx {
namespace {

// Two results have a text of their own; any other failure gets the general one.
std::string_view errorKeyOf(std::int32_t result) {
  switch (result) {
    case VyxServletConstants::TAKEOVER_RESPONSE_INVALID_CODE: return "takeover.pass.code.use.invalid_code";
    case VyxServletConstants::TAKEOVER_RESPONSE_CODE_PUBLISHED_SAME_UIID: return "takeover.pass.code.use.same_uiid";
    default: return "takeover.pass.code.use.error";
  }
}

}  // namespace

void TakeOverCodeUseDialog::show(Submit callback) {
  Engine::pushScene(make<TakeOverCodeUseDialog>(std::move(callback)));
}

TakeOverCodeUseDialog::TakeOverCodeUseDialog(Submit callback)
    : LayoutDialog("TakeoverUseDialog"), callback_(std::move(callback)) {}

// Defined here, where the types that the header just declares are complete for the members'
// release.
TakeOverCodeUseDialog::~TakeOverCodeUseDialog() = default;

void TakeOverCodeUseDialog::bindLayout(const BuiltLayout& layout) {
  code_ = layout.get<TextInput>("codeInput");
  password_ = layout.get<TextInput>("passInput");
  ok_ = layout.get<ContainerButton>("ok");
  error_ = layout.get<ColorTextField>("error");

  code_->setMaxChars(VyxServletConstants::TAKEOVER_CODE_LENGTH);
  code_->setBackgroundSkin(nullptr);
  TakeOverPassword::prepareInput(*password_);
  // Run once by hand, as the listeners below react to later edits only.
  updateOkButton();

  code_->addEventListener(Event::CHANGE, bind(&TakeOverCodeUseDialog::updateOkButton));
  password_->addEventListener(Event::CHANGE, bind(&TakeOverCodeUseDialog::updateOkButton));
  ok_->addEventListener(Event::TRIGGERED, bind(&TakeOverCodeUseDialog::submit));
  layout.get("btn_back")->addEventListener(Event::TRIGGERED, bind(&TakeOverCodeUseDialog::close));
}

// The code must have its exact length, counted in UTF-16 units. An empty password passes the
// character test, so it is up to the length test to turn it away.
void TakeOverCodeUseDialog::updateOkButton() {
  const std::string& password = password_->text();
  ok_->setEnabled(utf::length16(code_->text()) == VyxServletConstants::TAKEOVER_CODE_LENGTH &&
                  TakeOverPassword::hasValidCharacters(password) && TakeOverPassword::hasValidLength(password));
}

void TakeOverCodeUseDialog::submit() {
  // `report` travels along as a callback, so the answer may come later while the dialog stays
  // open.
  callback_(code_->text(), password_->text(), bind(&TakeOverCodeUseDialog::report));
}

void TakeOverCodeUseDialog::report(std::int32_t result) {
  if (result == VyxServletConstants::TAKEOVER_RESPONSE_SUCCESS) return close();
  error_->setText(GameSetting::getUIText(errorKeyOf(result)));
  error_->setVisible(true);
}

}  // namespace vyx
