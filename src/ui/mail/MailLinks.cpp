/*
 * Decides which links and picture names from mails may be used, and hands web links to the system.
 * isUrl separates the two kinds that confine treats differently: a URL passes unchanged, while a
 * local name is decoded and then checked. openOutside takes URLs only and does not go through
 * confine.
 */
#include "ui/mail/MailLinks.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "base/Logger.h"
#include "base/Path.h"
#include "base/StringUtil.h"
#include "data/master/GameSetting.h"
#include "platform/host/System.h"
#include "ui/MessageDialog.h"

namespace vyx {
namespace {

constexpr int HEXADECIMAL = 16;
constexpr std::string_view UNOPENED = "message.error.unopened";

std::string percentDecoded(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = 0;
    const char* digits = text.data() + i + 1;
    // Both characters after the "%" must be hexadecimal digits, or the "%" stays as it is: "%2e"
    // becomes ".", while "%4G" stops after one digit and a final "%2" is too short.
    const bool escaped = text[i] == '%' && i + 2 < text.size() &&
                         std::from_chars(digits, digits + 2, byte, HEXADECIMAL).ptr == digits + 2;
    plain += escaped ? static_cast<char>(byte) : text[i];
    if (escaped) i += 2;
  }
  return plain;
}

bool hasDrivePrefix(std::string_view name) {
  return name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':';
}

}  // namespace

bool MailLinks::isUrl(std::string_view link) {
  const std::size_t colon = link.find(':');
  // One letter before the colon is a drive, not a scheme.
  if (colon == std::string_view::npos || colon < 2 || !std::isalpha(static_cast<unsigned char>(link[0]))) return false;
  return std::all_of(link.begin(), link.begin() + colon, [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
  });
}

std::optional<std::string> MailLinks::confine(std::string_view link) {
  if (isUrl(link)) return std::string(link);
  // Decoding comes before the checks, so that "%2e%2e/a" is judged as "../a". The decoded name is
  // also the one returned, so what was checked is what gets used.
  const std::string name = percentDecoded(link);
  if (name.empty() || name.starts_with('/') || name.starts_with('\\') || hasDrivePrefix(name)) return std::nullopt;
  // Any ".." segment is refused, even in "a/../b", which would stay inside the folder; "a..b"
  // passes this test.
  for (const std::string& segment : StringUtil::split(name, "/"))
    if (segment == "..") return std::nullopt;
  if (!confinePath({}, name)) return std::nullopt;
  return name;
}

void MailLinks::openOutside(const std::string& link) {
  // Lower case makes "FILE:" count as a file too.
  if (!isUrl(link) || StringUtil::toLower(link).starts_with("file:")) {
    Logger::warn("A link was not opened outside, since it names no page of the web");
    return;
  }
  // Without a word the button would seem dead. The screen under the message stays as it was: the transfer code, say,
  // can still be copied by hand.
  System::openUrl(link, bindStatic([] {
                    MessageDialog::showWithoutCallback(MessageDialog::TYPE_MESSAGE, GameSetting::getUIText(UNOPENED));
                  }));
}

}  // namespace vyx
