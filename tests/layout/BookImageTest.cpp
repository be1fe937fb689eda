/*
 * Checks how book icons and cards are composed, shared and packed into atlases, against a small
 * made-up package of plain colours. The fixture writes an atlas sheet and the art of one book;
 * tests then ask for textures through callbacks, step the game until they arrive, and read single
 * pixels to see which layer is on top. The last three tests work on the atlas classes themselves,
 * without BookImageCreator.
 */
#include <fmt/core.h>

#include <set>

#include "layout/BookImageCreator.h"
#include "layout/DynamicTextureAtlas.h"
#include "layout/IconAtlases.h"
#include "platform/display/texture/TextureRegistry.h"
#include "platform/host/Png.h"
#include "resources/ResourcePath.h"
#include "support/base/LogCapture.h"
#include "support/layout/LayoutFixture.h"

namespace vyx {
namespace {

constexpr std::uint32_t FRAME = 0xFF101010;
constexpr std::uint32_t RARITY = 0xFFFFFF00;
constexpr std::uint32_t ART = 0xFF00FFFF;
// Indexed by class number: bit n of a book's jobBits stands for JOBS[n].
constexpr std::array JOBS{0xFFFF0000U, 0xFF00FF00U, 0xFF0000FFU, 0xFFFF00FFU};

class BookImages : public LayoutFixture {
protected:
  /// The art is a spot in the middle; the frames and the marks are plain colours.
  BookImages() {
    Bitmap sheet(256, 300);
    std::string regions;
    const auto add = [&](const std::string& name, const Rect& area, std::uint32_t color) {
      sheet.fillRect(area, color);
      regions += fmt::format(R"(<region name="common0@{}" x="{}" y="{}" width="{}" height="{}"/>)", name, area.x,
                             area.y, area.width, area.height);
    };
    add("book1", {0, 0, 120, 120}, FRAME);
    add("card1", {0, 0, 158, 270}, FRAME);
    add("rare1", {0, 280, 59, 20}, RARITY);
    for (int job = 0; job < 4; ++job) {
      for (const char* family : {"classicon", "card_classicon"})
        add(family + textForm(job), Rect(200, job * 32, 32, 32), JOBS[job]);
    }
    packageDir.write("rsrc/atlas/common0.xml", "<atlas>" + regions + "</atlas>");
    packageDir.write("rsrc/atlas/common0.png", encodePng(sheet));
    Bitmap art(120, 120);
    art.fillRect({50, 50, 20, 20}, ART);
    for (const char* name : {"book-7-icon_s", "book-7-card"})
      packageDir.write(makePathFromName(name, ".png"), encodePng(art));
  }

  static Ref<BookDef> book(std::int32_t jobBits, std::int32_t rarity = 1) {
    auto def = make<BookDef>();
    def->rsrc = 7;
    // Kept at 1 whatever jobBits says, so a test can tell a mark chosen by job from one chosen by
    // bits.
    def->job = 1;
    def->jobBits = jobBits;
    def->rarity = rarity;
    return def;
  }

  // The callback holds a reference, so the variable has to stay in place as long as deliveries may
  // come, and a repack can bring another one.
  BookImageCreator::TextureCallback into(Ref<Texture>& texture) {
    return bind([&texture](const Ref<Texture>& given) { texture = given; });
  }

  Ref<Texture> icon(const Ref<BookDef>& def, bool marks = true) {
    Ref<Texture> texture;
    BookImageCreator::createIconTexture(def, into(texture), marks, marks);
    stepUntil([&] { return static_cast<bool>(texture); });
    return texture;
  }

  static std::vector<std::uint32_t> colors(const Ref<Texture>& texture,
                                           std::initializer_list<std::pair<int, int>> points) {
    const Ref<Bitmap> picture = texture->readBitmap();
    std::vector<std::uint32_t> found;
    for (const auto& [x, y] : points) found.push_back(picture->getPixel32(x, y));
    return found;
  }
};

using testing::ElementsAre;

TEST_F(BookImages, IconsShowOneLargeClassMarkOrSeveralSmallOnes) {
  const auto marks = [&](const Ref<Texture>& texture) {
    // The large mark covers 28, 10 but a small one does not reach it. The next three points hit
    // the first, second and fourth small marks, the last two the rarity and the art.
    return colors(texture, {{28, 10}, {10, 10}, {10, 35}, {10, 80}, {62, 5}, {60, 60}});
  };
  // One bit gives the large mark, coloured by job (1) and not by bit 3; 5 is bits 0 and 2, so two
  // small marks.
  EXPECT_THAT(marks(icon(book(8))), ElementsAre(JOBS[1], JOBS[1], FRAME, FRAME, RARITY, ART));
  EXPECT_THAT(marks(icon(book(5))), ElementsAre(FRAME, JOBS[0], JOBS[2], FRAME, RARITY, ART));
  EXPECT_THAT(marks(icon(book(-1))), ElementsAre(FRAME, JOBS[0], JOBS[1], JOBS[3], RARITY, ART));
  EXPECT_THAT(marks(icon(book(-1), false)), ElementsAre(FRAME, FRAME, FRAME, FRAME, FRAME, ART));

  const LogCapture log;
  // The sheet has no regions for rarity 9, so white shows where the mark would be, and the missing
  // name is logged.
  EXPECT_THAT(colors(icon(book(1, 9)), {{62, 5}, {60, 60}}), ElementsAre(0xFFFFFFFF, ART));
  EXPECT_TRUE(log.has("common0@book9"));
}

TEST_F(BookImages, TexturesAreSharedUntilTheSceneSwitch) {
  const auto queue = make<TaskQueue>();
  BookImageCreator::setup(queue);
  queue->startTask();
  stepUntil([&] { return queue->isFinished(); });

  const std::size_t before = TextureRegistry::count();
  std::array<Ref<Texture>, 4> cards;
  // i / 2 gives 0, 0 and 1: the first two requests are alike, the third is not.
  for (const int i : {0, 1, 2}) BookImageCreator::createCardTexture(book(1), i / 2, into(cards[i]));
  stepUntil([&] { return static_cast<bool>(cards[2]); });
  BookImageCreator::createCardTexture(book(1), 1, into(cards[3]));
  EXPECT_EQ(cards[0], cards[1]);
  EXPECT_EQ(cards[2], cards[3]);
  EXPECT_THAT(colors(cards[2], {{5, 5}, {60, 60}, {157, 269}}), ElementsAre(JOBS[1], ART, FRAME));
  BookImageCreator::disposeCache();
  EXPECT_FALSE(cards[0]->isDisposed());
  cards = {};
  step();
  EXPECT_EQ(TextureRegistry::count(), before);
}

TEST_F(BookImages, The290thIconOpensASecondAtlasAndEveryHolderStaysServed) {
  std::vector<Ref<Texture>> icons(290);
  const auto request = [&](int from, int to) {
    for (int i = from; i < to; ++i) BookImageCreator::createIconFromAtlas(book(i), into(icons[i]));
    stepUntil([&] { return static_cast<bool>(icons[to - 1]); });
    std::set<const Texture*> roots;
    for (int i = 0; i < to; ++i) roots.insert(&icons[i]->root());
    for (const Texture* root : roots) EXPECT_FALSE(root->isDisposed());
    return roots.size();
  };
  EXPECT_EQ(request(0, 4), 1U);
  // At 120 pixels a side, 17 by 17 icons fill 2048 by 2048, so 289 is the last count with one
  // root. The atlas grows on the way, and the four earlier holders have to move along with it.
  EXPECT_EQ(request(4, 289), 1U);
  EXPECT_EQ(request(289, 290), 2U);
  EXPECT_EQ(icons[289]->root().width(), 256);
  EXPECT_THAT(colors(icons[5], {{10, 10}, {10, 35}}), ElementsAre(JOBS[0], JOBS[2]));

  Ref<Texture> again;
  BookImageCreator::createIconFromAtlas(book(5), into(again));
  EXPECT_EQ(again, icons[5]);
  BookImageCreator::disposeCache();
  EXPECT_FALSE(again->root().isDisposed());
  // Emptied so that the wait ends on a new delivery and not on the old texture.
  icons[0] = nullptr;
  EXPECT_EQ(request(0, 1), 1U);
}

TEST_F(BookImages, AReusedRowEndsWithTheIconThatItAskedForLast) {
  Ref<Texture> other;
  BookImageCreator::createIconFromAtlas(book(5), into(other));
  stepUntil([&] { return static_cast<bool>(other); });

  Ref<Texture> row;
  BookImageCreator::createIconFromAtlas(book(1), into(row));
  // Icon 5 is at hand and arrives at once, while icon 1 waits for the pack; its late delivery must
  // not overwrite the row.
  BookImageCreator::createIconFromAtlas(book(5), into(row));
  const Ref<Texture> beforeThePack = other;
  // A pack hands new textures to earlier holders too, so a change in other shows that it is done.
  stepUntil([&] { return other != beforeThePack; });
  EXPECT_EQ(row, other);
}

TEST_F(BookImages, ARequestWhoseArtArrivesAfterThePackIsServedWithoutAnother) {
  IconAtlases atlases;
  std::array<Ref<Texture>, 2> icons;
  atlases.add("a", make<Bitmap>(8, 8), into(icons[0]));
  step();
  atlases.add("a", make<Bitmap>(8, 8), into(icons[1]));
  EXPECT_TRUE(icons[1] && icons[1] == icons[0]);
  atlases.clear();
}

TEST_F(BookImages, AnAtlasGrowsInStepsAndHandsBackWhatHasNoRoom) {
  DynamicTextureAtlas atlas;
  const auto picture = make<Bitmap>(120, 120);
  int added = 0;
  for (const auto& [count, width, height] :
       {std::tuple(4, 256, 256), {5, 512, 256}, {9, 512, 512}, {136, 2048, 1024}, {137, 2048, 2048}}) {
    while (added < count) atlas.addSubTexBitmapData(textForm(added++), picture);
    // recreateAtlas does the packing, so it has to run before the size is read; it returns nothing
    // when the pictures fit. 136 of them are 17 by 8 in 2048 by 1024, and one more doubles the
    // height.
    EXPECT_FALSE(atlas.isCreatedAtlas() || atlas.recreateAtlas());
    EXPECT_EQ(std::pair(atlas.atlasTexture()->nativeWidth(), atlas.atlasTexture()->nativeHeight()),
              std::pair(width, height));
  }
  atlas.addSubTexBitmapData("wide", make<Bitmap>(2049, 1));
  EXPECT_TRUE(atlas.recreateAtlas().value().bitmapTable.contains("wide"));
  EXPECT_FALSE(atlas.hasTexture("wide"));

  AtlasPacker packer(100, 100);
  std::array<Rect, 4> areas{Rect(0, 0, 40, 40), Rect(0, 0, 30, 30), Rect(0, 0, 30, 10), Rect(0, 0, 100, 60)};
  for (Rect& area : areas) EXPECT_TRUE(packer.place(area));
  // The third goes under the second, 30 + 10 = 40, which leaves the full width free below 40 for
  // the last.
  EXPECT_THAT(areas,
              ElementsAre(isRect(0, 0, 40, 40), isRect(40, 0, 30, 30), isRect(40, 30, 30, 10), isRect(0, 40, 100, 60)));
}

TEST_F(BookImages, AnAtlasLoadsEachNameOnceAndEndsItsTaskEvenWhenItIsGone) {
  const auto atlas = make<DynamicTextureAtlas>();
  for (const bool dropped : {false, true}) {
    const auto screen = make<TaskQueue>();
    atlas->reset();
    for (const char* name : {"book-7-card", "book-7-card"}) atlas->loadSubTexBitmapData(name);
    screen->addTask(bind([&] { atlas->createTextureAtlas(screen); }));
    screen->startTask();
    // The atlas goes while its task is still open: the task has to end anyway, or the queue would
    // never finish.
    if (dropped) atlas->dispose();
    stepUntil([&] { return screen->isFinished(); });
    EXPECT_EQ(atlas->hasTexture("book-7-card"), !dropped);
  }
}

}  // namespace
}  // namespace vyx
