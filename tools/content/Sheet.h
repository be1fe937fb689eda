#pragma once

#include "tools/content/Canvas.h"

namespace vyx::content {

/// Many pictures packed into one.
struct Sheet {
  /// In pixels.
  struct Region {
    std::string name;
    int x, y, width, height;
  };

  /// `pictures` is an object of pictures by name. The regions keep its order.
  static Sheet pack(const Json& pictures, double scale, const Icons& icons);

  Canvas canvas;
  std::vector<Region> regions;
};

}  // namespace vyx::content
