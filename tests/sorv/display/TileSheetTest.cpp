#include "sorv/display/TileSheet.h"

#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "support/sorv/WidgetTest.h"

namespace vyx {
namespace {

/// A square that counts how often it is drawn.
class CountedQuad : public Quad {
public:
  using Quad::Quad;
  void render(Painter& painter) override {
    ++draws;
    Quad::render(painter);
  }
  int draws = 0;
};

using TileSheetTest = WidgetTest;

TEST_F(TileSheetTest, ASlotAskedAgainBeforeTheSheetIsDrawnIsDrawnOnceWithItsLastTile) {
  const auto sheet = make<TileSheet>(Point(20, 20), 4);
  const auto slot = sheet->acquire().value();
  const auto first = make<CountedQuad>(20, 20, RED);
  const auto last = make<CountedQuad>(20, 20, GREEN);
  sheet->ask(slot, first);
  sheet->ask(slot, last);
  sheet->ask(slot, last);
  sheet->drawAsked();
  EXPECT_EQ(first->draws, 0);
  EXPECT_EQ(last->draws, 1);
  EXPECT_TRUE(sheet->isDrawn(slot));

  // Another slot asked in the same round is drawn too, and a new round draws again.
  const auto other = sheet->acquire().value();
  sheet->ask(slot, last);
  sheet->ask(other, first);
  sheet->drawAsked();
  EXPECT_EQ(last->draws, 2);
  EXPECT_EQ(first->draws, 1);

  show(make<Image>(sheet->picture(slot)), Point(0, 0));
  show(make<Image>(sheet->picture(other)), Point(40, 0));
  const auto shown = screen();
  EXPECT_THAT(shown->getPixel32(10, 10) & 0xFFFFFF, isColor(GREEN));
  EXPECT_THAT(shown->getPixel32(50, 10) & 0xFFFFFF, isColor(RED));
  sheet->dispose();
}

}  // namespace
}  // namespace vyx
