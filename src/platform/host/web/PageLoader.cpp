/*
 * Fetches a page and lays it out in rounds. Each layout reports the sheets and pictures it lacks
 * as marks; these are fetched into resources_, and when the last pending one is done, the page is
 * laid out again. A page that waits for sheets is held back, while one that lacks only pictures is
 * handed over at once and replaced later.
 */
#include "platform/host/web/PageLoader.h"

#include "base/Logger.h"
#include "platform/host/Files.h"
#include "platform/host/FrameLoop.h"
#include "platform/host/Png.h"
#include "platform/host/network/HttpFetch.h"
#include "platform/host/web/ChildTask.h"
#include "platform/host/web/PageAddress.h"
#include "platform/host/web/PageLayout.h"

namespace vyx {
namespace {

constexpr std::size_t MAX_TEXT_SIZE = std::size_t{4} << 20;
/// Of all the pictures of a page.
constexpr std::size_t MAX_PIXELS = std::size_t{32} << 20;

}  // namespace

PageLoader::PageLoader(std::string address, Point viewSize, Action onLaidOut, Action onError)
    : address_(std::move(address)),
      viewSize_(viewSize),
      onLaidOut_(std::move(onLaidOut)),
      onError_(std::move(onError)) {
  fetch(address_, bind([this](const Bytes* content, const std::string& foundAt) {
          if (!content || content->size() > MAX_TEXT_SIZE) return fail();
          html_ = asText(*content);
          // Must be set before the layout: relative references are resolved against this address,
          // and fetch decides by it whether package files may be read.
          address_ = foundAt;
          layOut();
        }));
}

PageLoader::~PageLoader() = default;

void PageLoader::onDispose() {
  fetches_.clear();
  if (layout_) layout_->dispose();
  Object::onDispose();
}

void PageLoader::fetch(const std::string& address, const Fetched& done) {
  if (pageAddress::isRemote(address)) {
    const auto onResult = [done](const HttpResult& result) { done(result.ok() ? &result.body : nullptr, result.url); };
    fetches_.push_back(HttpFetch::get(address, bind(onResult)));
  } else if (const auto file = pageAddress::packagedFile(address); file && !pageAddress::isRemote(address_)) {
    Files::readAsync(*file, bind([done, address](const std::optional<Bytes>& content) {
      done(content ? &*content : nullptr, address);
    }));
  } else {
    // Posted, so that `done` does not run inside fetch. Called directly, it could bring
    // pendingCount_ back to 0 while onLaidOut is still going through the marks, and start a layout
    // too early.
    FrameLoop::post(bind([done, address] { done(nullptr, address); }));
  }
}

void PageLoader::layOut() {
  layout_ = make<ChildTask>(bind([this] { return layOutPage(html_, address_, viewSize_, resources_).encode(); }),
                            bind(&PageLoader::onLaidOut));
}

void PageLoader::onLaidOut(const std::optional<Bytes>& encoded) {
  if (!encoded) return fail();
  WebPage page = WebPage::decode(*encoded);
  bool lacksStyle = false;
  for (const WebPage::Mark& mark : page.marks) {
    // Tested before the mark is looked at: once the limit was used up in earlier rounds,
    // lacksStyle stays false and the page is shown without the missing sheets.
    if (requestedCount_ == MAX_RESOURCES) break;
    if (mark.kind == WebPage::WANTED_SHEET || mark.kind == WebPage::WANTED_PICTURE) fetchResource(mark);
    lacksStyle = lacksStyle || mark.kind == WebPage::WANTED_SHEET;
  }
  if (lacksStyle) return;
  page_ = std::move(page);
  loading_ = pendingCount_ > 0;
  onError_ = nullptr;
  onLaidOut_();
}

void PageLoader::fetchResource(const WebPage::Mark& wanted) {
  ++requestedCount_;
  ++pendingCount_;
  fetch(wanted.text, bind([this, wanted](const Bytes* content, const std::string&) {
          if (wanted.kind == WebPage::WANTED_SHEET) {
            // A sheet that failed or is too long gets an entry as well, as does a failed picture
            // with null. Without one the next layout would want the same address again.
            resources_.sheets[wanted.text] = content && content->size() <= MAX_TEXT_SIZE ? asText(*content) : "";
          } else {
            resources_.pictures[wanted.text] = content ? decodePicture(*content) : nullptr;
          }
          if (--pendingCount_ == 0) layOut();
        }));
}

Ref<Bitmap> PageLoader::decodePicture(const Bytes& file) {
  if (pixelCount_ > MAX_PIXELS) return nullptr;
  try {
    const Ref<Bitmap> picture = decodePng(file);
    // A picture that goes over the limit stays counted. With 30 Mi pixels held, one of 4 Mi is
    // refused and the count becomes 34 Mi, so later pictures are not even decoded.
    pixelCount_ += picture->pixels().size();
    return pixelCount_ <= MAX_PIXELS ? picture : nullptr;
  } catch (const std::exception& error) {
    Logger::trace("[WebView] a picture is left out: {}", error.what());
    return nullptr;
  }
}

void PageLoader::fail() {
  loading_ = false;
  onError_();
}

}  // namespace vyx
