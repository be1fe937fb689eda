#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/Geometry.h"
#include "journeys/AtHome.h"
#include "platform/display/DisplayObjectContainer.h"
#include "sorv/display/ScalableScrollContainer.h"
#include "support/app/Game.h"
#include "ui/social/AbilityBoard.h"

namespace vyx {

/// Enough quick drags one way to carry any board from one limit to the other.
constexpr int FAR_DRAGS = 4;
/// The board's measure grows a little with the marks that bounce over its slots.
constexpr double EDGE = 12;

/// The part of the screen through which the board of `scene` is seen.
inline Rect boardWindow(const Game& game, const std::string& scene) {
  const auto window = game.find(scene + "/scalableScrollContainer").as<ScalableScrollContainer>();
  const Point from = window->localToGlobal(), to = window->localToGlobal(window->actualSize());
  return {from.x, from.y, to.x - from.x, to.y - from.y};
}

/// How many of the board's slots show at least half their width and height inside its window.
inline int slotsInSight(const Game& game, const std::string& scene) {
  const Rect window = boardWindow(game, scene);
  const auto slots = game.find(scene + "/icon_container").as<DisplayObjectContainer>();
  int seen = 0;
  for (int i = 0; i < slots->numChildren(); ++i) {
    const Rect slot = slots->getChildAt(i)->getBounds(nullptr);
    const Rect shown = slot.intersection(window);
    seen += !shown.isEmpty() && shown.width * 2 >= slot.width && shown.height * 2 >= slot.height;
  }
  return seen;
}

/// The window's middle on the unturned slot layer of `scene`.
inline Point middleOnSlots(const Game& game, const std::string& scene) {
  return game.find(scene + "/icon_container")->globalToLocal(boardWindow(game, scene).center());
}

/// Drags the board of `scene` every way a player does, at the scale it has, and checks at rest after each drag that
/// the board is still in sight: the window's middle stays on the square of slots (the board is that square turned),
/// so the board always covers it, and a drag that far puts the square's edge on it.
inline void dragTheBoardEveryWay(Game& game, const AbilityBoard& slots, const std::string& scene,
                                 const std::string& label) {
  Point low = AbilityBoard::slotPosition(0), high = low;
  for (int slot = 1; slot < slots.boardSize(); ++slot) {
    const Point at = AbilityBoard::slotPosition(slot);
    low = {std::min(low.x, at.x), std::min(low.y, at.y)};
    high = {std::max(high.x, at.x), std::max(high.y, at.y)};
  }
  const Point half(AbilityBoard::SPACE_WIDTH / 2, AbilityBoard::SPACE_HEIGHT / 2);
  low = low - half;
  high = high + half;
  const Rect window = boardWindow(game, scene);
  const Point middle = window.center();
  const Point reach(window.width * 0.35, window.height * 0.35);
  const auto board = [&] { return game.find(scene + "/base_container")->getBounds(nullptr); };
  const auto atRest = [&](const std::string& drag) {
    game.wait(2);
    const Rect shown = board();
    EXPECT_TRUE(shown.inflated(EDGE, EDGE).contains(middle))
        << label << ", " << drag << ": the board lies at " << shown.x << ", " << shown.y << " size " << shown.width
        << " x " << shown.height;
    EXPECT_GE(slotsInSight(game, scene), 1) << label << ", " << drag;
    const Point at = middleOnSlots(game, scene);
    EXPECT_TRUE(at.x >= low.x - EDGE && at.x <= high.x + EDGE && at.y >= low.y - EDGE && at.y <= high.y + EDGE)
        << label << ", " << drag << ": the middle is at " << at.x << ", " << at.y << " on the slots";
    return at;
  };
  // Far and fast: each move counts at most 25 points and the glide runs on some 24 times the last one.
  for (int i = 0; i < FAR_DRAGS; ++i) {
    game.drag(middle + reach, middle - reach, 4);
    game.wait(0.5);
  }
  // Up and to the left on the screen is along the slot layer's rows: the middle stops on the square's last column.
  EXPECT_NEAR(atRest("far up-left").x, high.x, EDGE) << label << ": the middle stops on the square's edge";
  for (int i = 0; i < FAR_DRAGS; ++i) {
    game.drag(middle - reach, middle + reach, 4);
    game.wait(0.5);
  }
  EXPECT_NEAR(atRest("far down-right").x, low.x, EDGE) << label << ": the middle stops on the square's edge";
  // Slow, with a hold before and after, as a player who feels the way.
  for (const Point step : {Point(-22, -20), Point(22, 20), Point(-22, -20)}) {
    const Point from = middle - step * 5;
    game.press(from);
    game.wait(0.3);
    for (int i = 1; i <= 10; ++i) {
      game.moveTo(from + step * i);
      game.wait(0.05);
    }
    game.wait(0.3);
    game.lift(from + step * 10);
    atRest(step.x < 0 ? "slow up-left" : "slow down-right");
  }
}

}  // namespace vyx
