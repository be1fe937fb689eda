#include "data/master/GameSetting.h"
#include "engine/Engine.h"
#include "journeys/AtHome.h"
#include "platform/display/Display.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "support/app/Game.h"
#include "ui/book/ArchiveGetSkitUI.h"

namespace vyx {
namespace {

constexpr std::int32_t LEGENDARY_BOOK = 1009;
constexpr std::int32_t COMMON_BOOK = 1001;

/// A screen that shows the reveal, as the shop does.
class RevealStage : public BaseScene {
public:
  RevealStage(std::vector<ItemParam> items, ValueList params)
      : BaseScene(TYPE_COVER_ALL), items_(std::move(items)), params_(std::move(params)) {}

  Ref<ArchiveGetSkitUI> reveal;

protected:
  void setupProgress(const ProgressCallback& onProgress) override {
    Engine::setupLayoutForTask(queue, "_ArchiveGetSkit", bind([this](const Ref<BuiltLayout>& layout) {
                                 reveal = make<ArchiveGetSkitUI>(layout->root(), *this);
                                 addChild(layout->root());
                                 reveal->setup(queue, items_, params_, nullptr);
                               }));
    queue->startTask(onProgress);
  }

private:
  std::vector<ItemParam> items_;
  ValueList params_;
};

Ref<RevealStage> showStage(Game& game, std::vector<ItemParam> items, ValueList params) {
  const auto stage = make<RevealStage>(std::move(items), std::move(params));
  Engine::pushScene(stage);
  game.waitUntil("the reveal's loads", [&stage] {
    return stage->reveal && !Engine::isSceneTransitioning() && !Engine::isTouchInputLocked();
  });
  return stage;
}

Ref<RevealStage> openStage(Game& game, std::vector<ItemParam> items, ValueList params) {
  logInAtHome(game);
  return showStage(game, std::move(items), std::move(params));
}

constexpr Point ANYWHERE(320, 600);

TEST(Reveal, OfALegendaryBookIgnoresTouchesUntilItsStamp) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  const auto stage = openStage(game, {ItemParam(ItemParam::KIND_BOOK, LEGENDARY_BOOK)}, ValueList({Value()}));
  int ends = 0;
  stage->reveal->start(game.bind([&ends] { ++ends; }));
  while (!stage->reveal->isWaitingNext()) {
    game.tap(ANYWHERE);
    ASSERT_EQ(ends, 0);
    ASSERT_EQ(stage->reveal->currentIndex(), 0);
    game.wait(0.25);
  }
  game.shot("reveal");
  game.tap(ANYWHERE);
  game.tap(ANYWHERE);
  EXPECT_EQ(ends, 1);
  stage->reveal->finish();
}

TEST(Reveal, OfABookAlreadyOwnedShowsItsPointsAndTheSkipEndsAfterTheCurrentBook) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  const std::vector<ItemParam> books(3, ItemParam(ItemParam::KIND_BOOK, COMMON_BOOK));
  const Value owned = Value::array({Value(), Value::ofInts({30, 20})});
  const auto stage = openStage(game, books, ValueList({owned, owned, owned}));
  int ends = 0;
  stage->reveal->start(game.bind([&ends] { ++ends; }));
  game.wait(0.5);
  game.tap("RevealStage/btn_skip");
  game.waitUntil("the end", [&ends] { return ends > 0; });
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(stage->reveal->currentIndex(), 1);
  game.shot("reveal-owned");
  game.tap(ANYWHERE);
  EXPECT_EQ(ends, 1);
}

/// The ring of the rarity's light, in the reveal's own space: the figure stands inside it.
constexpr Point RING_CENTRE(320, 520);
constexpr double RING_RADIUS = 175;
/// How much of its picture the widest and the tallest of the shelves' figures fill, around its middle.
constexpr double FIGURE_WIDTH_SHARE = 0.86, FIGURE_HEIGHT_SHARE = 0.67;

// Found in play: a drawn book's figure stood large and low, off the ring's centre, its foot under the name's plate.
// Every book of the shelves, tall or wide, stands inside the ring, clear of the plate.
TEST(Reveal, EveryBooksFigureStandsInTheRingClearOfItsName) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  logInAtHome(game);
  std::vector<ItemParam> books;
  for (const auto& [id, book] : GameSetting::def()->bookMap) {
    if (book && id < 9000) books.emplace_back(ItemParam::KIND_BOOK, id);
  }
  ASSERT_GT(books.size(), 10u);
  ValueList params;
  for (std::size_t book = 0; book < books.size(); ++book) params.push_back(Value());
  const auto stage = showStage(game, books, params);
  int ends = 0;
  stage->reveal->start(game.bind([&ends] { ++ends; }));
  const Ref<DisplayObject> figure = DisplayTreeUtil::get<DisplayObject>(*stage, "chara");
  const Ref<DisplayObject> plate = DisplayTreeUtil::get<DisplayObject>(*stage, "nameSprite");
  for (std::size_t index = 0; index < books.size(); ++index) {
    game.waitUntil("the book's stamp", [&] { return stage->reveal->isWaitingNext(); });
    const Rect at = figure->getBounds(stage.get());
    const Rect name = plate->getBounds(stage.get());
    SCOPED_TRACE("book " + std::to_string(books[index].id) + " at " + std::to_string(at.x) + "," +
                 std::to_string(at.y) + " " + std::to_string(at.width) + "x" + std::to_string(at.height));
    const double halfWidth = at.width * FIGURE_WIDTH_SHARE / 2, halfHeight = at.height * FIGURE_HEIGHT_SHARE / 2;
    EXPECT_LE(at.y + at.height / 2 + halfHeight, name.y) << "its foot under the name";
    EXPECT_LE(std::hypot(at.x + at.width / 2 - RING_CENTRE.x, at.y + at.height / 2 - RING_CENTRE.y), RING_RADIUS / 8);
    // A figure is round rather than square: the corners of its box may stand a little outside the ring.
    EXPECT_LE(std::hypot(halfWidth, halfHeight), RING_RADIUS * 1.1);
    game.tap(ANYWHERE);
  }
}

}  // namespace
}  // namespace vyx
