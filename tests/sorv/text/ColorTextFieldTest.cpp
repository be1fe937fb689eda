/*
 * Checks which bitmap font a marked-up text field picks, how long that font lives and how the
 * glyphs are drawn from it. A font's name carries its style, so the tests read the choice from the
 * name. Texts that show nothing but ASCII share a font, while others get a private, numbered one
 * that goes when its text changes or its field is disposed, unless another field uses it. The last
 * suite draws a page at several scales and compares glyph corners with the pixel grid.
 */
#include "sorv/text/ColorTextField.h"

#include <bit>
#include <cmath>

#include "platform/display/Quad.h"
#include "platform/display/render/Painter.h"
#include "sorv/core/SorvGlobal.h"
#include "support/base/LogCapture.h"
#include "support/sorv/text/TextTest.h"

namespace vyx {
namespace {

using Font = PartialBitmapFont;

// The text goes in through setText because that is what looks up keys; the constructor keeps a
// text such as "%close" as written.
Ref<ColorTextField> label(std::string_view text, double size = 22, double width = 300, double height = 40) {
  auto field = make<ColorTextField>(width, height, "", "Verdana", size, 0xF6ECD4);
  field->setText(text);
  return field;
}

Ref<Font> fontOf(const Ref<ColorTextField>& field) {
  // Brings the font name up to date with any pending change before it is looked up.
  field->validate();
  return Font::find(field->fontName());
}

using ColorTextFieldTest = TextTest;

TEST_F(ColorTextFieldTest, LooksUpKeysAndStripsMarkup) {
  // A bare "%" is not taken for a key even though the table has an entry for it, and a key without
  // an entry is shown as it stands.
  SorvGlobal::setUitext({{"%close", "Close"}, {"%", "never"}});
  EXPECT_EQ(label("%close")->text(), "Close");
  EXPECT_EQ(label("%open")->text(), "%open");
  EXPECT_EQ(label("%")->text(), "%");
  EXPECT_EQ(make<ColorTextField>(100, 32, "%close")->text(), "%close");
  // The player's name replaces <ME>, hidden text and the unknown code vanish, and the unclosed
  // "@[z" at the end stays as text.
  EXPECT_EQ(ColorTextField::getPlainText("@[RED]<ME>@[HIDE]x@[]@[bad]!@[z"), "Ada!@[z");
  EXPECT_FALSE(label("a")->touchable());
}

TEST_F(ColorTextFieldTest, AsciiTextsShareAFontAndADrawCall) {
  const auto first = show(label("Gold 1,200"));
  // The "あ" is hidden, so it does not count: the visible text is ASCII and shares the first
  // field's font, which lets both go out in one draw call.
  const auto second = show(label("@[RED]Ada@[HIDE]あ"), {0, 50});
  screen();
  EXPECT_EQ(Display::painter().drawCount(), 1);
  EXPECT_EQ(second->fontName(), "std_thin_ascii_p22");

  const auto shared = fontOf(first);
  first->dispose();
  // A shared font must outlive the fields that use it, since others may still draw from it.
  EXPECT_FALSE(shared->isDisposed());

  second->setBasefont("std");
  second->setFontSize(20);
  EXPECT_DOUBLE_EQ(second->outlineStrength(), 3.6);
  second->setOutline(true);
  second->setOutlineColor(0x404040);
  second->setOutlineStrength(20);
  second->setOutlineBlur(4);
  EXPECT_EQ(fontOf(second)->name(), "std_ascii_p20_o4215856");
}

TEST_F(ColorTextFieldTest, APrivateFontGoesWithItsText) {
  auto field = label("@[RED]本の本@[HIDE]x");
  const auto first = fontOf(field);
  EXPECT_EQ(first->name(), "std_thin_p22_1");
  // The font holds the characters that are shown, without the letters of the markup or the hidden
  // "x".
  EXPECT_TRUE(first->holds("の本"));
  EXPECT_FALSE(first->holds("R") || first->holds("x"));

  // Colour is no part of the font, so the same one serves on. A new text replaces it, even one
  // whose characters the old font holds.
  field->setColor(0xFF0000);
  EXPECT_EQ(fontOf(field), first);
  field->setText("本");
  EXPECT_EQ(fontOf(field)->name(), "std_thin_p22_2");
  EXPECT_TRUE(first->isDisposed());

  field->flush();
  EXPECT_FALSE(TextField::getCompositor("std_thin_p22_2"));
  const auto third = fontOf(field);
  field->dispose();
  EXPECT_TRUE(third->isDisposed());

  // The label is a temporary that dies with this statement without a call to dispose. Its font has
  // to be gone a frame later, so the name is copied out here.
  const std::string forgotten = fontOf(label("本"))->name();
  step();
  EXPECT_FALSE(TextField::getCompositor(forgotten));
}

TEST_F(ColorTextFieldTest, KeepsAnotherOwnersFontWhileThatServes) {
  const auto field = show(label("問\n題"));
  // This font covers the field's text, as the line break needs no glyph, and so the field adopts
  // it. "問一" needs a character that it lacks: the field then moves to another font but leaves this
  // one alive, not being its owner.
  const auto named = Font::createAndRegisterBitmapFont(*field, "問題答");
  EXPECT_EQ(named->name(), "1");
  EXPECT_EQ(fontOf(field), named);
  field->setText("問一");
  EXPECT_NE(fontOf(field), named);
  EXPECT_FALSE(named->isDisposed());

  const auto copy = show(label(""));
  // The copy draws from the same private font, which therefore has to survive the first field.
  copy->updateValuesFrom(*field);
  EXPECT_EQ(fontOf(copy), fontOf(field));
  field->dispose();
  step();
  EXPECT_TRUE(Font::find(copy->fontName()));
}

TEST_F(ColorTextFieldTest, ShowsBadMarkupAsWrittenAndLogsItOnce) {
  const LogCapture log;
  const auto field = show(label("@[RED]a@[oops]"));
  // A second object shows that the bad markup does not keep the rest of the frame from being
  // drawn.
  show(make<Quad>(10, 10, 0x00FF00), {0, 100});
  EXPECT_THAT(pixelAt(5, 105), isColor(0x00FF00));
  field->flush();
  // The whole source text is shown: 6 characters for "@[RED]", 1 for "a" and 7 for "@[oops]". The
  // flush before it makes the field compose again, yet the problem is logged once.
  EXPECT_EQ(glyphCount(*field), 14);
  EXPECT_THAT(log.problems, testing::ElementsAre(testing::HasSubstr("Invalid color code in text: 'oops'")));
}

TEST_F(ColorTextFieldTest, ShrinksForOneTextOnlyAndGrowsWithAutoSize) {
  const auto field = label("A title that is far too long", 30, 200);
  field->setAutoScale(true);
  field->setOnelineMode(true);
  // All 28 characters, spaces included, stay on the one line, so the text shrank and was not cut.
  EXPECT_EQ(glyphCount(*field), 28);
  EXPECT_LE(field->textBounds().right(), 200);
  field->setText("Short");
  EXPECT_EQ(field->textBounds().height, label("Short", 30)->textBounds().height);

  // A text that shrinks keeps the one font that it has, drawn smaller.
  const auto japanese = show(label("この見出しは一行に収まらないので小さく表示されます", 30, 200));
  japanese->setAutoScale(true);
  japanese->setOnelineMode(true);
  const Ref<Font> font = fontOf(japanese);
  step();
  EXPECT_LT(japanese->fittedSize(), 30);
  EXPECT_EQ(font->size(), 30);
  EXPECT_EQ(japanese->getChildAt(0).as<MeshBatch>()->texture(), font->texture());

  const auto tall = label("one\ntwo\nthree");
  tall->setAutoSize(TextAutoSize::Vertical);
  // Three lines of about 20 points each; the field was made 40 high.
  EXPECT_NEAR(tall->height(), 60, 4);
}

TEST_F(ColorTextFieldTest, FontsHoldTheirSetAndPoolTheirBuffers) {
  // This family has a fixed set of characters, so the "abc" passed in is ignored. The line height
  // is the size cut to a whole number, 24.9 to 24.
  const auto digits = Font::createFont("num1", 24.9, false, false, 0, 0, 3.5, "abc");
  EXPECT_TRUE(digits->holds(Font::NUMERIC));
  EXPECT_FALSE(digits->holds("a"));
  EXPECT_EQ(digits->lineHeight(), 24);

  // Once uploaded, the font's buffer is back in the pool, cleared: a living font holds no copy of its pixels. Its
  // texture takes only the part that the glyphs use, and not the buffer's powers of two.
  const int width = digits->texture()->nativeWidth();
  const int height = digits->texture()->nativeHeight();
  const Ref<Bitmap> buffer = Font::getBitmapData(width, height);
  EXPECT_EQ(buffer->width(), static_cast<int>(std::bit_ceil(static_cast<unsigned>(width))));
  EXPECT_EQ(buffer->height(), static_cast<int>(std::bit_ceil(static_cast<unsigned>(height))));
  EXPECT_LT(width * height, buffer->width() * buffer->height());
  EXPECT_TRUE(buffer->nonZeroBounds().isEmpty());
  EXPECT_FALSE(digits->texture()->readBitmap()->nonZeroBounds().isEmpty());
  Font::keepBitmapData(buffer);
  // The pool does not hand out a buffer that is far too big. If it holds one of 64 by 64, a
  // request for 16 by 32 passes it over and one for 32 by 32 gets it. Once handed out it has left
  // the pool, so the next request gets another.
  EXPECT_NE(Font::getBitmapData(buffer->width() / 4, buffer->height() / 2), buffer);
  EXPECT_EQ(Font::getBitmapData(buffer->width() / 2, buffer->height() / 2), buffer);
  EXPECT_NE(Font::getBitmapData(buffer->width(), buffer->height()), buffer);
  Font::keepBitmapData(buffer);
  Font::disposeKeepBitmapData();
  EXPECT_NE(Font::getBitmapData(buffer->width(), buffer->height()), buffer);
}

TEST(ColorTextFieldInEditor, PassesOverBadCodes) {
  // Fields need a display to exist, and it is declared first so that it is destroyed after them.
  const TestDisplay display;
  const auto field = label("a@[oops]b");
  EXPECT_EQ(TestText::glyphCount(*field), 2);
  EXPECT_TRUE(field->touchable());
}

/// A page of all kinds of text, at the content scale factor of the parameter.
class TypeSpecimen : public testing::TestWithParam<double>, public TestText {
protected:
  static constexpr double SIDE = 640;

  TypeSpecimen() : TestText(toInt32(SIDE * GetParam()), toInt32(SIDE * GetParam())) { stage().setColor(0x3D3486); }

  Ref<ColorTextField> add(std::string_view text, double size, double height) {
    // At none of the tested scales does 20.3 fall on a whole pixel: it gives 15.225, 20.3 and
    // 40.6.
    auto field = show(label(text, size, 600, height), {20.3, top});
    field->format()->setLeading(std::floor(size * 0.3));
    field->setFontSize(size);
    top += height + 6;
    return field;
  }

  double top = 8;
};

TEST_P(TypeSpecimen, EveryGlyphMeetsTheScreenPixelForPixel) {
  Font::setForceHighQuality(true);
  constexpr std::string_view ENGLISH =
      "Which of these writers (a quiet, jovial fellow) left “The Waves” @[ffe9a3]unfinished@[] in 1931? Ångström’s "
      "office.";
  constexpr std::string_view JAPANESE =
      "次のうち、夏目漱石の「吾輩は猫である」が最初に@[ffe9a3]連載@[]された雑誌はどれでしょう？　Vol. 2。";
  add(ENGLISH, 26, 96);
  add(JAPANESE, 26, 66);
  add("The quick brown fox jumps over the lazy dog, 0123456789 times.", 18, 28);
  add("Library Quest: Chapter 12", 22, 32);
  add("Library Quest: Chapter 12", 22, 32)->setOutline(true);
  add(JAPANESE, 26, 66)->setOutline(true);
  const auto title = add("Victory! 勝利", 55, 70);
  title->setBasefont("std_bold");
  title->setOutline(true);
  title->setOutlineStrength(20);
  title->setOutlineBlur(6);
  for (const std::string_view text : {"This heading is much too long for its one line, so it shrinks",
                                      "この見出しは一行に収まらないので、小さく表示されます"}) {
    const auto shrunk = add(text, 32, 40);
    shrunk->setAutoScale(true);
    shrunk->setOnelineMode(true);
  }
  add("SPACED OUT", 22, 32)->setLetterSpacing(2);
  const auto mixed = add("Some @[SCALE150]Bigger type 大@[] among the rest", 24, 60);
  // The fonts are first drawn for another scale, and have to follow.
  stage().setStageSize(SIDE * 1.1, SIDE * 1.1);
  step();
  stage().setStageSize(SIDE, SIDE);
  step();
  saveShot("text-" + numberText(GetParam()));

  // Glyphs under SCALE150 are drawn larger than their texels, so this field cannot meet the check
  // below.
  mixed->removeFromParent(true);
  for (int i = 0; i < stage().numChildren(); ++i) {
    const auto field = stage().getChildAt(i).as<ColorTextField>();
    // A shrunk text is drawn scaled.
    if (field->fittedSize() < field->fontSize()) continue;
    const auto batch = field->getChildAt(0).as<MeshBatch>();
    const std::vector<Vertex>& corners = batch->data().vertices;
    // A glyph has four vertices in a row; the first two are the ends of one horizontal edge. Its
    // length in screen pixels must equal the texels it covers, or the glyph would be resampled and
    // blur.
    for (std::size_t k = 0; k < corners.size(); k += 4) {
      const Point pixel = corners[k].position() * GetParam();
      ASSERT_NEAR(pixel.x, std::round(pixel.x), 0.01) << i;
      ASSERT_NEAR(pixel.y, std::round(pixel.y), 0.01) << i;
      const double texels = (corners[k + 1].u - corners[k].u) * static_cast<float>(batch->texture()->nativeWidth());
      ASSERT_NEAR((corners[k + 1].x - corners[k].x) * GetParam(), texels, 0.01) << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, TypeSpecimen, testing::Values(0.75, 1, 2));

}  // namespace
}  // namespace vyx
