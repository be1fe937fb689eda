#include <map>
#include <string>

#include "data/master/GameSetting.h"
#include "support/ui/UiTest.h"
#include "ui/WebPageView.h"
#include "ui/WebViewDialog.h"

namespace vyx {
namespace {

/// What each banner of the sample game advertises, as a word of the heading of the page that it opens.
const std::map<std::string, std::string> HEADINGS = {
    {"banner-festival", "Lantern"},
    {"banner-nightowl", "Night"},
};

class BannerPagesTest : public UiTest {
protected:
  bool pageSays(const std::string& words) const {
    const auto view = find("WebPageView").as<WebPageView>();
    return view && !view->webView().isLoading() && view->webView().shown() &&
           view->webView().shown()->page().find(WebPage::TEXT, words);
  }
};

// A banner that opened the general news or help page told the player nothing of the event it advertises.
TEST_F(BannerPagesTest, EachBannerOpensThePageOfItsOwnEvent) {
  int inApp = 0;
  for (const auto& [id, banner] : GameSetting::def()->homeSceneBannerTable) {
    if (!banner || banner->browserType == 1) continue;
    ++inApp;
    const auto heading = HEADINGS.find(banner->bannerID);
    ASSERT_NE(heading, HEADINGS.end()) << banner->bannerID << " advertises what no page tells";
    WebViewDialog::show(banner->webURL);
    waitUntil(heading->second, [&] { return pageSays(heading->second); });
    tap("WebViewDialog/close");
    waitUntilGone("WebViewDialog");
  }
  EXPECT_EQ(inApp, static_cast<int>(HEADINGS.size()));
}

}  // namespace
}  // namespace vyx
