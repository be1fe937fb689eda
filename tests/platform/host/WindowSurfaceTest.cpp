#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/host/WindowSurface.h"

namespace vyx {
namespace {

struct Joining {
  const char* name;
  std::vector<Rect> areas;
  /// In any order.
  std::vector<Rect> copies;
};

bool covers(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() && inner.bottom() <= outer.bottom();
}

/// Changes are copied to the window as few boxes, where a box costs fewer pixels more than a copy of its own, and
/// every changed pixel is in one of them.
TEST(WindowSurface, CopiesChangesCloseTogetherAsOneAndThoseApartEachByItself) {
  constexpr double SIDE = 32;
  // Two motes whose box adds as many pixels as a copy costs, and one more than that.
  constexpr double AT_COST = WindowSurface::COPY_COST_IN_PIXELS / SIDE + SIDE;
  const Joining joinings[] = {
      {"alone", {{10, 10, SIDE, SIDE}}, {{10, 10, SIDE, SIDE}}},
      {"side by side", {{10, 10, SIDE, SIDE}, {50, 10, SIDE, SIDE}}, {{10, 10, 72, SIDE}}},
      {"overlapping", {{10, 10, SIDE, SIDE}, {20, 20, SIDE, SIDE}}, {{10, 10, 42, 42}}},
      {"at the cost", {{0, 0, SIDE, SIDE}, {AT_COST, 0, SIDE, SIDE}}, {{0, 0, AT_COST + SIDE, SIDE}}},
      {"beyond it",
       {{0, 0, SIDE, SIDE}, {AT_COST + 1, 0, SIDE, SIDE}},
       {{0, 0, SIDE, SIDE}, {AT_COST + 1, 0, SIDE, SIDE}}},
      // Two pairs at opposite corners of the screen: each pair is joined, the two pairs are not.
      {"across the screen",
       {{20, 20, SIDE, SIDE}, {60, 20, SIDE, SIDE}, {600, 1000, SIDE, SIDE}, {600, 1040, SIDE, SIDE}},
       {{20, 20, 72, SIDE}, {600, 1000, SIDE, 72}}},
      // The box of two is joined again with a third.
      {"in turn", {{0, 0, 100, 100}, {110, 0, 100, 100}, {0, 110, 210, 100}}, {{0, 0, 210, 210}}},
  };
  for (const Joining& joining : joinings) {
    std::vector<Rect> copies = joining.areas;
    WindowSurface::joinNearAreas(copies);
    EXPECT_EQ(copies.size(), joining.copies.size()) << joining.name;
    for (const Rect& expected : joining.copies) {
      EXPECT_NE(std::ranges::find(copies, expected), copies.end())
          << joining.name << ": no copy of " << expected.x << ", " << expected.y << " " << expected.width << " x "
          << expected.height;
    }
    for (const Rect& area : joining.areas) {
      EXPECT_TRUE(std::ranges::any_of(copies, [&](const Rect& copy) { return covers(copy, area); }))
          << joining.name << ": the change at " << area.x << ", " << area.y << " is not copied";
    }
  }
}

}  // namespace
}  // namespace vyx
