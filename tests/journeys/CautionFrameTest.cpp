#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "journeys/SoloBattle.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/Display.h"
#include "platform/host/Bitmap.h"
#include "protocol/records/BattleRecords.h"
#include "protocol/records/QuestRecords.h"
#include "scene/quest/Phase.h"
#include "scene/quest/QuestScene.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/ui/PlayerDyingOverlayUI.h"
#include "scene/quest/ui/PlayerGroupUI.h"
#include "scene/quest/ui/PlayerUI.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/CircleGauge.h"
#include "sorv/display/GeneralGauge.h"
#include "sorv/text/ColorTextField.h"
#include "support/app/Game.h"

namespace vyx {
namespace {

constexpr std::int32_t CHAPTER_THREE = 13;
/// The longest name of the enemies that the world's waves of three bring to the left.
constexpr std::int32_t CRYSTAL_KNIGHT = 9023;

struct Screen {
  int width;
  int height;
};

/// Something of the battle screen that must stay in sight, and where it lies on the stage.
struct Readable {
  std::string what;
  Rect area;
};

Rect stageRect(const DisplayObject& object, const Rect& local) {
  const Point a = object.localToGlobal({local.x, local.y});
  const Point b = object.localToGlobal({local.right(), local.bottom()});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

/// Every text and gauge on show under `object`, but for what lies under `skip`.
void collectReadables(const DisplayObject& object, const DisplayObject& skip, std::vector<Readable>& out) {
  if (&object == &skip || !object.visible() || object.alpha() <= 0) return;
  if (const auto* text = dynamic_cast<const TextField*>(&object); text && !text->text().empty()) {
    out.push_back({"text '" + text->text() + "'", stageRect(object, text->textBounds())});
  } else if (dynamic_cast<const GeneralGauge*>(&object) || dynamic_cast<const CircleGauge*>(&object)) {
    out.push_back({"gauge " + std::string(object.name()), object.getBounds(&Display::stage())});
  }
  if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
    for (int i = 0; i < sprite->numChildren(); ++i) collectReadables(*sprite->getChildAt(i), skip, out);
  }
}

bool differs(std::uint32_t a, std::uint32_t b) {
  constexpr int TOLERANCE = 2;
  for (int shift = 0; shift < 24; shift += 8) {
    if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > TOLERANCE)
      return true;
  }
  return false;
}

class CautionFrame : public testing::TestWithParam<Screen> {};

// Found in play: at its strongest the frame's band lay over the front enemy's name with the question open, and over
// the ends of the party's bar. At its peak the frame changes no pixel of any text or gauge of the battle screen (the
// enemies' names and gauges, the party's names and numbers, the question), with the cards and with the question, and
// still shows along every edge of the screen.
TEST_P(CautionFrame, AtItsStrongestLeavesEveryNameGaugeAndTextInSight) {
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX), Device{.width = GetParam().width, .height = GetParam().height}};
  const Ref<QuestMatchingResult> opened = openBattleFromHome(game, CHAPTER_THREE);
  // The chapter's two enemies stand in the middle and at the right; a third, with a long name, at the left.
  RecordList<BattleEnemyInfo>& enemies = game.server->battles.find(opened->sessionId)->setup()->enemies;
  ASSERT_EQ(enemies.size(), 2u);
  const auto third = make<BattleEnemyInfo>(*enemies[0]);
  third->bookId = CRYSTAL_KNIGHT;
  enemies.push_back(third);
  const Ref<QuestScene> scene = enterBattle(game, opened);
  QuestUILayer& layer = scene->getUILayer();
  const Ref<PlayerModel> own = scene->getMyPlayerModel();
  own->setHp(1);
  layer.getPlayerGroup()->getMyPlayerUI()->updateHpInfo();
  const Ref<PlayerDyingOverlayUI>& overlay = layer.getPlayerDyingOverlay();
  ASSERT_TRUE(overlay->isShown());
  const Sprite& display = *overlay->getDisplaySprite();
  const Ref<DisplayObject> frame = DisplayTreeUtil::get(display, "frame");
  const double scale = Display::contentScaleFactor();

  const auto check = [&](const std::string& moment) {
    // At the fewest hit points the pulse reaches the full alpha; hold it there.
    TweenAnimator::stopTween(frame);
    frame->setAlpha(PlayerDyingOverlayUI::pulseAlpha(0));
    game.saveShot("caution-frame-" + moment + "-" + std::to_string(GetParam().width));
    const Ref<Bitmap> with = game.screen();
    overlay->getDisplaySprite()->setVisible(false);
    const Ref<Bitmap> without = game.screen();
    overlay->getDisplaySprite()->setVisible(true);
    const auto covered = [&](double x, double y) {
      const int px = static_cast<int>(x * scale), py = static_cast<int>(y * scale);
      if (px < 0 || py < 0 || px >= with->width() || py >= with->height()) return false;
      return differs(with->getPixel32(px, py), without->getPixel32(px, py));
    };
    std::vector<Readable> readables;
    collectReadables(layer, display, readables);
    ASSERT_GT(readables.size(), 10u) << moment;
    const auto left = std::ranges::find(readables, "text 'Crystal Knight'", &Readable::what);
    ASSERT_NE(left, readables.end()) << moment << ": no enemy at the left";
    EXPECT_LT(left->area.center().x, Engine::getVisibleArea().center().x) << moment;
    for (const Readable& readable : readables) {
      const Rect& r = readable.area;
      for (double y = std::floor(r.y); y < r.bottom(); y += 1 / scale) {
        for (double x = std::floor(r.x); x < r.right(); x += 1 / scale) {
          if (!covered(x, y)) continue;
          ADD_FAILURE() << moment << ": the frame covers " << readable.what << " at " << x << "," << y << " of x "
                        << r.x << ".." << r.right() << ", y " << r.y << ".." << r.bottom();
          y = r.bottom();
          break;
        }
      }
    }
    // It warns all round: along each edge of what the screen shows, the frame is there.
    const Rect shown = Engine::getVisibleArea();
    const Point middle = shown.center();
    for (const Point at : {Point(middle.x, shown.y + 1), Point(middle.x, shown.bottom() - 2),
                           Point(shown.x + 1, middle.y), Point(shown.right() - 2, middle.y)}) {
      EXPECT_TRUE(covered(at.x, at.y)) << moment << ": no frame at " << at.x << "," << at.y;
    }
  };

  game.wait(1);
  check("cards");
  game.tap("choice0/choice");
  game.waitUntil("the question", [&] { return scene->getCurrentPhaseIndex() == Phase::PHASE_QUIZ_ANSWER; });
  // Once the enemies have shrunk to the top.
  game.wait(1);
  check("question");
}

INSTANTIATE_TEST_SUITE_P(, CautionFrame, testing::Values(Screen{640, 1136}, Screen{720, 1280}, Screen{1280, 1400}),
                         [](const testing::TestParamInfo<Screen>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace vyx
