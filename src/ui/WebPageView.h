#pragma once

#include <map>

#include "platform/controls/scroll/ScrollContainer.h"
#include "platform/host/web/WebView.h"

namespace vyx {

class Image;
class Quad;
class TouchEvent;

/// A web view on the stage. Its page is painted in strips as fine as the screen, and only where it is in view.
class WebPageView : public ScrollContainer {
public:
  /// Points to a page pixel: a page sees the canvas as a phone's screen of 400 pixels.
  static constexpr double ZOOM = 1.6;

  explicit WebPageView(Point size);

  WebView& webView() const { return *webView_; }

protected:
  void onScrolled() override;
  void onDispose() override;

private:
  void onPageChanged(std::optional<double> scroll);
  void onPaperTouch(TouchEvent& event);
  void refreshStrips();
  Ref<Image> paintStrip(int index) const;
  void dropStrips();

  Ref<WebView> webView_;
  /// As large as the page; it takes the touches.
  Ref<Quad> paper_;
  Ref<Sprite> stripLayer_ = make<Sprite>();
  /// By their number from the top.
  std::map<int, Ref<Image>> strips_;
  /// The pixels to a point for which they were painted.
  double stripScale_ = 0;
};

}  // namespace vyx
