/*
 * Drives the dialogs for using a transfer code, choosing its password and showing both, in the way
 * a player would. The fixture types through the real inputs and reads back what they kept, so
 * limits on length and characters are tested along with the buttons. Callbacks record or answer
 * what a dialog hands over, and the mail cases look at the opened address or at the log.
 */
#include "platform/controls/text/TextInput.h"
#include "protocol/VyxServletConstants.h"
#include "sorv/display/ContainerButton.h"
#include "support/base/LogCapture.h"
#include "support/ui/UiTest.h"
#include "ui/takeover/TakeOverCodeIssueDialog.h"
#include "ui/takeover/TakeOverCodeUseDialog.h"
#include "ui/takeover/TakeOverPasswordDialog.h"

namespace vyx {
namespace {

class TakeOverDialogs : public UiTest {
protected:
  /// What the input has taken of the text.
  std::string retype(std::string_view name, const std::string& text) {
    // The tap comes first so that the typed text goes to this input. The old text is cleared
    // before typing, or the new one would be added to it.
    tap(name);
    const auto input = find(name).as<TextInput>();
    input->setText("");
    type(text);
    return input->text();
  }
  bool isEnabled(std::string_view button) const { return find(button).as<ContainerButton>()->enabled(); }
  bool isMasked(std::string_view input) const { return find(input).as<TextInput>()->displayAsPassword(); }
};

TEST_F(TakeOverDialogs, UseNeedsAWholeCodeAndAValidPassword) {
  TakeOverCodeUseDialog::show({});
  waitFor("ok");
  EXPECT_FALSE(isEnabled("ok"));
  EXPECT_TRUE(isMasked("passInput"));
  // A code has nine characters, and the tenth is not taken. This code stays in place, so the cases
  // below depend on the password alone.
  EXPECT_EQ(retype("codeInput", "ABCDEFGHJK"), "ABCDEFGHJ");

  // Four characters are enough if they are all ASCII, space and marks included, or all half-width
  // katakana. A mix of the two fails, and so does hiragana.
  const std::pair<const char*, bool> passwords[] = {
      {"abc", false}, {"a b!", true}, {"ｱｲｳｴ", true}, {"abｱｲ", false}, {"あいうえ", false}};
  for (const auto& [password, valid] : passwords) {
    retype("passInput", password);
    EXPECT_EQ(isEnabled("ok"), valid) << password;
  }
  EXPECT_EQ(retype("passInput", "1234567890123"), "123456789012");
  EXPECT_TRUE(isEnabled("ok"));
  // One character short of a whole code disables the button, although the password is still valid.
  retype("codeInput", "ABCDEFGH");
  EXPECT_FALSE(isEnabled("ok"));
}

TEST_F(TakeOverDialogs, UseStaysOpenWithItsErrorUntilSuccess) {
  std::int32_t result = 0;
  // The callback holds `result` by reference, so each tap reports the value set just before it. It
  // also checks that both fields keep their text after an error.
  TakeOverCodeUseDialog::show(bind(
      [&result](const std::string& code, const std::string& password, const TakeOverCodeUseDialog::Report& report) {
        EXPECT_EQ(code + " " + password, "ABCDEFGHJ quill");
        report(result);
      }));
  retype("codeInput", "ABCDEFGHJ");
  retype("passInput", "quill");

  // Codes 42 and 7 share a text; the one for 34 stands between them, so the second "failed" cannot
  // be left over from the first.
  const std::pair<std::int32_t, const char*> errors[] = {
      {21, "is wrong"}, {42, "failed"}, {34, "on this device already"}, {7, "failed"}};
  for (const auto& [code, text] : errors) {
    result = code;
    tap("ok");
    EXPECT_TRUE(sees(text)) << code;
  }
  result = VyxServletConstants::TAKEOVER_RESPONSE_SUCCESS;
  tap("ok");
  waitUntilGone("TakeOverCodeUseDialog");
}

TEST_F(TakeOverDialogs, ThePasswordIsHandedOverOnceBothFieldsAgree) {
  std::vector<std::string> chosen;
  const TakeOverPasswordDialog::Chosen choose =
      bind([&chosen](const std::string& password) { chosen.push_back(password); });
  TakeOverPasswordDialog::show(choose);
  // Going back must hand over nothing, which the single entry in `chosen` at the end proves.
  tap("btn_back");
  waitUntilGone("TakeOverPasswordDialog");

  TakeOverPasswordDialog::show(choose);
  waitForText("Use 4 to 12 letters");
  EXPECT_TRUE(isMasked("passInput") && isMasked("repassInput"));
  // Here the hyphen, the space and the katakana are dropped, and only letters and digits stay.
  EXPECT_EQ(retype("passInput", "Qu-ill ｱ7"), "Quill7");
  retype("repassInput", "Quill8");
  EXPECT_TRUE(sees("differ"));
  shot("takeover-password");
  // The beginning of the right password still counts as different.
  retype("repassInput", "Qui");
  EXPECT_TRUE(sees("differ"));
  EXPECT_FALSE(isEnabled("create"));

  retype("repassInput", "Quill7");
  EXPECT_FALSE(sees("differ"));
  tap("create");
  waitUntilGone("TakeOverPasswordDialog");
  EXPECT_THAT(chosen, testing::ElementsAre("Quill7"));
}

TEST_F(TakeOverDialogs, IssueShowsBothAndMailsThem) {
  TakeOverCodeIssueDialog::show("K7M2XQ9RT", "Quill7");
  waitForText("K7M2XQ9RT");
  EXPECT_TRUE(sees("Quill7"));
  shot("takeover-code");
  tap("close");
  waitUntilGone("TakeOverCodeIssueDialog");

  // These characters test the escaping: "&" and "=" would otherwise break up the query of the mail
  // address, and the katakana becomes its three UTF-8 bytes.
  TakeOverCodeIssueDialog::show("*_+-./@", "~&=ｱ");
  tap("sendmail");
  ASSERT_EQ(openedUrls.size(), 1U);
  EXPECT_THAT(openedUrls[0], testing::StartsWith("mailto:?subject=Your%20Vyx%20transfer%20code&body=Choose%20%22"));
  EXPECT_THAT(openedUrls[0], testing::EndsWith("%0ACode%3A%20*_+-./@%0APassword%3A%20%7E%26%3D%EF%BD%B1"));
  EXPECT_TRUE(find("TakeOverCodeIssueDialog"));
}

// Found by a player: on a machine without a mail program "Mail it" did nothing that could be seen.
TEST_F(TakeOverDialogs, AMailThatNoProgramTakesIsToldOnceAndTheCodeStays) {
  const LogCapture log;
  // From here on the host refuses to open an address, as if there were no mail program.
  opensUrls = false;
  TakeOverCodeIssueDialog::show("K7M2XQ9RT", "Quill7");
  tap("sendmail");
  waitForText("No program on this device");
  EXPECT_TRUE(find("TakeOverCodeIssueDialog"));
  EXPECT_TRUE(sees("K7M2XQ9RT"));
  // An assertion that ends the test on failure, since the next line reads the first entry.
  ASSERT_THAT(log.problems, testing::SizeIs(1));
  // The log may tell of the failure but must not contain the password.
  EXPECT_THAT(log.problems[0], testing::Not(testing::HasSubstr("Quill7")));
}

}  // namespace
}  // namespace vyx
