#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/base/TempDir.h"
#include "tools/content/Canvas.h"
#include "tools/content/Icons.h"
#include "tools/content/Jsonnet.h"

namespace vyx::content {
namespace {

/// How far apart the places of a skill's result stand, in points.
constexpr double PLACE_SPACING = 100;

/// The width of the drawn part of a picture, in points.
int inkWidth(const Canvas& canvas) {
  int left = canvas.width(), right = -1;
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      if ((canvas.pixels()[y * canvas.width() + x] >> 24) == 0) continue;
      left = std::min(left, x), right = std::max(right, x);
    }
  }
  return right < left ? 0 : right - left + 1;
}

/// The largest scale that any key of the skeleton's animations gives its bones.
double largestScale(const Json& skeleton) {
  double largest = 1;
  for (const auto& [name, animation] : skeleton["animations"].members()) {
    for (const auto& [bone, timelines] : animation["bones"].members()) {
      const Json* scale = timelines.find("scale");
      if (!scale) continue;
      for (const Json& key : scale->items()) {
        largest = std::max({largest, key.items()[1].number(), key.items()[2].number()});
      }
    }
  }
  return largest;
}

/// Found in play: a skill's result read as "432" with its digits run into each other. Each digit, at the largest it
/// grows to, keeps inside its own place.
TEST(ShippedResultDigits, NeverReachIntoTheNextPlace) {
  const TempDir cache;
  const Icons icons(Path(VYX_CONTENT_SOURCE) / "../node_modules/@iconify-json/game-icons/icons.json");
  const Json skeletons = evaluateJsonnet(VYX_CONTENT_SOURCE, "skeletons/skillResult.jsonnet", cache / "digits.json");
  const Json& digits = skeletons["effect-skillnum_skel"];
  int widest = 0;
  for (const auto& [name, picture] : digits["pictures"].members()) {
    widest = std::max(widest, inkWidth(Canvas::of(picture, 1, icons)));
  }
  ASSERT_GT(widest, 0);
  EXPECT_LE(widest * largestScale(digits), PLACE_SPACING)
      << "digits " << widest << " points wide, grown by " << largestScale(digits);
}

}  // namespace
}  // namespace vyx::content
