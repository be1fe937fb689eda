/*
 * Takes system mails off the player's queue one at a time, reads text and link into a Resolved
 * record, and shows that as a dialog, a page in the game or a link handed to the system.
 * checkDialogMail passes itself along as the continuation, so the chain advances only where goOn
 * is called; the paths that hand a link outside do not call it and so end the chain. resolve reads
 * the mail's url first and then a message in braces, whose members can override what the url gave.
 */
#include "ui/mail/DialogSystemMailChecker.h"

#include "base/Json.h"
#include "base/Number.h"
#include "base/StringUtil.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "platform/host/network/Url.h"
#include "ui/MessageDialog.h"
#include "ui/WebViewDialog.h"
#include "ui/mail/MailLinks.h"

namespace vyx {
namespace {

using Resolved = DialogSystemMailChecker::Resolved;

constexpr std::string_view FRIEND_KEY = "%FRIENDKEY%";
// This prefix in a mail's url is followed by the text to post, while the scheme below marks a link
// that is already complete.
constexpr std::string_view TWITTER_PREFIX = "twitter:";
constexpr std::string_view TWITTER_SCHEME = "twitter://";
constexpr std::string_view STORE = "store";

std::string friendKey() {
  return UserDataWrapper::wrapper().getFriendKey();
}

std::string storeLink() {
  return GameSetting::getOtherText(Engine::isAndroidPlatform() ? "url.googleplay" : "url.appstore");
}

std::string tweetLink(std::string_view text) {
  // The text is escaped before it replaces "%1", so that its own special characters are not read
  // as parts of the link.
  return StringUtil::replaceFirst(GameSetting::getOtherText("url.twitter"), "%1", Url::escape(text));
}

void toStore(Resolved& mail) {
  mail.link = storeLink();
  // show() tests store before anything else and names its dialog itself, so dialogType has no
  // effect on such a mail.
  mail.outside = mail.store = true;
  mail.dialogType = MessageDialog::TYPE_SYSTEMMAIL_REVIEW_CONFIRM;
}

void toTweet(Resolved& mail, std::string_view text) {
  mail.link = tweetLink(text);
  mail.outside = true;
  mail.dialogType = MessageDialog::TYPE_SYSTEMMAIL_TWITTER;
}

/// The value of a directive: from the link's first "#" to the directive's end.
std::string valueOf(const std::string& link, std::size_t directiveEnd) {
  // For "color#3!page.html" the "!" is at 7 and the "#" at 5, so the value is the one character
  // from 6, "3".
  const std::size_t hash = link.find('#');
  if (hash == std::string::npos) return link.substr(0, directiveEnd);
  // A "#" behind the "!" belongs to the address: in "direct!page.html#top" it is at 16, past the
  // directive's end at 6, and the directive has no value.
  if (hash > directiveEnd) return {};
  return link.substr(hash + 1, directiveEnd - hash - 1);
}

/// One directive off the front of the link; false when there is none that it knows.
bool takeDirective(Resolved& mail) {
  // The link must be set here; resolve() fills it before it calls readLink().
  std::string& link = *mail.link;
  const std::size_t bang = link.find('!');
  if (bang == std::string::npos) return false;
  const std::string directive = link.substr(0, bang);
  for (const std::string_view key : DialogSystemMailChecker::keys) {
    // The key may stand anywhere in the directive, and the first match in the order of keys wins.
    // "adjust" therefore also matches "adjustWithUid"; both are merely cut off the link.
    if (directive.find(key) == std::string::npos) continue;
    const std::string value = valueOf(link, bang);
    if (key == "navigate") mail.outside = true;
    if (key == "color") mail.bgType = toInt32(parseNumber(value).value_or(0));
    if (key == "image") mail.image = value;
    if (key == "direct") mail.direct = true;
    // The "!" goes too, so that the next pass starts on the next directive:
    // "color#3!image#a.png!page.html" becomes "image#a.png!page.html", then "page.html".
    link.erase(0, bang + 1);
    return true;
  }
  // The link is left whole here, so a "!" that is part of the address does not cut it short.
  return false;
}

void readLink(Resolved& mail) {
  if (*mail.link == STORE) return toStore(mail);
  // substr() makes a string of its own that lives until toTweet() returns, so the text stays valid
  // while toTweet() overwrites mail.link.
  if (mail.link->starts_with(TWITTER_PREFIX)) return toTweet(mail, mail.link->substr(TWITTER_PREFIX.size()));
  mail.dialogType = MessageDialog::TYPE_SYSTEMMAIL_URL;
  for (int pass = 0; pass < DialogSystemMailChecker::MAX_DIRECTIVES && takeDirective(mail); ++pass) {
  }
}

std::optional<std::string> textMember(const Json& object, std::string_view key) {
  const Json* member = object.find(key);
  // A member of another kind, such as a number, counts as missing.
  return member && member->isText() ? std::optional(member->text()) : std::nullopt;
}

/// A message in braces is an object of its own members. One that is no object stays a plain message.
void readObject(Resolved& mail) {
  Json object;
  try {
    object = Json::parse(mail.message);
  } catch (const std::exception&) {
    return;
  }
  if (!object.isObject()) return;
  // Missing members become empty; neither the raw braces nor the mail's own title is kept as a
  // fallback.
  mail.message = textMember(object, "message").value_or("");
  mail.title = textMember(object, "title").value_or("");
  // This discards the link read from the mail's url, even when the object names none.
  mail.link = textMember(object, "url");
  if (mail.link && *mail.link == STORE) toStore(mail);
  // Read after "url", so a post replaces that link when both are given.
  if (const auto tweet = textMember(object, "tweet")) toTweet(mail, *tweet);
  // The dialog follows the final link, including one that toStore() or toTweet() has just set.
  if (mail.link && !mail.link->empty()) {
    if (mail.link->starts_with(TWITTER_SCHEME)) {
      mail.outside = true;
      mail.dialogType = MessageDialog::TYPE_SYSTEMMAIL_TWITTER;
    } else {
      mail.dialogType = MessageDialog::TYPE_SYSTEMMAIL_URL;
    }
  }
  // When present, "browser" has the last word on outside, over a store or post link as well; any
  // value but "navigate" keeps the link in the game.
  if (object.find("browser")) mail.outside = textMember(object, "browser") == "navigate";
  mail.image = textMember(object, "image");
  // With neither text nor picture there is nothing to put in a dialog, so show() follows the link
  // at once.
  mail.direct = mail.message.empty() && mail.image.value_or("").empty();
}

bool hasLink(const Resolved& mail) {
  return mail.link && !mail.link->empty();
}

/// A picture that may not be read is left out.
std::string pictureOf(const Resolved& mail) {
  if (!mail.image || mail.image->empty()) return {};
  return MailLinks::confine(*mail.image).value_or("");
}

// Hands finished on to the next step and does not run it. Without a continuation nothing happens
// and finished is not called.
void goOn(const DialogSystemMailChecker::Continuation& next, const Action& finished) {
  if (next) next(finished);
}

}  // namespace

void DialogSystemMailChecker::checkDialogMail(const Action& finished) {
  const auto mail = UserDataWrapper::wrapper().popDialogSystemMail();
  if (!mail) {
    if (finished) finished();
    return;
  }
  // The mail is already off the queue, so the continuation pops the following one, until an empty
  // queue runs finished.
  processDialogMail(mail, bindStatic([](const Action& done) { checkDialogMail(done); }), finished);
}

Resolved DialogSystemMailChecker::resolve(const SystemMailData& source) {
  Resolved mail;
  // The key is filled in before the braces are parsed, so it also reaches a member of the object.
  mail.message = StringUtil::replaceFirst(source.message, FRIEND_KEY, friendKey());
  mail.title = source.title;
  if (!source.url.empty()) {
    mail.link = StringUtil::replaceFirst(source.url, FRIEND_KEY, friendKey());
    readLink(mail);
  }
  if (mail.message.starts_with('{')) readObject(mail);
  return mail;
}

void DialogSystemMailChecker::processDialogMail(const Ref<SystemMailData>& mail, const Continuation& next,
                                                const Action& finished) {
  if (!mail) return goOn(next, finished);
  const Resolved resolved = resolve(*mail);
  // Another type is taken off the queue and ends the chain.
  if (mail->type != SystemMailData::TYPE_DIALOG_MESSAGE && mail->type != SystemMailData::TYPE_DIALOG_WITH_PRESENT)
    return;
  show(resolved, next, finished);
}

void DialogSystemMailChecker::show(const Resolved& mail, const Continuation& next, const Action& finished) {
  const std::string picture = pictureOf(mail);
  if (mail.store) {
    // The callbacks hold copies of mail, next and finished, since the resolved mail is a local of
    // processDialogMail() and may be gone when a button is pressed.
    MessageDialog::show(MessageDialog::TYPE_SYSTEMMAIL_REVIEW_CONFIRM,
                        GameSetting::getUIText("general.message.review.confirm"),
                        bindStatic([mail, next, finished](int button) {
                          button == 0 ? review(mail, next, finished) : opinion(mail, next, finished);
                        }),
                        mail.title);
  } else if (hasLink(mail) && mail.direct) {
    // Leaving the game ends the chain: neither next nor finished is called.
    if (mail.outside) return MailLinks::openOutside(*mail.link);
    openPage(*mail.link, next, finished);
  } else if (hasLink(mail)) {
    MessageDialog::show(mail.dialogType, mail.message, bindStatic([mail, next, finished](int button) {
                          // Button 0 follows the link; any other answer skips it and moves on to
                          // the next mail.
                          if (button != 0) return goOn(next, finished);
                          if (mail.outside) return MailLinks::openOutside(*mail.link);
                          openPage(*mail.link, next, finished);
                        }),
                        mail.title, mail.bgType, picture);
  } else {
    MessageDialog::show(MessageDialog::TYPE_SYSTEMMAIL_MESSAGE, mail.message,
                        bindStatic([next, finished](int) { goOn(next, finished); }), mail.title, mail.bgType, picture);
  }
}

void DialogSystemMailChecker::review(const Resolved& mail, const Continuation& next, const Action& finished) {
  const std::string store = GameSetting::getUIText(EngineCore::isIosPlatform() ? "store.name.0" : "store.name.1");
  MessageDialog::show(
      MessageDialog::TYPE_SYSTEMMAIL_REVIEW,
      StringUtil::replaceFirst(GameSetting::getUIText("general.message.review.message.os"), "%STORE%", store),
      bindStatic([mail, next, finished](int button) {
        if (button != 0) return goOn(next, finished);
        // As with other links out, the chain stops here, while declining above continues it.
        if (mail.link) MailLinks::openOutside(*mail.link);
      }),
      GameSetting::getUIText("general.message.review.title"), mail.bgType, pictureOf(mail));
}

void DialogSystemMailChecker::opinion(const Resolved& mail, const Continuation& next, const Action& finished) {
  MessageDialog::show(MessageDialog::TYPE_SYSTEMMAIL_OPINION, GameSetting::getUIText("general.message.opinion.message"),
                      bindStatic([next, finished](int button) {
                        if (button != 0) return goOn(next, finished);
                        // The contact page carries the player's friend key, and the chain
                        // continues once the page closes.
                        openPage(StringUtil::replaceFirst(GameSetting::getOtherText("url.contact"), "%1", friendKey()),
                                 next, finished);
                      }),
                      GameSetting::getUIText("general.message.opinion.title"), mail.bgType, pictureOf(mail));
}

void DialogSystemMailChecker::openPage(const std::string& link, const Continuation& next, const Action& finished) {
  const auto page = MailLinks::confine(link);
  // A page that may not be read closes at once, as a page that fails to load does.
  if (!page) return goOn(next, finished);
  WebViewDialog::show(*page, bindStatic([next, finished](int) { goOn(next, finished); }));
}

}  // namespace vyx
