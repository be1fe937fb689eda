#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/StringMap.h"
#include "platform/host/Bitmap.h"

namespace vyx {

/// What a page refers to, by address. What could not be loaded is there too, as an empty text or a null picture.
struct PageResources {
  StringMap<std::string> sheets;
  StringMap<Ref<Bitmap>> pictures;
};

/// A page that has been laid out, as plain marks in page pixels, from the back to the front.
struct WebPage {
  enum Kind {
    BOX,
    /// `text` is its address; it is repeated from `tile` on, all over the area.
    PICTURE,
    /// The area's corner is that of the em box, and its height the font's size.
    TEXT,
    /// Unseen. `text` is the address that it leads to.
    LINK,
    /// Unseen. `text` is the name by which a link's fragment finds it.
    TARGET,
    /// These two name what the page wants and has not been given.
    WANTED_SHEET,
    WANTED_PICTURE,
  };

  struct Shape {
    Kind kind = BOX;
    Rect area;
    Rect clip;
    Rect tile;
    /// Of a box that is only a frame.
    Rect hole;
    /// Clockwise from the top left corner.
    std::array<double, 4> radii{};
    /// 0xAARRGGBB.
    std::uint32_t color = 0;
    bool bold = false;
    bool italic = false;
  };

  struct Mark : Shape {
    std::string text;
  };

  double height = 0;
  std::vector<Mark> marks;

  /// The form in which a page passes between two processes of one program.
  Bytes encode() const;
  static WebPage decode(ByteView bytes);

  /// The link at the point, or else the nearest within `reach`; null when there is none.
  const Mark* linkAt(Point point, double reach = 0) const;
  /// The first mark of that kind with that text, or null.
  const Mark* find(Kind kind, std::string_view text) const;
};

}  // namespace vyx
