#include "data/master/GameSetting.h"
#include "engine/Engine.h"
#include "journeys/AtHome.h"
#include "platform/display/Display.h"
#include "platform/display/texture/RenderTexture.h"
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

/// The ring of the rarity's light, in the reveal's own space: a circle of 168 points drawn 10 wide, whose inner edge
/// comes no nearer its centre than this as it swings.
constexpr Point RING_CENTRE(320, 520);
constexpr double RING_INNER_RADIUS = 163;
/// A pixel that counts as drawn: a figure's aura, a glow at half strength behind it, does not.
constexpr std::uint32_t DRAWN_ALPHA = 0x90;

/// What is drawn of a figure, in `space`: the box of its pixels and their farthest reach from the ring's centre.
struct Drawn {
  Rect box;
  double reach = 0;
};

Drawn drawnOf(DisplayObject& figure, const DisplayObject& space) {
  constexpr double SCALE = 1;
  const Rect own = figure.getBounds(&figure);
  const Ref<Bitmap> pixels = RenderTexture::capture(figure, own, SCALE);
  const Matrix toSpace = figure.getTransformationMatrix(&space);
  Drawn drawn;
  double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
  for (int y = 0; y < pixels->height(); ++y) {
    for (int x = 0; x < pixels->width(); ++x) {
      if ((pixels->getPixel32(x, y) >> 24) < DRAWN_ALPHA) continue;
      for (const auto& [cornerX, cornerY] : {std::pair(0, 0), {1, 0}, {0, 1}, {1, 1}}) {
        const Point at = toSpace.apply({own.x + (x + cornerX) / SCALE, own.y + (y + cornerY) / SCALE});
        left = std::min(left, at.x), right = std::max(right, at.x);
        top = std::min(top, at.y), bottom = std::max(bottom, at.y);
        drawn.reach = std::max(drawn.reach, std::hypot(at.x - RING_CENTRE.x, at.y - RING_CENTRE.y));
      }
    }
  }
  if (right >= left) drawn.box = Rect(left, top, right - left, bottom - top);
  return drawn;
}

/// How far from its centre the ring's drawn light begins, straight up, where no star stands.
double ringInnerEdge(DisplayObject& ring, const DisplayObject& space) {
  const Rect own = ring.getBounds(&ring);
  const Ref<Bitmap> pixels = RenderTexture::capture(ring, own, 1);
  const Matrix toRing = space.getTransformationMatrix(&ring);
  for (double up = 0; up < RING_INNER_RADIUS * 2; ++up) {
    const Point at = toRing.apply({RING_CENTRE.x, RING_CENTRE.y - up});
    const int x = static_cast<int>(std::floor(at.x - own.x)), y = static_cast<int>(std::floor(at.y - own.y));
    if (x < 0 || y < 0 || x >= pixels->width() || y >= pixels->height()) break;
    if ((pixels->getPixel32(x, y) >> 24) >= DRAWN_ALPHA) return up;
  }
  return 0;
}

constexpr std::int32_t QUEST_BACKDROP = 2;

// Found in play: a drawn book's figure stood large and low, off the ring's centre, its foot under the name's plate;
// and later a figure whose icon fills its picture to the corners reached over the ring. Every book of the game, new or
// already owned, stands inside the ring and clear of the plate, as the shop and as a quest's result reveal it, judged
// by the pixels that its figure draws.
TEST(Reveal, EveryBooksFigureStandsInTheRingClearOfItsName) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX)};
  logInAtHome(game);
  std::vector<ItemParam> books;
  ValueList params;
  for (const auto& [id, book] : GameSetting::def()->bookMap) {
    if (!book) continue;
    books.emplace_back(ItemParam::KIND_BOOK, id);
    // Every other one as a book drawn again, which turns into unlock points.
    params.push_back(books.size() % 2 == 0 ? Value::array({Value(), Value::ofInts({10, 10})}) : Value());
  }
  ASSERT_GT(books.size(), 40u);
  const auto stage = showStage(game, books, params);
  const Ref<DisplayObject> figure = DisplayTreeUtil::get<DisplayObject>(*stage, "chara");
  const Ref<DisplayObject> ring = DisplayTreeUtil::get<DisplayObject>(*stage, "rare");
  const Ref<DisplayObject> plate = DisplayTreeUtil::get<DisplayObject>(*stage, "nameSprite");
  const auto everyFigure = [&](const std::string& how, const std::function<void(const Action&)>& start) {
    SCOPED_TRACE(how);
    int ends = 0;
    start(game.bind([&ends] { ++ends; }));
    for (std::size_t index = 0; index < books.size(); ++index) {
      game.waitUntil("the book's stamp", [&] { return stage->reveal->isWaitingNext(); });
      const Drawn drawn = drawnOf(*figure, *stage);
      const Rect at = drawn.box;
      SCOPED_TRACE("book " + std::to_string(books[index].id) + " drawn at " + std::to_string(at.x) + "," +
                   std::to_string(at.y) + " " + std::to_string(at.width) + "x" + std::to_string(at.height) +
                   ", reaching " + std::to_string(drawn.reach));
      ASSERT_GT(at.width * at.height, 0) << "no figure drawn";
      EXPECT_GE(ringInnerEdge(*ring, *stage), RING_INNER_RADIUS) << "the ring is drawn nearer its centre";
      EXPECT_LE(drawn.reach, RING_INNER_RADIUS) << "the figure over its ring";
      EXPECT_LE(at.y + at.height, plate->getBounds(stage.get()).y) << "its foot under the name";
      game.tap(ANYWHERE);
    }
    EXPECT_EQ(ends, 1);
    stage->reveal->finish();
  };
  everyFigure("the shop's", [&](const Action& end) { stage->reveal->start(end); });

  const auto queue = make<TaskQueue>();
  stage->reveal->setup(queue, books, params, nullptr, QUEST_BACKDROP);
  queue->startTask();
  game.waitUntil("the result's loads", [&queue] { return queue->isFinished(); });
  everyFigure("a quest result's", [&](const Action& end) { stage->reveal->startWithFlashFunc({}, end); });
}

}  // namespace
}  // namespace vyx
