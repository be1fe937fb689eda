#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/base/TempDir.h"
#include "tools/content/Jsonnet.h"

namespace vyx::content {
namespace {

/// Every glyph that a picture draws, at any depth.
void collectGlyphs(const Json& value, std::set<std::string>& into) {
  if (value.isArray()) {
    for (const Json& item : value.items()) collectGlyphs(item, into);
  } else if (value.isObject()) {
    for (const auto& [key, member] : value.members()) {
      if (key == "icon" && member.isText()) into.insert(member.text());
      collectGlyphs(member, into);
    }
  }
}

std::set<std::string> glyphsOf(const Json& regions, std::string_view name) {
  std::set<std::string> glyphs;
  if (const Json* region = regions.find(name)) collectGlyphs(*region, glyphs);
  return glyphs;
}

/// A cost beside a mark is read by its mark: the unlock points of a book, which its unlocks cost, must not look like
/// the currencies that the player pays with.
TEST(ShippedMarks, UnlockPointsShareNoGlyphWithACurrency) {
  const TempDir cache;
  const Json atlas = evaluateJsonnet(VYX_CONTENT_SOURCE, "atlases/common0.jsonnet", cache / "common0.json");
  const Json& regions = atlas["regions"];
  const std::set<std::string> points = glyphsOf(regions, "pp");
  ASSERT_FALSE(points.empty());
  for (const std::string_view currency : {"veltra", "many", "gachaTicket"}) {
    const std::set<std::string> glyphs = glyphsOf(regions, currency);
    ASSERT_FALSE(glyphs.empty()) << currency;
    for (const std::string& glyph : points) EXPECT_FALSE(glyphs.contains(glyph)) << glyph << " in " << currency;
  }
}

}  // namespace
}  // namespace vyx::content
