/*
 * Opens web pages in a single pop-up that is kept for the whole run and used again. A request and
 * the built layout can come in either order, and whichever is second brings the page up through
 * appear. Each opening makes a new page view, and leaving the stage drops that view along with the
 * request and its callback, which makes the dialog ready for the next call.
 */
#include "ui/WebViewDialog.h"

#include "base/Logger.h"
#include "engine/Engine.h"
#include "platform/display/Display.h"
#include "platform/display/Stage.h"
#include "platform/host/Folders.h"
#include "platform/host/web/PageAddress.h"
#include "platform/host/web/WebView.h"
#include "ui/WebPageView.h"

namespace vyx {
namespace {

struct State {
  Ref<WebViewDialog> dialog;
};

std::string addressOf(const std::string& pathOrUrl) {
  if (pathOrUrl.find(":/") != std::string::npos) return pathOrUrl;
  if (Engine::isAndroidPlatform()) return std::string(pageAddress::ANDROID_PACKAGE) + pathOrUrl;
  return "file://" + Folders::package() + "/" + pathOrUrl;
}

}  // namespace

void WebViewDialog::createSingleton() {
  if (auto& dialog = runLong<State>().dialog; !dialog) dialog = make<WebViewDialog>();
}

void WebViewDialog::show(const std::string& pathOrUrl, Answer callback) {
  createSingleton();
  WebViewDialog& dialog = *runLong<State>().dialog;
  if (!dialog.page_) dialog.setup(pathOrUrl, std::move(callback));
}

WebViewDialog::WebViewDialog() : BaseScene(TYPE_CAPTURED_COVER) {
  scenePermanent = true;
  setPosition(Engine::sceneX - Engine::sceneWidthMargin, Engine::sceneY);
  addEventListener(Event::REMOVED_FROM_STAGE, bind(&WebViewDialog::releasePage));
  Engine::setupLayout("WebViewDialogLayout", bind(&WebViewDialog::onBuilt), TextureCollector::CACHEMODE_GLOBAL);
}

void WebViewDialog::onBuilt(const Ref<BuiltLayout>& layout) {
  displaySprite = layout->root();
  addChild(displaySprite);
  topImage_ = layout->get("topImage");
  // Like the page, the bar is as wide as the screen.
  topImage_->setX(-x());
  topImage_->setWidth(Display::stage().stageWidth());
  layout->get("back")->addEventListener(Event::TRIGGERED, bind(&WebViewDialog::onBack));
  layout->get("close")->addEventListener(Event::TRIGGERED, bind([this] { close(RESULT_CLOSED); }));
  // A request made before the layout was ready has waited in page_. Without one the dialog stays
  // off the screen until setup.
  if (page_) appear();
}

void WebViewDialog::setup(const std::string& pathOrUrl, Answer callback) {
  page_ = pathOrUrl;
  callback_ = std::move(callback);
  if (displaySprite) appear();
}

void WebViewDialog::appear() {
  const Stage& stage = Display::stage();
  const double top = Engine::sceneY + topImage_->height();
  pageView_ = make<WebPageView>(Point(stage.stageWidth(), stage.stageHeight() - top));
  // The position counts from the dialog, so taking off the dialog's own place puts the page at the
  // stage's left edge, right under the bar.
  pageView_->setPosition(Point(0, top) - position());
  addChild(pageView_);
  // Bound before the load starts, so that an early error is heard too.
  pageView_->webView().onError.add(bind(&WebViewDialog::onLoadError));
  pageView_->webView().loadUrl(addressOf(*page_));
  Engine::addPopUp(this);
}

void WebViewDialog::onLoadError() {
  Logger::error("[WebView] not found path or url: {}", *page_);
  close(RESULT_LOAD_ERROR);
}

void WebViewDialog::onBack() {
  if (pageView_ && pageView_->webView().canGoBack()) return pageView_->webView().goBack();
  close(RESULT_CLOSED);
}

void WebViewDialog::close(int result) {
  // Copied first, since taking the dialog off the stage runs releasePage, which clears the member.
  const Answer callback = callback_;
  Engine::removePopUp(this, false);
  callback(result);
}

void WebViewDialog::releasePage() {
  if (pageView_) std::exchange(pageView_, nullptr)->removeFromParent(true);
  page_.reset();
  callback_ = nullptr;
}

}  // namespace vyx
