#include "tools/content/Sheet.h"

#include <algorithm>
#include <cmath>

#include "base/Error.h"

namespace vyx::content {

namespace {

constexpr int BLEED = 2;
/// Shelves waste some room; with this much to spare the sheet comes out about square.
constexpr double SLACK = 1.15;

struct Size {
  int width = 1;
  int height = 1;
};

int sheetWidth(const std::vector<Sheet::Region>& regions) {
  double area = 0;
  int widest = 1;
  for (const auto& region : regions) {
    area += static_cast<double>(region.width + 2 * BLEED) * (region.height + 2 * BLEED);
    widest = std::max(widest, region.width + 2 * BLEED);
  }
  return std::max(widest, static_cast<int>(std::sqrt(area * SLACK)));
}

/// Fills shelf after shelf, the tallest regions first.
Size arrange(std::vector<Sheet::Region>& regions) {
  std::vector<Sheet::Region*> order;
  order.reserve(regions.size());
  for (auto& region : regions) order.push_back(&region);
  std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->height > b->height; });

  const int limit = sheetWidth(regions);
  Size used;
  int x = 0;
  int y = 0;
  for (auto* region : order) {
    if (x + region->width + 2 * BLEED > limit) {
      x = 0;
      y = used.height;
    }
    region->x = x + BLEED;
    region->y = y + BLEED;
    x += region->width + 2 * BLEED;
    used = {std::max(used.width, x), std::max(used.height, y + region->height + 2 * BLEED)};
  }
  return used;
}

}  // namespace

Sheet Sheet::pack(const Json& pictures, double scale, const Icons& icons) {
  std::vector<Canvas> drawn;
  std::vector<Region> regions;
  for (const auto& [name, picture] : pictures.members()) {
    try {
      drawn.push_back(Canvas::of(picture, scale, icons));
    } catch (const std::exception& error) {
      throw Error(name + ": " + error.what());
    }
    regions.push_back({name, 0, 0, drawn.back().width(), drawn.back().height()});
  }

  const Size size = arrange(regions);
  Canvas canvas(size.width, size.height);
  for (std::size_t i = 0; i < regions.size(); ++i) canvas.paste(drawn[i], regions[i].x, regions[i].y, BLEED);
  return {std::move(canvas), std::move(regions)};
}

}  // namespace vyx::content
