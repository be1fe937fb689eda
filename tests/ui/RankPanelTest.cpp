#include "platform/display/Image.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/GeneralGauge.h"
#include "sorv/text/ColorTextField.h"
#include "support/data/TestData.h"
#include "support/platform/display/Named.h"
#include "support/ui/UiTest.h"
#include "ui/RankPanelUI.h"

namespace vyx {
namespace {

/// A panel of the elements that the result screens give it, for a player whose first job now stands at `rank` with
/// `points` towards the next (the sample game's ranks need 40, 61, 84, 109, 136 ... points).
class RankPanel : public UiTest {
protected:
  void playerAt(std::int32_t rank, std::int32_t points) {
    usePlayer(R"({"jobDecks": [{"job": 0, "jobRank": )" + std::to_string(rank) + R"(, "rankPoint": )" +
              std::to_string(points) + "}]}");
  }

  RankPanel() {
    const auto sprite = make<Sprite>();
    for (const char* name : {"getPoint", "rank", "nextPoint"})
      sprite->addChild(named(make<ColorTextField>(200, 40, ""), name));
    sprite->addChild(named(make<Image>(Texture::empty(40, 40)), "classIcon"));
    sprite->addChild(named(make<Image>(Texture::empty(40, 20)), "text_next"));
    sprite->addChild(named(make<Image>(Texture::empty(80, 20)), "text_Rankup"));
    const auto group = named(make<Sprite>(), "rankGauge");
    gauge = named(make<GeneralGauge>(Texture::empty(300, 16), 0), "gauge");
    group->addChild(gauge);
    sprite->addChild(group);
    Engine::getTopScene()->addChild(sprite);
    panel = make<RankPanelUI>(sprite, bindStatic([this] { ++finished; }));
  }

  bool nextShown() const {
    return DisplayTreeUtil::get<DisplayObject>(*panel->getDisplaySprite(), "text_next")->visible();
  }

  Ref<GeneralGauge> gauge;
  Ref<RankPanelUI> panel;
  int finished = 0;
};

TEST_F(RankPanel, AGainOfTwoAndAHalfRanksWrapsTwiceWithinASecondAndEndsAtTheNewFraction) {
  playerAt(4, 122);  // 0.9 of rank 4, from 0.5 of rank 2
  panel->setup(nullptr, 300, 0, 2, 0.5, false);
  panel->start();
  std::vector<std::int32_t> ranks;
  for (int frame = 0; frame < 70 && finished == 0; ++frame) {
    wait(1.0 / 60);
    if (ranks.empty() || ranks.back() != panel->getShownRank()) ranks.push_back(panel->getShownRank());
  }
  EXPECT_EQ(ranks, (std::vector<std::int32_t>{2, 3, 4}));
  EXPECT_EQ(finished, 1);
  EXPECT_NEAR(gauge->percent(), 122.0 / 136, 1e-9);
  EXPECT_TRUE(nextShown());
  // A later finish, as a skip that comes too late, calls back again and changes nothing.
  panel->finish();
  EXPECT_EQ(finished, 2);
  EXPECT_EQ(panel->getShownRank(), 4);
}

TEST_F(RankPanel, ASkipWritesTheTrueRankAndAMaximumRankFinishesFull) {
  playerAt(3, 10);
  panel->setup(nullptr, 100, 0, 2, 0.8, false);
  panel->start();
  panel->finish();
  EXPECT_EQ(panel->getShownRank(), 3);
  EXPECT_NEAR(gauge->percent(), 10.0 / 109, 1e-9);

  playerAt(60, 0);
  panel->setup(nullptr, 50, 0, 60, 1, true);
  EXPECT_FALSE(nextShown());
  panel->start();
  EXPECT_EQ(finished, 2);
  EXPECT_EQ(gauge->percent(), 1);
  EXPECT_FALSE(nextShown());

  // No gain: the fill ends on its first frame, where it stood.
  playerAt(5, 68);
  panel->setup(nullptr, 0, 0, 5, 0.5, false);
  panel->start();
  wait(1.0 / 60);
  EXPECT_EQ(finished, 3);
  EXPECT_EQ(panel->getShownRank(), 5);
  EXPECT_TRUE(nextShown());
}

}  // namespace
}  // namespace vyx
