/*
 * Checks how text fields lay out, compose and rasterize their text. Most layout numbers come from
 * a tiny bitmap font registered in the fixture, whose glyphs are solid 10 point blocks, so widths
 * can be counted by hand. A counting compositor put in its place shows how often a field composes
 * and what an error does, and further tests use vector fonts rasterized at the screen's scale.
 * Compositors are registered globally by name, so registering under a name in use changes what
 * later fields get.
 */
#include "platform/display/text/TextField.h"

#include "base/Utf.h"
#include "platform/display/StatsDisplay.h"
#include "platform/display/text/BitmapFont.h"
#include "platform/display/texture/TextureRegistry.h"
#include "platform/host/Glyphs.h"
#include "support/platform/display/DisplayTest.h"
#include "support/platform/host/FontRun.h"

namespace vyx {
namespace {

// Counts compositions and shrinks the format it is handed. That change must not mark the field as
// needing another composition, or the count would grow with the frames. The count rises before the
// throw, so failed attempts are included.
class CountingCompositor : public TextCompositor {
public:
  void fillMeshBatch(MeshBatch&, double, double, std::string_view text, TextFormat& format,
                     const TextOptions&) override {
    ++calls;
    format.setSize(format.size() - 1);
    if (text == "bad") throw Error("bad text");
  }

  int calls = 0;
};

// Sums alpha without regard to position, so bitmaps of different widths can be compared for how
// much of a glyph they hold.
int inkWeight(const Bitmap& bitmap) {
  int sum = 0;
  for (const Pixel pixel : bitmap.pixels()) sum += pixel.a;
  return sum;
}

class Text : public DisplayTest {
protected:
  Text() : DisplayTest(480, 480) {
    const Xml description = Xml::parse(R"(<font><info face="blocks" size="10"/><common lineHeight="10" base="8"/>
        <chars><char id="97" x="0" y="0" width="10" height="10" xadvance="10"/><char id="32" xadvance="10"/>
          <char id="98" x="0" y="0" width="10" height="10" xadvance="10"/></chars>
        <kernings><kerning first="97" second="98" amount="-2"/></kernings></font>)");
    // The name is registered with a capital while the formats ask for "blocks"; the lookup has to
    // ignore case for the widths below to hold.
    TextField::registerCompositor(make<BitmapFont>(Texture::fromColor(16, 16), description), "Blocks");
  }

  static Ref<TextField> field(double width, double height, std::string text) {
    return make<TextField>(width, height, std::move(text),
                           make<TextFormat>("blocks", 10, 0xFF8000, HAlign::Left, VAlign::Top));
  }
};

TEST_F(Text, BreaksAlignsAndShrinksLines) {
  // The kerning pair takes 2 off, and the character the font lacks takes no room: 10 + 10 - 2 + 10
  // = 28.
  EXPECT_THAT(field(100, 100, "ab?a")->textBounds(), isRect(0, 0, 28, 10));
  EXPECT_THAT(field(45, 100, "aa aaa")->textBounds(), isRect(0, 0, 30, 20));
  // A word too long for the field is broken inside, here into 2, 2 and 1 letters.
  EXPECT_THAT(field(25, 100, "aaaaa")->textBounds(), isRect(0, 0, 20, 30));
  // The third line would end at 30, beyond the height of 25, so it is dropped and its width does
  // not count.
  EXPECT_THAT(field(100, 25, "a\na\naaa")->textBounds(), isRect(0, 0, 10, 20));

  const auto text = show(field(100, 100, "aa\na"));
  text->format()->setHorizontalAlign(HAlign::Right);
  text->format()->setVerticalAlign(VAlign::Center);
  text->format()->setLeading(4);
  // Two lines and the leading are 10 + 4 + 10 = 24 high, centred at (100 - 24) / 2 = 38. The
  // second line starts at 52, so (95, 55) hits its right-aligned letter.
  EXPECT_THAT(text->textBounds(), isRect(80, 38, 20, 24));
  EXPECT_THAT(pixelAt(95, 55), isColor(0xFF8000));
  text->setAutoSize(TextAutoSize::BothDirections);
  EXPECT_THAT(text->bounds(), isRect(0, 0, 20, 24));

  const auto shrunk = field(30, 10, "aaaaaa");
  shrunk->setAutoScale(true);
  // Six letters need 60 points and have 30, so the size halves to 5.
  EXPECT_THAT(shrunk->textBounds(), isRect(0, 0, 30, 5));
}

TEST_F(Text, ComposesOncePerChangedFrameAndContainsAnError) {
  const auto compositor = make<CountingCompositor>();
  TextField::registerCompositor(compositor, "blocks");
  const auto text = show(field(100, 100, "one"));
  text->setText("two");
  text->setColor(0x123456);
  step(3);
  // Setting the same text again, or redrawing the screen, must not compose anew. The two changes
  // before the first step share one composition.
  text->setText("two");
  Display::setRequiresRedraw();
  step();
  EXPECT_EQ(compositor->calls, 1);

  text->setText("bad");
  // The second field shows that the error stays with the failing one: its black border must still
  // be drawn on the white stage. Over three frames the error is reported once.
  show(make<TextField>(50, 50))->setBorder(true);
  stage().setColor(0xFFFFFF);
  step(3);
  EXPECT_THAT(takeErrors(), testing::ElementsAre("bad text"));
  EXPECT_THAT(pixelAt(49, 20), isColor(0));

  // Passing false leaves the compositor undisposed for its other holders, while the name no longer
  // finds it.
  TextField::unregisterCompositor("blocks", false);
  EXPECT_FALSE(compositor->isDisposed());
  EXPECT_FALSE(TextField::getCompositor("blocks"));
}

TEST_F(Text, AnUnregisteredFontComesFromTheVectorFontsAtTheScreensScale) {
  const auto text = show(
      make<TextField>(220, 100, "The quick brown fox jumps over 図書館の夜", make<TextFormat>("std", 22, 0xF6ECD4)),
      {10, 110});
  const Rect coarse = text->textBounds();
  EXPECT_GT(coarse.height, 40);
  const std::size_t bytes = TextureRegistry::bytes();
  // Halving the stage's points doubles the pixels per point. The glyphs must be rasterized again,
  // for more than twice the bytes, while the layout in points stays nearly the same.
  stage().setStageSize(240, 240);
  step(2);
  EXPECT_NEAR(text->textBounds().width, coarse.width, 15);
  EXPECT_GT(TextureRegistry::bytes(), 2 * bytes);
  EXPECT_EQ(TextureRegistry::count(), 2U);

  Display::setShowStats(true);
  step(31);
  EXPECT_NEAR(Display::statsDisplay()->fps(), 60, 1);
  saveShot("display-text");
}

// The glyphs of a font drawn for a field hold all of their ink and are spaced as the vector font sets them in one run:
// a "j" reaches under the letter before it, an "í"'s accent over the one after it, and neither pushes its neighbours
// apart or loses its tail.
TEST_F(Text, AWordFromTheVectorFontsIsSpacedAsTheFontSetsIt) {
  for (const std::u32string_view word : WORDS_WITH_OVERHANGS) {
    for (const double size : {28.0, 57.0}) {
      SCOPED_TRACE(size);
      const std::string text = utf::encode(word);
      const Ref<BitmapFont> font = BitmapFont::rasterize(text, TextFormat("std_thin", size, 0xFFFFFF));
      const double scale = Display::contentScaleFactor();
      std::vector<double> middles;
      double pen = 0;
      for (const char32_t code : word) {
        const BitmapChar* glyph = font->getChar(code);
        // Ends the test here on a missing glyph, before the pointer is used.
        ASSERT_NE(glyph, nullptr);
        const Ref<Bitmap> pixels = glyph->texture->readBitmap();
        // The pen and the offset are in points and the ink's middle in bitmap pixels, so the
        // former are scaled before they are added.
        middles.push_back((pen + glyph->xOffset) * scale + inkMiddle(*pixels, pixels->rect()));
        // Three widths with the glyph drawn one width in leave room for overhangs on both sides.
        // Ink cut off in the font's texture makes its sum smaller than this one.
        Bitmap alone(pixels->width() * 3, pixels->height());
        Glyphs::draw(alone, {"std_thin", static_cast<int>(std::lround(size * scale)), false, true}, code,
                     {static_cast<double>(pixels->width()), 0});
        EXPECT_EQ(inkWeight(*pixels), inkWeight(alone)) << static_cast<int>(code);
        pen += glyph->xAdvance;
      }
      const auto pixelSize = static_cast<int>(std::lround(size * scale));
      expectSpacedAsInRun(middles, inkMiddlesInRun(fontFileOf("std_thin"), pixelSize, word), word);
      font->dispose();
    }
  }
}

}  // namespace
}  // namespace vyx
