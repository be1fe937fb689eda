/*
 * Turns HTML into a flat list of marks by letting litehtml draw on a PageRecorder in place of a
 * screen. Rendering comes before drawing because it settles the positions, and the links are
 * recorded last from the finished element tree.
 */
#include "platform/host/web/PageLayout.h"

#include "base/Utf.h"
#include "platform/host/web/DefaultStyle.h"
#include "platform/host/web/PageRecorder.h"

namespace vyx {
namespace {

constexpr int MAX_HEIGHT = 1 << 20;

}  // namespace

WebPage layOutPage(const std::string& html, const std::string& address, Point viewSize,
                   const PageResources& resources) {
  constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
  const std::string text =
      utf::sanitize(html.starts_with(BYTE_ORDER_MARK) ? html.substr(BYTE_ORDER_MARK.size()) : html);
  litehtml::context context;
  context.load_master_stylesheet(DEFAULT_PAGE_STYLE);
  PageRecorder recorder(address, viewSize, resources);
  const auto document = litehtml::document::createFromUTF8(text.c_str(), &recorder, &context);
  const auto width = static_cast<int>(viewSize.x);
  document->render(width);

  const int height = std::clamp(document->height(), 0, MAX_HEIGHT);
  // The clip is at least as high as the view, so a page 200 high in a view of 600 is still drawn
  // over all 600.
  const litehtml::position whole(0, 0, width, std::max(height, static_cast<int>(viewSize.y)));
  document->draw(0, 0, 0, &whole);
  recorder.recordLinks(*document->root(), nullptr);
  return {static_cast<double>(height), recorder.takeMarks()};
}

}  // namespace vyx
