#include "tools/content/Sheet.h"

#include <algorithm>
#include <cmath>

#include "base/Error.h"

namespace vyx::content {

namespace {

constexpr int BLEED = 2;
/// Shelves waste some room; with this much to spare the sheet comes out about square.
constexpr double SLACK = 1.15;
/// The widths tried between the widest region and twice the side of a square of the regions' area.
constexpr int WIDTHS_TRIED = 64;
/// Every device draws a texture this large; a sheet grows past it only where its square shape already had to.
constexpr int SAFE_SIDE = 2048;

struct Size {
  int width = 1;
  int height = 1;

  long long area() const { return static_cast<long long>(width) * height; }
  int side() const { return std::max(width, height); }
};

struct Shelf {
  int y = 0;
  int height = 0;
  int used = 0;
};

double areaOf(const std::vector<Sheet::Region>& regions) {
  double area = 0;
  for (const auto& region : regions)
    area += static_cast<double>(region.width + 2 * BLEED) * (region.height + 2 * BLEED);
  return area;
}

int widestOf(const std::vector<Sheet::Region>& regions) {
  int widest = 1;
  for (const auto& region : regions) widest = std::max(widest, region.width + 2 * BLEED);
  return widest;
}

/// Shelves no wider than `limit`, the tallest regions first, each region on the first shelf that has room for it.
Size arrange(const std::vector<Sheet::Region*>& tallestFirst, int limit) {
  std::vector<Shelf> shelves;
  Size used;
  for (auto* region : tallestFirst) {
    const int width = region->width + 2 * BLEED;
    const int height = region->height + 2 * BLEED;
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& it) { return it.used + width <= limit; });
    if (shelf == shelves.end()) {
      shelves.push_back({used.height, height, 0});
      shelf = shelves.end() - 1;
      used.height += height;
    }
    region->x = shelf->used + BLEED;
    region->y = shelf->y + BLEED;
    shelf->used += width;
    used.width = std::max(used.width, shelf->used);
  }
  return used;
}

/// Of the widths tried, the one whose sheet is smallest; a square-ish first guess bounds how long a side may grow.
Size arrange(std::vector<Sheet::Region>& regions) {
  std::vector<Sheet::Region*> order;
  order.reserve(regions.size());
  for (auto& region : regions) order.push_back(&region);
  std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->height > b->height; });

  const double area = areaOf(regions);
  const int widest = widestOf(regions);
  int best = std::max(widest, static_cast<int>(std::sqrt(area * SLACK)));
  Size bestSize = arrange(order, best);
  const int sideLimit = std::max(SAFE_SIDE, bestSize.side());
  const int widestTried = std::max(widest, static_cast<int>(2 * std::sqrt(area)));
  for (int step = 0; step <= WIDTHS_TRIED; ++step) {
    const int limit = widest + (widestTried - widest) * step / WIDTHS_TRIED;
    const Size size = arrange(order, limit);
    if (size.side() > sideLimit) continue;
    if (size.area() < bestSize.area() || (size.area() == bestSize.area() && size.side() < bestSize.side())) {
      best = limit;
      bestSize = size;
    }
  }
  return arrange(order, best);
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
