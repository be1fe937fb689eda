#pragma once

#include <string>

#include "engine/BaseScene.h"

namespace vyx {

class WebPageView;
class WebView;
struct BuiltLayout;

/// The run's one pop-up for web pages: a bar with a back and a close button, and the page below it.
class WebViewDialog : public BaseScene {
public:
  /// Comes when the dialog has closed, so it may show the next page.
  using Answer = Callback<void(int)>;

  static constexpr int RESULT_CLOSED = 0;
  static constexpr int RESULT_LOAD_ERROR = 1;

  static void createSingleton();
  /// A text without ":/" is a path in the package. While a page is open this does nothing, and never calls back.
  static void show(const std::string& pathOrUrl, Answer callback = {});

  WebViewDialog();

  /// Null unless a page is open.
  const Ref<WebView>& webView() const { return webView_; }

protected:
  void onDispose() override;

private:
  void onBuilt(const Ref<BuiltLayout>& layout);
  void setup(const std::string& pathOrUrl, Answer callback);
  void appear();
  void onBack();
  void close(int result);
  void releasePage();

  Ref<DisplayObject> topImage_;
  Ref<WebView> webView_;
  Ref<WebPageView> pageView_;
  Answer callback_;
};

}  // namespace vyx
