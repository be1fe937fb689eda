#pragma once

#include "data/player/UserDataWrapper.h"
#include "scene/quest/QuestScene.h"
#include "scene/quest/result/ResultPhase.h"
#include "sorv/text/ColorTextField.h"
#include "support/app/Game.h"

namespace vyx {

/// What the end of a battle leads to: the server's notice, the result's request and the hand-off, until the result's
/// first page has come in.
inline ResultPhase& waitForResult(Game& game, QuestScene& scene) {
  game.waitUntil("the result", [&] { return scene.isInResultPhase(); });
  auto* phase = dynamic_cast<ResultPhase*>(scene.getCurrentPhase());
  if (!phase) throw Error("the result phase is of another kind");
  game.waitUntil("the result's reveal", [&] { return phase->isRevealed(); });
  return *phase;
}

/// Taps through each page, one tap a panel, until the last page is reached; the rank-up screens that it closed.
inline int tapThroughPages(Game& game, ResultPhase& phase, const std::string& shotPrefix) {
  int rankUps = 0;
  int page = -1;
  for (int tap = 0; tap < 40 && !phase.isFreeScroll(); ++tap) {
    // A page that ends by itself passes quickly: each is pictured once it has scrolled in.
    for (int step = 0; step < 15; ++step) {
      game.wait(0.1);
      if (phase.getPageIndex() == page) continue;
      page = phase.getPageIndex();
      game.wait(0.4);
      game.shot(shotPrefix + "-page" + std::to_string(page));
    }
    if (game.find("RankupSkit/quad")) {
      game.waitFor("closeText");
      // The rank after is the player's now, once the whole result is credited.
      const std::int32_t job = UserDataWrapper::wrapper().getCurrentDeckIndex();
      EXPECT_EQ(game.find("after").as<ColorTextField>()->text(),
                std::to_string(UserDataWrapper::jobPart().getRank(job)));
      EXPECT_TRUE(game.sees("Starstones")) << "the new rank's reward";
      game.shot(shotPrefix + "-rankup");
      game.tap("RankupSkit/quad");
      rankUps += 1;
    } else if (!phase.isFreeScroll()) {
      // The prompt to go on stands centred under the panels of its page.
      const auto next = game.find("page" + std::to_string(page) + "/next");
      const auto mat = game.find("getRankPoint/mat");
      if (next && mat) {
        const Rect prompt = next->getBounds(nullptr);
        const Rect panel = mat->getBounds(nullptr);
        EXPECT_NEAR(prompt.x + prompt.width / 2, panel.x + panel.width / 2, 1) << "the prompt of page " << page;
      }
      // The pages' column reaches far below the screen, so the tap goes to the middle of what shows of it.
      game.tap(Point(320, 600));
    }
  }
  return rankUps;
}

/// Leaves a party's result by its last page, which asks first, for the world map.
inline void leaveResult(Game& game) {
  game.tap("check/btn_leave");
  game.tapText("Confirm");
  game.waitFor("WorldScene");
}

/// The whole result, as a player who only wants to go on sees it.
inline void playThroughResult(Game& game, QuestScene& scene, const std::string& shotPrefix) {
  ResultPhase& phase = waitForResult(game, scene);
  tapThroughPages(game, phase, shotPrefix);
  ASSERT_TRUE(phase.isFreeScroll());
  leaveResult(game);
}

}  // namespace vyx
