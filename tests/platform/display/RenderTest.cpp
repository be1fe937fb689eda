/*
 * Draws small scenes on a stage and compares sampled pixels with colours worked out by hand,
 * covering blending, textures, masks, filters, partial redraws and window scaling. Scenes are
 * built from sprites, quads and images, then expectPixels takes a picture through screen() and
 * looks up single points in it. The tests share global display state such as the stage, the
 * painter and the texture registry, so draw counts and texture counts depend on what has been
 * shown so far in the same test. Sample points are chosen beside edges, where a shift or a wrong
 * order changes the colour.
 */
#include <SDL2/SDL.h>

#include "platform/display/Canvas.h"
#include "platform/display/Image.h"
#include "platform/display/MeshBatch.h"
#include "platform/display/Sprite.h"
#include "platform/display/filter/BlurFilter.h"
#include "platform/display/filter/ColorMatrixFilter.h"
#include "platform/display/filter/DropShadowFilter.h"
#include "platform/display/render/ColorOffsetStyle.h"
#include "platform/display/render/Painter.h"
#include "platform/display/texture/TextureAtlas.h"
#include "platform/display/texture/TextureRegistry.h"
#include "support/platform/display/DisplayTest.h"

namespace vyx {
namespace {

constexpr std::uint32_t BLACK = 0;
constexpr std::uint32_t RED = 0xFF0000;
constexpr std::uint32_t GREEN = 0x00FF00;
constexpr std::uint32_t BLUE = 0x0000FF;
constexpr std::uint32_t WHITE = 0xFFFFFF;
constexpr std::uint32_t OPAQUE = 0xFF000000;

struct Sample {
  int x;
  int y;
  std::uint32_t color;
};

// Discards texels whose alpha is below extra.x, which setExtra(0, 0.5) fills. A mask drawn with
// this style gets its shape from the texture's alpha and not from the outline of its mesh.
class AlphaCut : public MeshStyle {
public:
  AlphaCut() : MeshStyle("if (texel.a < extra.x) discard; return texel * color;") { setExtra(0, 0.5); }
};

class Render : public DisplayTest {
protected:
  // With a 200 by 200 stage one point is one pixel, so sample coordinates equal stage coordinates
  // until a test changes the size of the stage or the window.
  Render() : DisplayTest(200, 200) {}

  // The default argument is evaluated where the call stands, so the trace names the calling test's
  // line and not this helper's. One picture serves all samples of a call; a change to the scene
  // needs a new call to be seen.
  void expectPixels(std::initializer_list<Sample> samples, SourcePlace at = SourcePlace::current()) {
    const testing::ScopedTrace trace(at.file_name(), static_cast<int>(at.line()), "");
    const auto picture = screen();
    for (const auto [x, y, color] : samples) EXPECT_THAT(picture->getPixel32(x, y), isColor(color)) << x << ", " << y;
  }

  /// 20 pixels square: red and green above, blue and white below.
  static Ref<Bitmap> quarters() {
    auto bitmap = make<Bitmap>(20, 20, OPAQUE | WHITE);
    bitmap->fillRect({0, 0, 10, 10}, OPAQUE | RED);
    bitmap->fillRect({10, 0, 10, 10}, OPAQUE | GREEN);
    bitmap->fillRect({0, 10, 10, 10}, OPAQUE | BLUE);
    return bitmap;
  }

  // The centre is in the canvas's own coordinates and the canvas stays at its origin. Used as a
  // mask outside the tree, the disc is therefore placed relative to the object it masks.
  static Ref<Canvas> disc(Point center, double radius) {
    auto canvas = make<Canvas>();
    canvas->drawCircle(center, radius);
    return canvas;
  }
};

TEST_F(Render, BlendsInEachModeAndInheritsModeAndAlpha) {
  stage().setColor(0x804020);
  const auto group = show(make<Sprite>());
  group->addChild(make<Quad>(10, 10, 0x40FF00));
  group->setAlpha(0.5);
  // The source is premultiplied by the group's alpha: 0x40FF00 at 0.5 becomes about 0x208000. In
  // the red channel over 0x80, Normal gives 0x20 + 0x40 = 0x60, Add 0x20 + 0x80 = 0xA0, Multiply
  // 0x10 + 0x40 = 0x50, and Erase leaves 0x40. None writes the premultiplied source as it is.
  const std::pair<BlendMode, std::uint32_t> cases[] = {{BlendMode::Normal, 0x609F10},   {BlendMode::Add, 0xA0C020},
                                                       {BlendMode::Multiply, 0x504010}, {BlendMode::Screen, 0x90A020},
                                                       {BlendMode::Erase, 0x402010},    {BlendMode::None, 0x208000}};
  for (const auto& [mode, color] : cases) {
    group->setBlendMode(mode);
    expectPixels({{5, 5, color}, {15, 5, 0x804020}});
  }
}

TEST_F(Render, ShowsTrimmedAndRotatedAtlasRegionsInOneDrawCall) {
  // A scale of 0.5 makes each atlas pixel two points. The trimmed region's 10 pixels become 20
  // points, set 10 right and 20 down inside a 40 point frame, so its colour covers x 10 to 30 and
  // y 20 to 40.
  const auto atlas = TextureAtlas::fromBitmap(*quarters(), Xml::parse(R"(<atlas scale="0.5">
      <region name="trimmed" x="10" y="0" width="10" height="10" frameX="-5" frameY="-10" frameWidth="20" frameHeight="20"/>
      <region name="turned" x="0" y="0" width="20" height="10" rotated="true"/></atlas>)"));
  const auto trimmed = show(make<Image>(atlas->getTexture("trimmed")));
  const auto turned = show(make<Image>(atlas->getTexture("turned")), {100, 0});
  const auto batch = show(make<MeshBatch>(), {0, 100});
  // The mesh brings its own position into the batch: 100 across from the image plus 100 down from
  // the batch puts its red half at (110, 130).
  batch->addMesh(*turned);
  EXPECT_THAT(trimmed->bounds(), isRect(0, 0, 40, 40));
  EXPECT_THAT(turned->bounds(), isRect(100, 0, 20, 40));
  expectPixels({{5, 30, BLACK}, {20, 10, BLACK}, {20, 30, GREEN}, {110, 10, GREEN}, {110, 30, RED}, {110, 130, RED}});
  EXPECT_EQ(Display::painter().drawCount(), 1);
  EXPECT_EQ(atlas->getTexture("turned")->readBitmap()->getPixel32(5, 15), OPAQUE | RED);
  EXPECT_THROW(batch->addImage(*Texture::fromColor(1, 1), {}), Error);

  atlas->dispose();
  expectPixels({{20, 30, BLACK}});
  EXPECT_EQ(TextureRegistry::count(), 1U);
}

TEST_F(Render, NineSlicesTilesAndCropsImages) {
  const auto texture = Texture::fromBitmap(*quarters());
  // The grid leaves fixed margins of 12 on the left and top and 4 on the right and bottom. Pixel
  // (12, 8) is already green because the red quarter ends at 10, inside the unstretched margin.
  const auto sliced = show(make<Image>(texture->withScale9Grid({12, 12, 4, 4})));
  sliced->setWidth(100);
  sliced->setHeight(50);
  const auto tiled = show(make<Image>(texture), {0, 100});
  // Tiles are laid from x = 10 in both directions, and the zero size results in tiles of the
  // texture's own 20 points. At x = 5 the tile before shows its column 15, which is green; at x =
  // 55 a tile's column 5 shows again.
  tiled->setTileGrid(Rect(10, 0, 0, 0));
  tiled->setWidth(65);
  const auto cropped = show(make<Image>(Texture::fromColor(20, 20)), {150, 0});
  // Vertices 0 and 2 form the left edge, so the image starts at 0.6 of the texture, column 12,
  // where the top is green. The coordinates are set before the texture is exchanged and have to
  // survive that.
  cropped->setTexCoords(0, 0.6, 0);
  cropped->setTexCoords(2, 0.6, 1);
  cropped->setTexture(texture);
  expectPixels({{8, 8, RED},
                {12, 8, GREEN},
                {99, 8, GREEN},
                {8, 49, BLUE},
                {12, 12, WHITE},
                {101, 8, BLACK},
                {5, 105, GREEN},
                {15, 105, RED},
                {55, 115, BLUE},
                {64, 105, GREEN},
                {66, 105, BLACK},
                {151, 5, GREEN}});

  // Eight points are fewer than the margins' 12 + 4, so the margins shrink in proportion to 6 and
  // 2 and the image stays 8 wide.
  sliced->setWidth(8);
  expectPixels({{2, 2, RED}, {7, 2, GREEN}, {9, 2, BLACK}});
  // Without a grid the whole texture stretches: red reaches to x = 50, where the sliced image
  // would be green at 40.
  sliced->setScale9Grid({});
  sliced->setWidth(100);
  expectPixels({{40, 2, RED}});
  // Tiling at this scale would ask for a huge number of quads; the mesh has to stay within the
  // vertex limit.
  tiled->setScale(1e9);
  EXPECT_LE(tiled->data().vertices.size(), Vertex::MAX_COUNT);
}

TEST_F(Render, NestsShapedRectangularAndInvertedMasks) {
  const auto outer = show(make<Sprite>());
  outer->setMask(disc({100, 100}, 80));
  const auto holed = make<Sprite>();
  holed->setMask(disc({100, 100}, 30));
  holed->setMaskInverted(true);
  holed->addChild(make<Quad>(200, 200, RED));
  const auto inner = make<Quad>(200, 200, GREEN);
  inner->setMask(disc({40, 100}, 50));
  // A mask works by its shape, so one with alpha 0 still lets the green through at (50, 100).
  inner->mask()->setAlpha(0);
  holed->addChild(inner);
  outer->addChild(holed);
  const auto after = make<Quad>(200, 200, BLUE);
  after->setMask(make<Quad>(10, 200));
  after->mask()->setX(100);
  // This is a sibling of the holed sprite, so the inverted disc does not apply to it and blue
  // shows at (105, 100). The outer disc still does: (105, 10) is 90 from its centre, beyond the
  // radius of 80.
  outer->addChild(after);
  show(make<Quad>(200, 200, WHITE))->setMask(disc({190, 190}, 8));
  expectPixels({{10, 100, BLACK},
                {50, 100, GREEN},
                {80, 100, BLACK},
                {150, 100, RED},
                {105, 100, BLUE},
                {105, 30, BLUE},
                {105, 10, BLACK},
                {190, 190, WHITE},
                {170, 170, BLACK}});
  saveShot("display-masks");
}

TEST_F(Render, MasksByTextureAlphaByATurnedQuadAndByAnObjectOfTheTree) {
  // The two alphas lie on either side of the style's threshold: 0x7F / 255 is 0.498 and is
  // discarded, 0x80 / 255 is 0.502 and stays.
  Bitmap shape(20, 20, 0x7F000000);
  shape.fillRect({10, 0, 10, 20}, 0x80000000);
  const auto cut = make<Image>(Texture::fromBitmap(shape));
  cut->setStyle(make<AlphaCut>());
  show(make<Quad>(50, 50, RED))->setMask(cut);

  const auto diamond = make<Quad>(20, 20);
  // An eighth of a turn about the top left corner. The point (114, 3) is inside the diamond's
  // bounding box but outside the diamond, so a mask reduced to its bounds would show green there.
  diamond->setRotation(std::atan(1));
  diamond->setX(25);
  show(make<Quad>(50, 50, GREEN), {100, 0})->setMask(diamond);
  // A mask that is itself in the tree keeps its own place on the stage, (40, 140), and is not
  // moved by the masked quad's offset. It is not drawn as content either, so (55, 155) stays
  // black.
  show(make<Quad>(50, 50, BLUE), {0, 100})->setMask(show(make<Quad>(20, 20), {40, 140}));
  expectPixels({{5, 5, BLACK},
                {15, 5, RED},
                {125, 14, GREEN},
                {114, 3, BLACK},
                {45, 145, BLUE},
                {55, 155, BLACK},
                {5, 105, BLACK}});
}

TEST_F(Render, FiltersAndStylesChangeTheColours) {
  const auto grey = make<ColorMatrixFilter>();
  // Both adjustments join in one matrix with no clamping in between: red weighs about 0.21 in the
  // grey, plus 0.2 of brightness, is 0.41 or 0x69.
  grey->adjustBrightness(0.2);
  grey->adjustSaturation(-1);
  show(make<Quad>(20, 20, RED))->setFilter(grey);
  const auto opposite = make<ColorMatrixFilter>();
  opposite->adjustHue(1);
  const auto turned = show(make<Quad>(20, 20, 0x806040), {30, 0});
  turned->setFilter(opposite);
  turned->setAlpha(0.5);
  // An offset of 0.2 adds 0x33 to each channel, giving 0x537393. The offset of -1 in the next quad
  // takes blue down to 0 without wrapping.
  show(make<Quad>(20, 20, 0x204060), {60, 0})->setStyle(make<ColorOffsetStyle>(0.2, 0.2, 0.2));
  show(make<Quad>(20, 20, 0x204060), {90, 0})->setStyle(make<ColorOffsetStyle>(0, 0, -1));

  show(make<Quad>(40, 40, WHITE), {20, 60})->setFilter(make<BlurFilter>(4, 0));
  show(make<Quad>(40, 40, WHITE), {100, 60})->setFilter(make<GlowFilter>(RED, 4, 3));
  // The shadow lies 15 to the right at angle 0, about x 35 to 75, so it shows at 68 past the
  // quad's edge at 60 and leaves 18 black.
  show(make<Quad>(40, 40, WHITE), {20, 130})->setFilter(make<DropShadowFilter>(15, 0, BLUE, 1, 1));
  expectPixels({{10, 10, 0x696969},
                {40, 10, 0x243444},
                {70, 10, 0x537393},
                {100, 10, 0x204000},
                {19, 80, 0x737373},
                {40, 59, BLACK},
                {99, 80, RED},
                {120, 80, WHITE},
                {85, 80, BLACK},
                {68, 150, BLUE},
                {18, 150, BLACK}});
  saveShot("display-filters");

  // Drawing an unchanged scene again must not add textures. After the stage is emptied none may
  // remain, although local references still hold two of the filters and a filtered quad.
  const std::size_t textures = TextureRegistry::count();
  screen();
  EXPECT_EQ(TextureRegistry::count(), textures);
  stage().removeChildren();
  screen();
  step();
  EXPECT_EQ(TextureRegistry::count(), 0U);
}

TEST_F(Render, MasksHoldAcrossAndInsideAnOffscreenPass) {
  const auto outer = show(make<Sprite>());
  outer->setMask(disc({50, 50}, 40));
  const auto filtered = make<Sprite>();
  // The filter sends this sprite through an offscreen pass. The outer disc must still clip the
  // result, black at (50, 5), and must be in force again for the green quad drawn afterwards.
  filtered->setFilter(make<ColorMatrixFilter>());
  filtered->addChild(make<Quad>(100, 50, RED));
  filtered->getChildAt(0)->setMask(disc({50, 0}, 30));
  outer->addChild(filtered);
  outer->addChild(make<Quad>(100, 40, GREEN));
  outer->getChildAt(1)->setY(60);
  expectPixels({{50, 5, BLACK}, {50, 20, RED}, {50, 40, BLACK}, {50, 80, GREEN}, {5, 95, BLACK}});
}

TEST_F(Render, KeepsThePictureAndDrawsAgainOnlyWhereItChanged) {
  stage().setColor(0x202020);
  const auto mover = show(make<Quad>(20, 20, RED), {10, 10});
  const auto masked = show(make<Quad>(60, 60, GREEN), {120, 20});
  masked->setMask(disc({30, 30}, 25));
  const auto star = show(make<Image>(Texture::fromBitmap(*quarters())), {20, 150});
  const auto cover = show(make<Quad>(80, 80, BLUE), {110, 110});
  const auto hidden = make<Quad>(10, 10, WHITE);
  hidden->setPosition(130, 130);
  stage().addChildAt(hidden, 0);
  screen();

  // Takes the incrementally updated picture, then forces a whole redraw and requires equal
  // colours, leaving alpha out. The redrawn area is read before redrawWhole(), since the second
  // drawing would replace the figure.
  const auto picture = [&] {
    const auto partial = screen();
    const double redrawn = Display::painter().redrawnArea();
    Display::painter().redrawWhole();
    const auto whole = screen();
    EXPECT_TRUE(std::ranges::equal(whole->pixels(), partial->pixels(), [](Pixel a, Pixel b) {
      return a.r == b.r && a.g == b.g && a.b == b.b;
    })) << "the kept picture differs from a whole one";
    return redrawn;
  };
  EXPECT_EQ(picture(), 0) << "nothing changed";
  mover->setX(40);
  // Moving the quad touches the place it left and the one it took, 2 * 20 * 20 = 800 pixels, well
  // under a tenth of the stage's 40,000.
  EXPECT_THAT(picture(), testing::AllOf(testing::Gt(0), testing::Lt(200 * 200 / 10)));
  masked->mask()->setX(10);
  star->setScale(1.5);
  mover->removeFromParent();
  EXPECT_LT(picture(), 200 * 200 / 2);
  // The quad moves from 130 to 140, both under the opaque cover that spans 110 to 190, so nothing
  // visible changes until the cover's alpha drops below 1.
  hidden->setX(140);
  EXPECT_EQ(picture(), 0) << "what the opaque cover hides";
  cover->setAlpha(0.5);
  EXPECT_GT(picture(), 0);
  // Across a mask, and off it; where a mask was, what it masks shows no more.
  for (const double x : {100.0, 150.0, 10.0}) {
    star->setPosition(x, 30);
    picture();
  }
  // The disc's centre moves to 120 + 30 - 20 = 130 on the stage. With a radius of 25 it uncovers
  // (175, 50), which must return to the stage's colour.
  masked->mask()->setX(-20);
  picture();
  expectPixels({{130, 50, GREEN}, {175, 50, 0x202020}});
  masked->removeFromParent();
  star->setPosition(150, 40);
  picture();
  expectPixels({{130, 50, 0x202020}, {160, 50, RED}});

  // What is drawn outside a frame is read back as it was drawn.
  Painter& painter = Display::painter();
  // Resets the painter's state so that nothing left from the last frame affects a rectangle drawn
  // directly.
  painter.state() = {};
  painter.drawRectangle({0, 0, 10, 10}, {});
  EXPECT_THAT(painter.readBackBuffer(Window::stageArea())->getPixel32(5, 5) & 0xFFFFFF, isColor(WHITE));
}

TEST_F(Render, RenderTexturesAndCapturesAreUprightCopies) {
  const auto source = make<Image>(Texture::fromBitmap(*quarters()));
  source->setPosition(10, 0);
  const auto canvas = make<RenderTexture>(40, 40);
  canvas->draw(*source);
  // The given matrix replaces the image's own position: the copy starts at x = 0 and not at 10,
  // hence red at (5, 25).
  canvas->draw(*source, Matrix::translation(0, 20), 0.5);
  const auto captured = RenderTexture::capture(*source, {}, 2);
  source->texture()->dispose();

  show(make<Image>(canvas));
  expectPixels({{5, 5, BLACK}, {15, 5, RED}, {25, 15, WHITE}, {5, 25, 0x800000}});
  // The bitmap read back is not premultiplied, so half transparent red keeps its full 0xFF, while
  // on the black stage it shows as 0x80.
  EXPECT_EQ(canvas->readBitmap()->getPixel32(5, 25), 0x80FF0000);
  EXPECT_EQ(captured->rect(), Rect(0, 0, 40, 40));
  EXPECT_EQ(captured->getPixel32(5, 35), OPAQUE | BLUE);
  // Draws the texture into itself, reading and writing the same target. The clear that follows has
  // to work after that.
  canvas->draw(*make<Image>(canvas));
  canvas->clear();
  expectPixels({{15, 5, BLACK}});
}

TEST_F(Render, ADenserScreenRedrawsRestorableTexturesAtItsScale) {
  const auto canvas = make<RenderTexture>(10, 10);
  const auto paint = [&] { canvas->draw(*make<Quad>(5, 10, RED)); };
  paint();
  canvas->setOnRestore(bind(paint));
  const auto image = show(make<Image>(canvas), {50, 50});
  // Half as many points on the same window make two pixels a point. The 10 point canvas is made
  // anew 20 pixels wide and filled by the restore callback, with red from pixel 100 to 110.
  stage().setStageSize(100, 100);
  expectPixels({{99, 105, BLACK}, {109, 105, RED}, {110, 105, BLACK}});
  EXPECT_EQ(canvas->nativeWidth(), 20);
  EXPECT_EQ(stage().hitTest(Display::fromNative({105, 105})), image.get());
}

TEST_F(Render, SplitsOverfullBatchesAndSurvivesBadMeshesAndTextures) {
  // 20,000 quads of four vertices are 80,000, more than one batch holds, so two draw calls are
  // expected.
  for (int i = 0; i < 20'000; ++i) show(make<Quad>(1, 1, GREEN), Point(i % 200, i / 200));
  // One vertex is not a number, one index points far past the two vertices, and four indices make
  // no whole triangles. The mesh must neither disturb the picture nor add a draw call.
  show(make<Mesh>(MeshData{{Vertex::at({0, 0}), Vertex::at({NAN, 9})}, {0, 1, 60'000, 0}}));
  expectPixels({{0, 0, GREEN}, {199, 99, GREEN}, {0, 100, BLACK}});
  EXPECT_EQ(Display::painter().drawCount(), 2);

  int reports = 0;
  TextureRegistry::setErrorHandler(bind([&] { ++reports; }));
  // Both failures throw and also reach the error handler, and neither leaves a texture registered.
  EXPECT_THROW(Texture::empty(100'000, 10), ResourceLimitError);
  EXPECT_THROW(Texture::empty(NAN, 10), Error);
  EXPECT_EQ(reports, 2);
  EXPECT_EQ(TextureRegistry::count(), 0U);
}

// A window of other proportions than the stage's shows the stage scaled and centred, and the surround, in the stage's
// points, over the rest of the window: under the stage and never over it, even where it reaches into the stage's area.
TEST_F(Render, AWindowOfOtherProportionsShowsTheSurroundBesideTheStage) {
  show(make<Quad>(100, 100, RED));
  // The surround spans -200 to 400 in stage points, so it lies behind the stage as well. Black at
  // (102, 2) shows that the stage's own colour covers it.
  stage().setSurround(make<Quad>(600, 600, BLUE));
  stage().surround()->setPosition(-200, -200);
  // Half as tall: half a pixel a point, and 50 pixels on each side of the stage.
  SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 200, 100);
  EXPECT_THAT(Display::shownArea(), isRect(-100, 0, 400, 200));
  Display::render();
  // The stage takes pixels 50 to 150 across, two points a pixel: pixel 52 is point 4, inside the
  // red quad, which ends at pixel 100.
  const auto picture = Display::painter().readBackBuffer(Rect(0, 0, 200, 100));
  // The stage's own colour where nothing on it is drawn.
  for (const auto [x, y, color] : {Sample{2, 50, BLUE},
                                   {48, 2, BLUE},
                                   {52, 2, RED},
                                   {98, 48, RED},
                                   {148, 98, BLACK},
                                   {102, 2, BLACK},
                                   {152, 2, BLUE},
                                   {198, 98, BLUE}}) {
    EXPECT_THAT(picture->getPixel32(x, y) & 0xFFFFFF, isColor(color)) << x << ", " << y;
  }
}

}  // namespace
}  // namespace vyx
