/*
 * Opens pages in the web dialog, from the package and from a local server, and checks what is
 * shown, what may be reached and which result the callback gets. Pages load while the stage steps,
 * so the tests wait for a word of the page and use its place on the stage for taps and drags. A
 * result of 0 means closed by the player, 1 a page that could not be loaded.
 */
#include "ui/WebViewDialog.h"

#include "platform/host/Folders.h"
#include "support/server/TestServer.h"
#include "support/ui/UiTest.h"
#include "ui/WebPageView.h"

namespace vyx {
namespace {

using testing::ElementsAre;

constexpr const char* MAINTENANCE = "rsrc/html/maintenance.html";

class WebViewDialogTest : public UiTest {
protected:
  using UiTest::UiTest;

  void open(const std::string& page) {
    WebViewDialog::show(page, bind([this](int result) { results.push_back(result); }));
  }
  Ref<WebPageView> view() const { return find("WebPageView").as<WebPageView>(); }
  // Null while the view is missing or still loading, so a page on its way out is not searched.
  const WebPage::Mark* word(std::string_view text) const {
    return view() && !view()->webView().isLoading() ? view()->webView().shown()->page().find(WebPage::TEXT, text)
                                                    : nullptr;
  }
  /// Where it is on the stage.
  Point waitForWord(std::string_view text) {
    waitUntil(text, [&] { return word(text) != nullptr; });
    step();
    // The page measures in its own units; the zoom turns them into those of the view port.
    return view()->viewPort().localToGlobal(word(text)->area.center() * WebPageView::ZOOM);
  }

  std::vector<int> results;
};

TEST_F(WebViewDialogTest, ShowsOnePackagedPageAtATime) {
  // The callback opens the dialog again from within its own closing, which has to work.
  WebViewDialog::show(MAINTENANCE, bind([this] { open(MAINTENANCE); }));
  // A page asked for while another is open is dropped along with its callback.
  WebViewDialog::show("ignored.html", bind([] { ADD_FAILURE(); }));
  waitForWord("closed");
  shot("web-maintenance");
  EXPECT_THAT(view()->getBounds(nullptr), isRect(0, 72, 640, 1064));
  EXPECT_THAT(pixelAt(5, 1130), isColor(0x17133B));

  tap("WebViewDialog/close");
  waitForWord("closed");
  tap("WebViewDialog/back");
  EXPECT_THAT(results, ElementsAre(0));
  EXPECT_FALSE(find("WebViewDialog"));
}

TEST_F(WebViewDialogTest, APageThatCannotBeLoadedAnswersOne) {
  expectWarning("[WebView] not found path or url:");
  TestServer server;
  const std::string outside = builtFolder("static/page.css");
  // Two of these name a file that does exist outside the package, so the refusal is not for want
  // of a file.
  for (const std::string& page :
       {std::string("rsrc/html/none.html"), std::string("../static/page.css"), outside, "file://" + outside,
        server->url() + "/none.html", std::string("ftp://127.0.0.1/a")}) {
    results.clear();
    open(page);
    wait(1);
    EXPECT_THAT(results, ElementsAre(1)) << page;
    EXPECT_FALSE(find("WebViewDialog"));
  }
}

TEST_F(WebViewDialogTest, BrowsesTheNetworkWhichCannotReachThePackage) {
  TestServer server;
  const std::string package = "file://" + Folders::package() + "/";
  // The wide margins make the page longer than the view, so that it can scroll.
  server.staticDir.write("a/one.html", "<link rel=stylesheet href='" + package + "rsrc/html/page.css'><p><a href='" +
                                           package + MAINTENANCE +
                                           "'>inside</a><p style='margin: 500px 0 2000px'><a href=two.html>onward</a>");
  server.staticDir.write("a/two.html", "<body style='background: red'>second");
  open(server->url() + "/vyx/static/a/one.html");
  tap(waitForWord("inside"));
  // Still white: the package's style sheet was not applied to a page from the network.
  EXPECT_THAT(pixelAt(600, 600), isColor(0xFFFFFF));

  const Point link = waitForWord("onward");
  drag(link, link - Point(0, 200), 60);
  turnWheel({320, 600}, {0, 1});
  // Lets the drag and the wheel run out, so that the position noted next is final.
  wait(3);
  const double scrolled = view()->verticalScrollPosition();
  EXPECT_GT(scrolled, 200);
  // The tap on the inside link has added no page to go back to.
  EXPECT_FALSE(view()->webView().canGoBack());

  tap(waitForWord("onward"));
  waitForWord("second");
  EXPECT_THAT(pixelAt(600, 1100), isColor(0xFF0000));
  tap("back");
  waitForWord("onward");
  EXPECT_NEAR(view()->verticalScrollPosition(), scrolled, 1);
  // With a page to go back to, the button returns there and does not close the dialog.
  EXPECT_THAT(results, ElementsAre());
}

class WebViewDialogOnTablet : public WebViewDialogTest {
protected:
  WebViewDialogOnTablet() : WebViewDialogTest({"android", 1536, 2048}) {}
};

TEST_F(WebViewDialogOnTablet, FillsTheWholeWidth) {
  open(MAINTENANCE);
  waitForWord("closed");
  shot("web-tablet");
  // 852 is 1136 * 1536 / 2048, and the view fills the height below the bar: 72 + 1064 = 1136.
  EXPECT_THAT(view()->getBounds(nullptr), isRect(0, 72, 852, 1064));
  EXPECT_THAT(find("topImage")->getBounds(nullptr), isRect(0, 0, 852, 72));
}

}  // namespace
}  // namespace vyx
