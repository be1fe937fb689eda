/*
 * Shows a web page in a scroll container, painted in horizontal strips. The web view counts in
 * page pixels, and positions here are `ZOOM` times those. The invisible paper gives the container
 * its content height and takes the touches. A page change drops the strips and sizes the paper,
 * scrolling reports the position back to the web view, and `refreshStrips` paints what is missing
 * before a draw.
 */
#include "ui/WebPageView.h"

#include <algorithm>

#include "platform/display/Display.h"
#include "platform/display/Image.h"
#include "platform/display/input/TouchEvent.h"
#include "platform/display/texture/Texture.h"
#include "platform/host/web/PagePainter.h"

namespace vyx {
namespace {

/// In pixels.
constexpr int STRIP_HEIGHT = 128;
/// How far beside a link a finger may land, in page pixels.
constexpr double LINK_REACH = 10;

}  // namespace

WebPageView::WebPageView(Point size) : webView_(make<WebView>(size * (1 / ZOOM))), paper_(make<Quad>(size.x, size.y)) {
  setSize(size.x, size.y);
  setHorizontalScrollPolicy(ScrollPolicy::Off);
  setHasElasticEdges(false);
  // Until there is a page, the ground of whatever holds the view shows.
  paper_->setAlpha(0);
  paper_->addEventListener(TouchEvent::TOUCH, bind([this](Event& event) { onPaperTouch(event.as<TouchEvent>()); }));
  // The strips lie over the paper and would otherwise take its touches.
  stripLayer_->setTouchable(false);
  addChild(paper_);
  addChild(stripLayer_);
  webView_->onChanged.add(bind(&WebPageView::onPageChanged));
  Display::onBeforeDraw().add(bind(&WebPageView::refreshStrips));
}

void WebPageView::onPageChanged(std::optional<double> scroll) {
  dropStrips();
  // A page shorter than the view still gets paper over the whole view.
  paper_->setHeight(std::max(webView_->shown()->page().height, webView_->viewSize().y) * ZOOM);
  readjustLayout();
  // A scroll still running would carry the view away from the position set next.
  if (scroll) stopScrolling();
  setVerticalScrollPosition(scroll ? *scroll * ZOOM : verticalScrollPosition());
}

void WebPageView::onScrolled() {
  ScrollContainer::onScrolled();
  webView_->setScrollPosition(verticalScrollPosition() / ZOOM);
}

void WebPageView::onPaperTouch(TouchEvent& event) {
  const Touch* touch = event.getTouch(*paper_);
  if (!touch || !webView_->shown()) return;
  const WebPage::Mark* link = webView_->shown()->page().linkAt(touch->getLocation(viewPort()) * (1 / ZOOM), LINK_REACH);
  paper_->setUseHandCursor(link != nullptr);
  // A link opens as the finger lifts; a cancelled touch opens nothing.
  if (link && touch->phase == TouchPhase::Ended && !touch->cancelled) webView_->followLink(link->text);
}

void WebPageView::refreshStrips() {
  if (!webView_->shown()) return;
  if (std::exchange(stripScale_, Display::contentScaleFactor()) != stripScale_) dropStrips();
  const double top = verticalScrollPosition() * stripScale_;
  // With the top at pixel 300 and a view 400 pixels high, strips 2 to 5 are in sight (300 / 128
  // and 700 / 128, rounded down).
  const int first = static_cast<int>(top / STRIP_HEIGHT);
  const int last = static_cast<int>((top + actualHeight() * stripScale_) / STRIP_HEIGHT);

  std::erase_if(strips_, [&](const auto& strip) {
    // One strip beyond each end is kept, here 1 and 6, so that a short scroll back need not paint
    // again.
    const bool isGone = strip.first < first - 1 || strip.first > last + 1;
    if (isGone) strip.second->removeFromParent(true);
    return isGone;
  });
  for (int index = first; index <= last; ++index) {
    if (!strips_.contains(index)) stripLayer_->addChild(strips_[index] = paintStrip(index));
  }
  // Text stays sharp only on whole pixels.
  const double shift = viewPort().localToGlobal().y * stripScale_;
  // At a scale of 2 and a global y of 5.15 the shift is 10.3 pixels, so the layer moves by -0.15
  // to stand on pixel 10.
  stripLayer_->setY((std::round(shift) - shift) / stripScale_);
}

Ref<Image> WebPageView::paintStrip(int index) const {
  const PageLoader& shown = *webView_->shown();
  // At least one pixel wide, even while the view has no width.
  Bitmap pixels(std::clamp(static_cast<int>(std::ceil(actualWidth() * stripScale_)), 1, Bitmap::MAX_SIDE),
                STRIP_HEIGHT);
  paintPage(pixels, shown.page(), shown.resources(), ZOOM * stripScale_, index * STRIP_HEIGHT);
  const auto strip = make<Image>(Texture::fromBitmap(pixels, stripScale_));
  // Back from pixels to the view's units: at a scale of 2, strip 3 starts at 384 / 2 = 192.
  strip->setY(index * STRIP_HEIGHT / stripScale_);
  return strip;
}

void WebPageView::dropStrips() {
  for (const auto& [index, strip] : std::exchange(strips_, {})) strip->removeFromParent(true);
}

void WebPageView::onDispose() {
  // It is no child of the container, so it has to be disposed here.
  webView_->dispose();
  ScrollContainer::onDispose();
}

}  // namespace vyx
