#pragma once

#include <optional>
#include <string>

#include "engine/BaseScene.h"

namespace vyx {

class WebPageView;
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

private:
  void onBuilt(const Ref<BuiltLayout>& layout);
  void setup(const std::string& pathOrUrl, Answer callback);
  void appear();
  void onLoadError();
  void onBack();
  void close(int result);
  /// Whenever the dialog leaves the pop-up layer.
  void releasePage();

  Ref<DisplayObject> topImage_;
  Ref<WebPageView> pageView_;
  /// What was asked for, from then until the dialog closes. It waits here while the layout is being built.
  std::optional<std::string> page_;
  Answer callback_;
};

}  // namespace vyx
