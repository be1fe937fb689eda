/*
 * Shows a takeover code and its password in texts from the game's settings, and on request opens a
 * mail link filled with the same two values. Both are fixed when the dialog is made, so the screen
 * and the mail agree.
 */
#include "ui/takeover/TakeOverCodeIssueDialog.h"

#include "base/StringUtil.h"
#include "data/master/GameSetting.h"
#include "engine/Engine.h"
#include "platform/host/network/Url.h"
#include "sorv/text/ColorTextField.h"
#include "ui/mail/MailLinks.h"

namespace vyx {
namespace {

// Passed to `Url::escape` for both parts of the mail. The signs "&", "=" and "%" are not in it, as
// they have a meaning of their own in a link.
constexpr std::string_view PLAIN_IN_MAIL = "@*_+-./";

std::string filledText(std::string_view key, std::string_view placeholder, std::string_view value) {
  return StringUtil::replaceFirst(GameSetting::getUIText(key), placeholder, value);
}

}  // namespace

void TakeOverCodeIssueDialog::show(std::string code, std::string password) {
  Engine::pushScene(make<TakeOverCodeIssueDialog>(std::move(code), std::move(password)));
}

TakeOverCodeIssueDialog::TakeOverCodeIssueDialog(std::string code, std::string password)
    : LayoutDialog("TakeoverIssueDialog"), code_(std::move(code)), password_(std::move(password)) {}

void TakeOverCodeIssueDialog::bindLayout(const BuiltLayout& layout) {
  layout.get<ColorTextField>("code")->setText(filledText("takeover.pass.code.issue.label", "%1", code_));
  layout.get<ColorTextField>("password")->setText(filledText("takeover.pass.password.issue.label", "%1", password_));
  layout.get("sendmail")->addEventListener(Event::TRIGGERED, bind(&TakeOverCodeIssueDialog::sendMail));
  layout.get("close")->addEventListener(Event::TRIGGERED, bind(&TakeOverCodeIssueDialog::close));
}

void TakeOverCodeIssueDialog::sendMail() const {
  const std::string subject = GameSetting::getUIText("takeover.pass.code.issue.mailto_subject");
  // The code goes in first, and the password is then put into that result.
  const std::string body = StringUtil::replaceFirst(filledText("takeover.pass.code.issue.mailto_body", "[CODE]", code_),
                                                    "[PASSWD]", password_);
  // Subject and body are escaped one by one before joining, so an "&" inside a text cannot end its
  // field early.
  MailLinks::openOutside("mailto:?subject=" + Url::escape(subject, PLAIN_IN_MAIL) +
                         "&body=" + Url::escape(body, PLAIN_IN_MAIL));
}

}  // namespace vyx
