#pragma once

#include "base/CallbackList.h"
#include "platform/host/web/PageLoader.h"

namespace vyx {

/// A small browser without a screen: it loads pages, follows their links and remembers the way back. A page stays until
/// the next can be shown. Measures are in page pixels.
class WebView : public Object {
public:
  explicit WebView(Point viewSize) : viewSize_(viewSize) {}

  /// There is another page, or more of this one. Gets the place to scroll to, if that changes.
  CallbackList<std::optional<double>> onChanged;
  /// A page could not be loaded. Gets its address.
  CallbackList<const std::string&> onError;

  /// Takes the addresses of `pageAddress`; any other is an error.
  void loadUrl(const std::string& address);
  /// A mail address goes to the system. Other kinds, and a remote page's links into the package, do nothing.
  void followLink(const std::string& address);
  bool canGoBack() const { return !history_.empty(); }
  void goBack();

  /// For the way back.
  void setScrollPosition(double position) { scroll_ = position; }

  Point viewSize() const { return viewSize_; }
  /// Null until the first page can be shown.
  const Ref<PageLoader>& shown() const { return shown_; }
  bool isLoading() const { return next_ || (shown_ && shown_->isLoading()); }

protected:
  void onDispose() override;

private:
  struct Visit {
    std::string address;
    /// None: wherever its fragment says.
    std::optional<double> scroll;
  };

  void open(const Visit& visit);
  bool isShown(const std::string& address) const;
  void arrive(const Visit& visit);

  Point viewSize_;
  Ref<PageLoader> shown_;
  Ref<PageLoader> next_;
  /// The pages before the shown one.
  std::vector<Visit> history_;
  double scroll_ = 0;
};

}  // namespace vyx
