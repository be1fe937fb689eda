#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/Geometry.h"
#include "journeys/AtHome.h"
#include "platform/display/DisplayObjectContainer.h"
#include "sorv/display/ScalableScrollContainer.h"
#include "support/app/Game.h"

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

/// Drags the board of `scene` every way a player does, at the scale it has, and checks at rest after each drag that
/// the board is still in sight: its margins keep an edge of the board from coming in past the window's middle, so the
/// board always covers that middle, and a drag that far puts the edge on it.
inline void dragTheBoardEveryWay(Game& game, const std::string& scene, const std::string& label) {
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
    return shown;
  };
  // Far and fast: each move counts at most 25 points and the glide runs on some 24 times the last one.
  for (int i = 0; i < FAR_DRAGS; ++i) {
    game.drag(middle + reach, middle - reach, 4);
    game.wait(0.5);
  }
  const Rect upLeft = atRest("far up-left");
  EXPECT_NEAR(upLeft.right(), middle.x, EDGE) << label << ": the right edge stops on the middle";
  EXPECT_NEAR(upLeft.bottom(), middle.y, EDGE) << label << ": the lower edge stops on the middle";
  for (int i = 0; i < FAR_DRAGS; ++i) {
    game.drag(middle - reach, middle + reach, 4);
    game.wait(0.5);
  }
  const Rect downRight = atRest("far down-right");
  EXPECT_NEAR(downRight.x, middle.x, EDGE) << label << ": the left edge stops on the middle";
  EXPECT_NEAR(downRight.y, middle.y, EDGE) << label << ": the upper edge stops on the middle";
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
