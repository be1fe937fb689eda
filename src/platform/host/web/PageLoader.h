#pragma once

#include <optional>

#include "base/Callback.h"
#include "platform/host/web/WebPage.h"

namespace vyx {

class ChildTask;
class HttpFetch;

/// Fetches one page with its style sheets and PNG pictures, and lays it out. A page from the network reaches nothing in
/// the package. Disposing or dropping the loader stops it.
class PageLoader : public Object {
public:
  static constexpr std::size_t MAX_RESOURCES = 64;

  /// `onLaidOut` comes when the page can be shown, and again when its pictures have arrived. `onError` comes in place
  /// of the first of these. Neither comes before the constructor has returned.
  PageLoader(std::string address, Point viewSize, Action onLaidOut, Action onError);
  ~PageLoader() override;

  /// Where the page was found, after any redirection.
  const std::string& address() const { return address_; }
  const WebPage& page() const { return page_; }
  const PageResources& resources() const { return resources_; }
  bool isLoading() const { return loading_; }

protected:
  void onDispose() override;

private:
  /// Gets null for a failure.
  using Fetched = Callback<void(const Bytes* content, const std::string& foundAt)>;

  void fetch(const std::string& address, const Fetched& done);
  void layOut();
  void onLaidOut(const std::optional<Bytes>& encoded);
  void fetchResource(const WebPage::Mark& wanted);
  Ref<Bitmap> decodePicture(const Bytes& file);
  void fail();

  std::string address_;
  Point viewSize_;
  Action onLaidOut_;
  Action onError_;
  std::string html_;
  WebPage page_;
  PageResources resources_;
  std::vector<Ref<HttpFetch>> fetches_;
  Ref<ChildTask> layout_;
  std::size_t requestedCount_ = 0;
  std::size_t pendingCount_ = 0;
  std::size_t pixelCount_ = 0;
  bool loading_ = true;
};

}  // namespace vyx
