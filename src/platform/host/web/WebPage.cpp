/*
 * Turns a page into bytes and back, and searches its marks. The height comes first, then for each
 * mark its raw shape, the length of its text and the text, up to the end of the bytes without a
 * count. Shapes are copied as they lie in memory, so both sides need the same memory layout.
 */
#include "platform/host/web/WebPage.h"

#include <algorithm>
#include <cstring>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"

namespace vyx {

static_assert(std::is_trivially_copyable_v<WebPage::Shape>);

Bytes WebPage::encode() const {
  ByteWriter writer;
  writer.writeF64(height);
  for (const Mark& mark : marks) {
    const Shape shape = mark;
    writer.writeBytes({reinterpret_cast<const std::uint8_t*>(&shape), sizeof shape});
    writer.writeI32(std::ssize(mark.text));
    writer.writeBytes(asBytes(mark.text));
  }
  return writer.take();
}

WebPage WebPage::decode(ByteView bytes) {
  ByteReader reader(bytes);
  WebPage page{reader.readF64(), {}};
  while (reader.available() > 0) {
    Shape shape;
    std::memcpy(&shape, reader.readBytes(sizeof shape).data(), sizeof shape);
    page.marks.push_back({shape, std::string(asText(reader.readBytes(reader.readU32())))});
  }
  return page;
}

const WebPage::Mark* WebPage::linkAt(Point point, double reach) const {
  const Mark* nearest = nullptr;
  for (const Mark& mark : marks) {
    if (mark.kind != LINK) continue;
    // Zero in a direction where the point lies within the area: for a link from 10 to 50, a point
    // at 53 has a gap of 3.
    const Point gap(std::max({mark.area.x - point.x, point.x - mark.area.right(), 0.0}),
                    std::max({mark.area.y - point.y, point.y - mark.area.bottom(), 0.0}));
    // The reach shrinks to the best gap so far. An equal gap still passes, so of overlapping links
    // the later mark wins.
    if (gap.length() > reach) continue;
    reach = gap.length();
    nearest = &mark;
  }
  return nearest;
}

const WebPage::Mark* WebPage::find(Kind kind, std::string_view text) const {
  const auto found =
      std::ranges::find_if(marks, [&](const Mark& mark) { return mark.kind == kind && mark.text == text; });
  return found == marks.end() ? nullptr : &*found;
}

}  // namespace vyx
