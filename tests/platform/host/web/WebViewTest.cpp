/*
 * Loads small pages from the package folder into a WebView and checks what a reader would notice:
 * the words shown, the painted pixels, the scroll position, the history and the reported errors.
 * Loading runs across frames, so open and follow step the loop until the view has settled before a
 * test looks at the page. Separate tests cover how addresses are resolved and confined to the
 * package, and how work in a child process fails without harming its parent.
 */
#include "platform/host/web/WebView.h"

#include <csignal>

#include "platform/host/Folders.h"
#include "platform/host/Png.h"
#include "platform/host/web/ChildTask.h"
#include "platform/host/web/PageAddress.h"
#include "platform/host/web/PagePainter.h"
#include "support/platform/host/HostTest.h"

namespace vyx {
namespace {

using testing::ElementsAre;

const std::string PACKAGE(pageAddress::ANDROID_PACKAGE);

class WebViewTest : public HostTest {
protected:
  WebViewTest() {
    view->onError.add(bind([this](const std::string& address) { errors.push_back(address); }));
    // A change without a position leaves the last one standing; -1 means that none has been
    // reported yet.
    view->onChanged.add(bind([this](std::optional<double> to) { scroll = to.value_or(scroll); }));
  }

  void settle() {
    stepUntil([this] { return !view->isLoading(); });
  }
  // Each page gets a file name of its own, so no two opens share an address.
  void open(const std::string& html) {
    const std::string name = "pages/" + std::to_string(++pageCount) + ".html";
    packageDir.write(name, html);
    view->loadUrl(PACKAGE + name);
    settle();
  }
  const WebPage::Mark* word(std::string_view text) const { return view->shown()->page().find(WebPage::TEXT, text); }
  void follow(std::string_view text) {
    // Finds the link by the middle of the word's area, as a tap would. The word has to be on the
    // page, since word returns null otherwise.
    view->followLink(view->shown()->page().linkAt(word(text)->area.center())->text);
    settle();
  }
  // The strip begins at the row top, counted in painted pixels after scaling. At scale 2 the 200
  // wide view fills its 400 columns.
  Bitmap paint(double scale, int top = 0) const {
    Bitmap strip(400, 200);
    paintPage(strip, view->shown()->page(), view->shown()->resources(), scale, top);
    return strip;
  }

  Ref<WebView> view = make<WebView>(Point(200, 300));
  std::vector<std::string> errors;
  double scroll = -1;
  int pageCount = 0;
};

TEST_F(WebViewTest, ResolvesReferences) {
  // The slash in the query is no part of the path, so the folder of this page is /a/ and "c.png"
  // would become /a/c.png.
  const std::string page = "https://host:8/a/b.html?x=/1#top";
  for (const auto& [base, reference, expected] : std::vector<std::array<std::string, 3>>{
           {page, " c d.png\n", "https://host:8/a/c%20d.png"},
           {page, "/c", "https://host:8/c"},
           {page, "//other/c", "https://other/c"},
           {page, "?y", "https://host:8/a/b.html?y"},
           {page, "#end", "https://host:8/a/b.html?x=/1#end"},
           {page, "mailto:a@b", "mailto:a@b"},
           {"http://host", "c?at=1:2", "http://host/c?at=1:2"},
           {PACKAGE + "a/b.html", "/c", PACKAGE + "c"},
       }) {
    EXPECT_EQ(pageAddress::resolve(base, reference), expected);
  }
}

TEST_F(WebViewTest, NoAddressLeavesThePackage) {
  const std::string native = "file://" + Folders::package();
  EXPECT_EQ(pageAddress::packagedFile(native + "/a/../b%20c.html?x#y"), packageDir / "b c.html");
  EXPECT_EQ(pageAddress::packagedFile(PACKAGE + "b.html"), packageDir / "b.html");
  // Escapes are decoded before the path is judged, so %2e%2e%2F counts as "../". A folder whose
  // name merely begins like the package's, here with a 2 added, is outside as well.
  for (const std::string& address :
       {native + "/../x", native + "2/x", native + "//etc/passwd", PACKAGE + "%2e%2e%2Fx", PACKAGE + "a%00", PACKAGE,
        std::string("file:///etc/passwd"), std::string("ftp://a/b")}) {
    EXPECT_EQ(pageAddress::packagedFile(address), std::nullopt) << address;
  }
}

TEST_F(WebViewTest, PaintsSheetsPicturesAndTextAtAnyScale) {
  // The sheet imports itself, which must not load for ever.
  packageDir.write("css/a.css", "@import url(b.css); @import url(a.css); body { margin: 0 }");
  packageDir.write("css/b.css",
                   "div { height: 40px; border: 5px solid blue; border-radius: 20px; background: url(dot.png) }");
  // Lies beside the sheets: a picture named in a sheet is looked up from the sheet's folder, not
  // from the page's.
  packageDir.write("css/dot.png", encodePng(Bitmap(8, 8, 0xFF00FF00)));
  packageDir.write("pages/broken.png", "no picture");
  open(
      "<link rel=stylesheet href=../css/a.css><div></div><b style='color: red; font-size: 30px'>H</b><img "
      "src=broken.png>"
      "<img src=missing.png><script>unseen</script>");

  EXPECT_FALSE(word("unseen"));
  const Bitmap doubled = paint(2);
  // The rounded corner leaves the white page visible here. At scale 2 the border is 10 pixels
  // wide, so row 9 is its last row at the top and column 395 is within it on the right.
  EXPECT_EQ(doubled.getPixel32(1, 1), 0xFFFFFFFF);
  EXPECT_EQ(doubled.getPixel32(200, 9), 0xFF0000FF);
  EXPECT_EQ(doubled.getPixel32(395, 50), 0xFF0000FF);
  EXPECT_EQ(doubled.getPixel32(210, 50), 0xFF00FF00);
  const auto ink = [](const Bitmap& strip) { return std::ranges::count(strip.pixels(), Pixel::fromArgb(0xFFFF0000)); };
  // Twice the scale covers four times the area. Blended edge pixels are not pure red and go
  // uncounted, which costs the small letter a larger share, hence more than four times.
  EXPECT_GT(ink(doubled), 4 * ink(paint(1)));
  EXPECT_GT(ink(paint(1)), 50);
  // Rows 120 to 199 of the first strip are the first 80 rows of one that starts at 120, so strips
  // painted separately fit together without a seam.
  EXPECT_TRUE(std::ranges::equal(paint(2, 120).pixels().first(400 * 80), doubled.pixels().last(400 * 80)));
}

TEST_F(WebViewTest, FollowsLinksAndGoesBackToWhereItWas) {
  packageDir.write("pages/next.html",
                   "<a href=gone.html>gone</a> <a href=mailto:a@b>mail</a> <a href=javascript:x>run</a>");
  open(
      "<body style='margin: 0'><div style='height: 900px'><a href=#end>down</a></div><div id=end><a "
      "href=next.html><b>on</b></a>");
  EXPECT_FALSE(view->canGoBack());
  follow("down");
  EXPECT_EQ(scroll, 900);
  // Stands for the reader's own scrolling, and is the position that going back must restore.
  view->setScrollPosition(850);
  follow("on");
  EXPECT_EQ(scroll, 0);

  // None of these replaces the page, so the next word is still found and the history does not
  // grow.
  for (const char* link : {"mail", "run", "gone"}) follow(link);
  EXPECT_THAT(openedUrls, ElementsAre("mailto:a@b"));
  EXPECT_THAT(errors, ElementsAre(PACKAGE + "pages/gone.html"));

  view->goBack();
  settle();
  EXPECT_TRUE(word("down"));
  EXPECT_EQ(scroll, 850);
  // This entry is a jump within the same page, so there is nothing to settle.
  view->goBack();
  EXPECT_EQ(scroll, 0);
  EXPECT_FALSE(view->canGoBack());
}

TEST_F(WebViewTest, SurvivesHostilePages) {
  packageDir.write("pages/dot.png", encodePng(Bitmap(1, 1, 0xFF00FF00)));
  const auto repeated = [](std::string_view part, int count) {
    std::string text;
    while (count-- > 0) text += part;
    return text;
  };
  // paint needs a shown page, so a plain one is loaded before those that may come to nothing.
  open("first");
  for (const std::string& html : {
           repeated("<span>", 2000),
           repeated("<p style='position: absolute; top: 0; width: 900px; height: 900px; background: url(dot.png)'>",
                    100),
           std::string("<p style='font-size: 99999999px; margin: -2147483648px; border: 2147483647px solid'>x"),
           std::string(
               "<img src=dot.png width=2147483647 height=-1><ol style='list-style: lower-roman' start=-5><li>x"),
           std::string("<style>p:nth-child(0n){a:b} @media ( { p[ {color: rgb(;} :not(</style><p>\xFF\xE3"),
           std::string(),
       }) {
    open(html);
    // The top byte is the opacity: whatever the page held, its first pixel is painted opaque.
    EXPECT_EQ(paint(2).getPixel32(0, 0) >> 24, 0xFF);
  }
  open("last");
  EXPECT_TRUE(word("last"));
}

TEST_F(WebViewTest, AChildTaskTakesItsFailuresWithIt) {
  const auto run = [this](Callback<Bytes()> work) {
    // The outer optional tells whether the task has reported at all, the inner one whether it
    // succeeded.
    std::optional<std::optional<Bytes>> result;
    const auto task = make<ChildTask>(work, bind([&](const std::optional<Bytes>& bytes) { result = bytes; }));
    stepUntil([&] { return result.has_value(); });
    return result.value();
  };
  EXPECT_EQ(run(bind([] { return Bytes(1'000'000, 7); })), Bytes(1'000'000, 7));
  // The signal would end the process that raises it, so the test itself only goes on if the work
  // runs in another.
  EXPECT_EQ(run(bind([] { return Bytes(1, std::raise(SIGSEGV)); })), std::nullopt);
  EXPECT_EQ(run(bind([]() -> Bytes { throw Error("no"); })), std::nullopt);
  EXPECT_EQ(run(bind([] { return Bytes(2 * ChildTask::MAX_MEMORY); })), std::nullopt);
}

}  // namespace
}  // namespace vyx
