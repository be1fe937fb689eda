#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "support/base/TempDir.h"
#include "tools/content/Canvas.h"
#include "tools/content/Icons.h"
#include "tools/content/Jsonnet.h"

namespace vyx::content {
namespace {

constexpr int SIZE = 160;

/// The figure that each enemy is drawn with in battle, as the skeletons of the sample game draw it.
Json enemyFigures(const TempDir& cache) {
  const std::string lib = std::string(VYX_CONTENT_SOURCE) + "/lib/";
  std::ofstream(cache / "figures.jsonnet") << "local rig = import '" << lib << "rig.libsonnet';\n"
                                           << "local books = import '" << lib << "books.libsonnet';\n"
                                           << "[{ name: enemy.name, figure: local book = [b for b in books if b.id == "
                                              "enemy.looks][0]; rig.looks(book.icon, book.color, "
                                           << SIZE << ", std.get(book, 'span', 0.94)).figure }"
                                           << " for enemy in import '" << lib << "enemies.libsonnet']\n";
  return evaluateJsonnet(cache.path(), "figures.jsonnet", cache / "figures.json");
}

/// The icons that the title's comic draws its figures with, each as a battle figure of its own size draws it.
Json comicFigures(const TempDir& cache) {
  const std::string lib = std::string(VYX_CONTENT_SOURCE) + "/lib/";
  std::ofstream(cache / "comic.jsonnet")
      << "local rig = import '" << lib << "rig.libsonnet';\n"
      << "local icons(v) = if std.isObject(v) then (if std.objectHas(v, 'icon') then [v.icon] else []) + "
         "std.flattenArrays([icons(v[k]) for k in std.objectFields(v)]) else if std.isArray(v) then "
         "std.flattenArrays([icons(x) for x in v]) else [];\n"
      << "[{ name: icon, figure: rig.looks(icon, '#ffffff', " << SIZE << ").figure }"
      << " for icon in std.set(icons(import '" << lib << "prologue.libsonnet'))]\n";
  return evaluateJsonnet(cache.path(), "comic.jsonnet", cache / "comic.json");
}

/// The figure of each book, as the free draw's reveal and the book's own page show its character.
Json bookFigures(const TempDir& cache) {
  const std::string lib = std::string(VYX_CONTENT_SOURCE) + "/lib/";
  std::ofstream(cache / "books.jsonnet") << "local rig = import '" << lib << "rig.libsonnet';\n"
                                         << "[{ name: book.name, figure: rig.looks(book.icon, book.color, " << SIZE
                                         << ", std.get(book, 'span', 0.94)).figure } for book in import '" << lib
                                         << "books.libsonnet']\n";
  return evaluateJsonnet(cache.path(), "books.jsonnet", cache / "books.json");
}

/// The longest run of drawn pixels down the figure's outermost column on one side, as a share of the figure's height:
/// a picture cut off by its own frame ends in a straight edge there, where a whole one touches it at a few points. A
/// run bridges breaks of up to `gap` rows, as where bands of one drawing all end on the same line.
double straightSide(const Canvas& canvas, bool right, int gap = 0) {
  const auto drawn = [&canvas](int x, int y) { return (canvas.pixels()[y * canvas.width() + x] >> 24) > 200; };
  int left = canvas.width(), rightmost = -1, top = canvas.height(), bottom = -1;
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      if (!drawn(x, y)) continue;
      left = std::min(left, x), rightmost = std::max(rightmost, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  if (bottom < 0) return 0;
  int best = 0, run = 0, missed = 0;
  for (int y = top; y <= bottom; ++y) {
    const int x = right ? rightmost : left;
    const int inner = right ? x - 1 : x + 1;
    if (drawn(x, y) || drawn(inner, y)) {
      run += 1 + missed, missed = 0;
    } else if (run > 0 && ++missed > gap) {
      run = 0, missed = 0;
    }
    best = std::max(best, run);
  }
  return double(best) / (bottom - top + 1);
}

/// Found in play: an enemy drawn with a picture whose big gear ends in straight cuts read as cut off by the screen.
TEST(ShippedEnemies, EachIsDrawnWhole) {
  const TempDir cache;
  const Icons icons(Path(VYX_CONTENT_SOURCE) / "../node_modules/@iconify-json/game-icons/icons.json");
  const Json figures = enemyFigures(cache);
  ASSERT_GT(figures.items().size(), 10u);
  for (const Json& enemy : figures.items()) {
    const Canvas canvas = Canvas::of(enemy["figure"], 1, icons);
    EXPECT_LT(straightSide(canvas, false), 0.35) << enemy["name"].text() << " is cut at its left";
    EXPECT_LT(straightSide(canvas, true), 0.35) << enemy["name"].text() << " is cut at its right";
  }
}

/// Found in play: the title's comic showed a dragon's head whose neck ends in a straight cut of its own drawing.
TEST(ShippedComic, DrawsEachFigureWhole) {
  const TempDir cache;
  const Icons icons(Path(VYX_CONTENT_SOURCE) / "../node_modules/@iconify-json/game-icons/icons.json");
  const Json figures = comicFigures(cache);
  ASSERT_GT(figures.items().size(), 5u);
  // A shape of straight sides, as a book is, has them on both; a piece cut from a larger picture on one.
  for (const Json& figure : figures.items()) {
    const Canvas canvas = Canvas::of(figure["figure"], 1, icons);
    const double left = straightSide(canvas, false), right = straightSide(canvas, true);
    EXPECT_FALSE((left >= 0.35) != (right >= 0.35))
        << figure["name"].text() << " is cut at one side: " << left << " at its left, " << right << " at its right";
  }
}

/// Found in play: the free draw revealed a unicorn's head whose mane ended in a straight cut of its own drawing, which
/// read as cut off by the screen; a detective's bust, cut down the back of its coat, and a sphinx whose striped body
/// ends in one straight line read the same.
TEST(ShippedBooks, DrawEachFigureWhole) {
  const TempDir cache;
  const Icons icons(Path(VYX_CONTENT_SOURCE) / "../node_modules/@iconify-json/game-icons/icons.json");
  const Json figures = bookFigures(cache);
  ASSERT_GT(figures.items().size(), 30u);
  // As in the comic: straight on both sides is a shape of its own, straight on one a piece of a larger picture. The
  // bar is lower than the enemies': the detective's coat, cut down a third of its height, read as cut on the reveal;
  // and the gaps between a body's stripes do not make its cut whole.
  for (const Json& figure : figures.items()) {
    const Canvas canvas = Canvas::of(figure["figure"], 1, icons);
    const double left = straightSide(canvas, false, SIZE / 20), right = straightSide(canvas, true, SIZE / 20);
    EXPECT_FALSE((left >= 0.3) != (right >= 0.3))
        << figure["name"].text() << " is cut at one side: " << left << " at its left, " << right << " at its right";
  }
}

}  // namespace
}  // namespace vyx::content
