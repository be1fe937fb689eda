/*
 * Leads loads, followed links and the way back through `open`, which drops a load still under way
 * and then either moves within the shown page or starts a loader in `next_`. The loader's first
 * layout calls `arrive`, which settles the history, swaps `next_` into `shown_` and reports the
 * new place to scroll to.
 */
#include "platform/host/web/WebView.h"

#include "platform/host/System.h"
#include "platform/host/web/PageAddress.h"

namespace vyx {

void WebView::loadUrl(const std::string& address) {
  open({address, std::nullopt});
}

void WebView::followLink(const std::string& address) {
  const bool isInPackage = shown_ && !pageAddress::isRemote(shown_->address());
  const std::string scheme = pageAddress::schemeOf(address);
  if (scheme == "mailto") System::openUrl(address);
  if (pageAddress::isRemote(address) || (scheme == "file" && isInPackage)) loadUrl(address);
}

void WebView::goBack() {
  // The copy matters: `arrive` pops this entry from the history and still reads the visit
  // afterwards. Until then the entry stays, so a failed load does not lose it.
  if (canGoBack()) open(Visit(history_.back()));
}

void WebView::open(const Visit& visit) {
  if (next_) std::exchange(next_, nullptr)->dispose();
  if (isShown(visit.address)) return arrive(visit);

  const auto onLaidOut = [this, visit, isFirst = true]() mutable {
    // Later layouts only report that there is more of the page; history and scroll stay.
    if (!std::exchange(isFirst, false)) return onChanged(std::nullopt);
    arrive(visit);
  };
  const auto onFailed = [this, visit] {
    next_ = nullptr;
    onError(visit.address);
  };
  next_ = make<PageLoader>(visit.address, viewSize_, bind(onLaidOut), bind(onFailed));
}

bool WebView::isShown(const std::string& address) const {
  return shown_ && pageAddress::withoutFragment(address) == pageAddress::withoutFragment(shown_->address());
}

void WebView::arrive(const Visit& visit) {
  if (visit.scroll) {
    history_.pop_back();
  } else if (shown_) {
    history_.push_back({shown_->address(), scroll_});
  }
  if (next_ && shown_) shown_->dispose();
  if (next_) shown_ = std::exchange(next_, nullptr);

  const WebPage::Mark* target = shown_->page().find(WebPage::TARGET, pageAddress::fragmentOf(visit.address));
  scroll_ = visit.scroll.value_or(target ? target->area.y : 0);
  onChanged(scroll_);
}

void WebView::onDispose() {
  if (next_) next_->dispose();
  if (shown_) shown_->dispose();
  Object::onDispose();
}

}  // namespace vyx
