/*
 * Drives the checker of queued dialog mails, from the reading of one mail to the whole chain of
 * dialogs. The first test calls resolve directly and compares the link, type and flags it makes of
 * a message and url. The chain tests queue mails in the shared UserDataWrapper, call check and tap
 * through the dialogs, while the fixture collects opened addresses and counts the finished
 * callback. A chain that stops early leaves its remaining mails in that queue, so a second check
 * takes up where the first ended.
 */
#include "ui/mail/DialogSystemMailChecker.h"

#include "data/player/UserDataWrapper.h"
#include "platform/host/System.h"
#include "support/ui/UiTest.h"
#include "ui/MessageDialog.h"
#include "ui/mail/MailLinks.h"

namespace vyx {
namespace {

using Checker = DialogSystemMailChecker;

Ref<SystemMailData> mail(std::string message, std::string url = {},
                         std::int32_t type = SystemMailData::TYPE_DIALOG_MESSAGE) {
  auto mail = make<SystemMailData>();
  mail->type = type;
  mail->title = "Notice";
  mail->message = std::move(message);
  mail->url = std::move(url);
  return mail;
}

class DialogSystemMailCheckerTest : public UiTest {
protected:
  DialogSystemMailCheckerTest() {
    // Records the address instead of handing it to the system, so a test can tell which links went
    // out.
    System::setUrlOpener(bind([this](const std::string& url) {
      opened.push_back(url);
      return true;
    }));
  }

  void queue(const std::vector<Ref<SystemMailData>>& mails) {
    for (const auto& each : mails) UserDataWrapper::wrapper().pushDialogSystemMail(each);
  }
  void check() {
    Checker::checkDialogMail(bind([this] { ++finished; }));
  }

  std::vector<std::string> opened;
  int finished = 0;
};

TEST_F(DialogSystemMailCheckerTest, ResolvesDirectivesAndObjects) {
  struct Case {
    std::string message;
    std::string url;
    std::optional<std::string> link;
    int type;
    bool outside;
    bool direct;
    int bgType;
    std::optional<std::string> image;
  };
  const std::string post = "https://social.example/share?text=Hello%20world";
  // Directives end with an exclamation mark and take an argument after a hash; what follows the
  // last one is the link. So navigate!color#3!image#banner01!page.html gives outside, bgType 3,
  // image banner01 and page.html. A colour that is no number leaves bgType 0, image without an
  // argument names the picture "image", and an unknown word such as nothing stays part of the
  // link. An object without a message has nothing to show first and is direct.
  for (const Case& c : std::vector<Case>{
           {"Hi", "navigate!color#3!image#banner01!page.html", "page.html", 5, true, false, 3, "banner01"},
           {"Hi", "direct!page.html", "page.html", 5, false, true, 0, std::nullopt},
           {"Hi", "adjust#a,b!page.html", "page.html", 5, false, false, 0, std::nullopt},
           {"Hi", "image!page.html", "page.html", 5, false, false, 0, "image"},
           {"Hi", "color#red!page.html", "page.html", 5, false, false, 0, std::nullopt},
           {"Hi", "nothing!page.html", "nothing!page.html", 5, false, false, 0, std::nullopt},
           {"Hi", "twitter:Hello world", post, 8, true, false, 0, std::nullopt},
           {R"({"message": "Share?", "title": "T", "tweet": "Hello world"})", "", post, 5, true, false, 0,
            std::nullopt},
           {R"({"title": "T", "tweet": "Hello world"})", "", post, 5, true, true, 0, std::nullopt},
           {R"({"url": "rsrc/html/help.html"})", "", "rsrc/html/help.html", 5, false, true, 0, std::nullopt},
           {R"({"message": "M", "url": "x.html", "browser": "navigate", "image": "p"})", "", "x.html", 5, true, false,
            0, "p"},
           {"{not an object", "", std::nullopt, 0, false, false, 0, std::nullopt},
       }) {
    SCOPED_TRACE(c.message + " " + c.url);
    const auto resolved = Checker::resolve(*mail(c.message, c.url));
    EXPECT_EQ(resolved.link, c.link);
    EXPECT_EQ(resolved.dialogType, c.type);
    EXPECT_EQ(resolved.outside, c.outside);
    EXPECT_EQ(resolved.direct, c.direct);
    EXPECT_EQ(resolved.bgType, c.bgType);
    EXPECT_EQ(resolved.image, c.image);
  }
  const auto store = Checker::resolve(*mail("Enjoying it?", "store"));
  EXPECT_TRUE(store.store && store.outside);
  EXPECT_EQ(store.link, "https://store.example/ios/vyx");
  EXPECT_EQ(Checker::resolve(*mail("{not an object")).message, "{not an object");
}

TEST(MailLinks, RefusesNamesThatLeaveTheirFolder) {
  // Escapes are decoded before the test: %2e%2e/x is ../x and %2Fetc is /etc. The names with a
  // drive letter are refused with or without a slash after the colon.
  for (const char* bad : {"/etc/passwd", "\\windows", "C:/x.png", "c:x", "a/../../b", "%2e%2e/x", "%2Fetc", ".."})
    EXPECT_EQ(MailLinks::confine(bad), std::nullopt) << bad;
  EXPECT_EQ(MailLinks::confine("rsrc/html/a%20b.html"), "rsrc/html/a b.html");
  // A web address is outside these folders and comes back unchanged, dots included.
  EXPECT_EQ(MailLinks::confine("https://example.org/a/../b"), "https://example.org/a/../b");
}

TEST_F(DialogSystemMailCheckerTest, ShowsEachMailInTurnAndThenFinishes) {
  // With nothing queued, the callback comes within the call itself.
  check();
  EXPECT_EQ(finished, 1);
  finished = 0;

  queue({mail("One"), mail("Two"), mail("Three")});
  check();
  for (const char* text : {"One", "Two", "Three"}) {
    waitForText(text);
    EXPECT_EQ(finished, 0);
    tap("MessageDialog/btn0");
  }
  waitUntilGone("MessageDialog");
  EXPECT_EQ(finished, 1);
}

TEST_F(DialogSystemMailCheckerTest, AForeignMailOrALinkOutEndsTheChainAndLeavesTheRest) {
  // The foreign mail stands first and is taken off the queue without a dialog. That ends the chain
  // before "Later", with no callback.
  queue({mail("Skipped", "", SystemMailData::TYPE_PRESENT), mail("Later")});
  check();
  step(5);
  EXPECT_FALSE(find("MessageDialog"));
  EXPECT_EQ(finished, 0);

  // These line up behind "Later", so the second check meets Later, Out and Stays in this order.
  queue({mail("Out", "navigate!https://example.org/news"), mail("Stays")});
  check();
  waitForText("Later");
  tap("MessageDialog/btn0");
  waitForText("Out");
  tap("MessageDialog/btn0");
  waitUntilGone("MessageDialog");
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/news"});
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(UserDataWrapper::wrapper().popDialogSystemMail()->message, "Stays");
}

TEST_F(DialogSystemMailCheckerTest, RefusedPagesAndLinksGoNowhere) {
  expectWarning("names no page of the web");
  // The first page decodes to a path that climbs out of its folder. It opens no web view, and the
  // chain goes on to "Picture" by itself.
  queue({mail("", "direct!..%2F..%2Fetc/passwd"), mail("Picture", "image#/etc/secret!page.html"),
         mail("", "navigate!direct!file:///etc/passwd")});
  check();
  waitForText("Picture");
  EXPECT_FALSE(find("WebViewDialog"));
  tap("MessageDialog/btn1");
  waitUntilGone("MessageDialog");
  // Gives a late dialog or callback time to show itself before its absence is checked.
  step(5);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(finished, 0);
}

}  // namespace
}  // namespace vyx
