#include <gtest/gtest.h>

#include <filesystem>

#include "base/BuiltFolder.h"
#include "platform/host/Bitmap.h"
#include "platform/host/Files.h"
#include "platform/host/Png.h"

namespace vyx {
namespace {

// The deck's main slots lay the book's figures over the lower band of its card, on a translucent panel: whatever the
// card draws there shows through between the numbers.
constexpr int FIGURES_TOP = 192;
constexpr int RIM = 8;

/// Gold as the card's marks are painted, brighter than any book's own colours in that band.
bool isGold(const Pixel& pixel) {
  return pixel.a > 200 && pixel.r > 0xB0 && pixel.g > 0x8C && pixel.b < 0x8C && pixel.r - pixel.b > 0x50;
}

TEST(BookCardArt, TheBandUnderTheDeckFiguresHoldsNoMark) {
  const std::filesystem::path books = std::filesystem::path(builtFolder("package")) / "rsrc" / "book";
  int cards = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(books)) {
    const std::string name = entry.path().filename().string();
    if (!name.ends_with("-card.png")) continue;
    ++cards;
    const Ref<Bitmap> card = decodePng(Files::read(entry.path().string()));
    int gold = 0;
    for (int y = FIGURES_TOP; y < card->height() - RIM; ++y) {
      const Pixel* row = card->row(y);
      for (int x = RIM; x < card->width() - RIM; ++x) gold += isGold(row[x]) ? 1 : 0;
    }
    EXPECT_EQ(gold, 0) << name;
  }
  EXPECT_GT(cards, 0);
}

}  // namespace
}  // namespace vyx
