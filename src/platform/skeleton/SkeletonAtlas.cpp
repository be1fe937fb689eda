/*
 * Parses the text of an atlas into named regions, each with a matrix from its untrimmed picture to
 * texture coordinates. The text is first cut into pages at blank lines; each page then finds its
 * texture by name, and its lines are read in order. Listing the page names uses the same
 * splitting, so the names match those the constructor looks up.
 */
#include "platform/skeleton/SkeletonAtlas.h"

#include <cmath>
#include <optional>

#include "base/Error.h"
#include "base/Number.h"
#include "base/StringUtil.h"

namespace vyx {
namespace {

using Words = std::vector<std::string>;

struct Page {
  std::string name;
  std::vector<std::string> lines;
};

std::string_view trimmed(std::string_view line) {
  constexpr std::string_view BLANKS = " \t\f\v";
  const std::size_t first = line.find_first_not_of(BLANKS);
  return first == std::string_view::npos ? "" : line.substr(first, line.find_last_not_of(BLANKS) - first + 1);
}

std::vector<Page> splitPages(std::string_view text) {
  // The pair has to be replaced first. Otherwise each "\r\n" would turn into two line ends, and
  // the blank line between them would end the page.
  const std::string unified = StringUtil::replaceAll(StringUtil::replaceAll(text, "\r\n", "\n"), "\r", "\n");
  std::vector<Page> pages;
  bool inPage = false;
  for (const std::string& rawLine : StringUtil::split(unified, "\n")) {
    const std::string_view line = trimmed(rawLine);
    if (!line.empty() && inPage) pages.back().lines.emplace_back(line);
    if (!line.empty() && !inPage) pages.push_back({std::string(line), {}});
    inPage = !line.empty();
  }
  return pages;
}

double toNumber(std::string_view text) {
  const std::optional<double> number = parseNumber(text);
  if (!number || !std::isfinite(*number)) throw Error("atlas: not a number: " + std::string(text));
  return *number;
}

double field(const Words& words, const std::string& key, double fallback = 0) {
  for (const std::string& word : words) {
    // The equals sign is part of the match, and the first matching word wins.
    if (word.starts_with(key + "=")) return toNumber(word.substr(key.size() + 1));
  }
  return fallback;
}

AtlasRegion readRegion(const Words& words, const Ref<Texture>& texture, Point pageSize) {
  const double width = field(words, "width");
  const double height = field(words, "height");
  const Point offset(field(words, "left"), field(words, "top"));
  const Point full(field(words, "fullWidth", width), field(words, "fullHeight", height));
  if (!(full.x > 0 && full.y > 0 && pageSize.x > 0 && pageSize.y > 0))
    throw Error("atlas: no size for the region " + words[1] + " or its page");

  // Maps the full picture, as a unit square, to pixels of the kept part. For the cape in the
  // header, (0, 0) becomes (-4, -2) and (1, 1) becomes (60, 94).
  const Matrix pictureToKept{full.x, 0, 0, full.y, -offset.x, -offset.y};
  // A quarter turn sends (x, y) to (height - y, x), so the kept 50 by 90 pixels of the cape cover
  // 90 by 50 on the page.
  const Matrix turn = field(words, "rotated") != 0 ? Matrix{0, 1, -1, 0, height, 0} : Matrix();
  const Matrix toTexture = pictureToKept.then(turn)
                               .then(Matrix::translation(field(words, "x"), field(words, "y")))
                               .then(Matrix::scaling(1 / pageSize.x, 1 / pageSize.y));
  return {texture, toTexture, {offset.x / full.x, offset.y / full.y, width / full.x, height / full.y}};
}

}  // namespace

SkeletonAtlas::SkeletonAtlas(std::string_view text, const StringMap<Ref<Texture>>& pages) {
  for (const Page& page : splitPages(text)) {
    const auto texture = pages.find(page.name);
    if (texture == pages.end()) throw Error("atlas: no texture for the page " + page.name);
    Point size;
    for (const std::string& line : page.lines) {
      Words words = StringUtil::split(line, " ");
      std::erase(words, "");
      // The size has to precede the page's regions: until it is read it is zero, and readRegion
      // throws.
      if (words[0] == "size" && words.size() == 3) {
        size = {toNumber(words[1]), toNumber(words[2])};
      } else if (words[0] == "region" && words.size() > 1) {
        // A repeated name replaces the earlier region, even one from another page.
        regions_[words[1]] = readRegion(words, texture->second, size);
      } else {
        throw Error("atlas: cannot read the line " + line);
      }
    }
  }
}

std::vector<std::string> SkeletonAtlas::getPageNames(std::string_view text) {
  std::vector<std::string> names;
  for (Page& page : splitPages(text)) names.push_back(std::move(page.name));
  return names;
}

const AtlasRegion* SkeletonAtlas::findRegion(std::string_view name) const {
  const auto found = regions_.find(name);
  return found != regions_.end() ? &found->second : nullptr;
}

}  // namespace vyx
