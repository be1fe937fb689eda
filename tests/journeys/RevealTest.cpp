#include "engine/Engine.h"
#include "journeys/AtHome.h"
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

Ref<RevealStage> openStage(Game& game, std::vector<ItemParam> items, ValueList params) {
  logInAtHome(game);
  const auto stage = make<RevealStage>(std::move(items), std::move(params));
  Engine::pushScene(stage);
  game.waitUntil("the reveal's loads", [&stage] {
    return stage->reveal && !Engine::isSceneTransitioning() && !Engine::isTouchInputLocked();
  });
  return stage;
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

}  // namespace
}  // namespace vyx
