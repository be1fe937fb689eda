#pragma once

#include <string>
#include <string_view>

#include "base/Error.h"
#include "engine/Engine.h"
#include "support/app/Game.h"

namespace vyx {

/// Whether two things on show share a point of the screen.
inline bool overlaps(const Game& game, std::string_view one, std::string_view other) {
  const auto a = game.find(one), b = game.find(other);
  if (!a || !b) throw Error(std::string(a ? other : one) + " is not on show");
  return !a->getBounds(nullptr).intersection(b->getBounds(nullptr)).isEmpty();
}

/// Until the screen has stopped changing.
inline void settle(Game& game) {
  game.waitUntil("the screen to settle", [] { return !Engine::isSceneTransitioning() && !Engine::isScreenCovered(); });
  game.wait(1);
}

/// What home shows first, as the player would close it: the day's gift, and the mails, each by its last button.
inline void closeTheWelcome(Game& game) {
  for (int dialog = 0; dialog < 10; ++dialog) {
    settle(game);
    if (game.find("DailyBonusDialog/btn_close")) {
      game.tap("DailyBonusDialog/btn_close");
    } else if (game.find("MessageDialog/btn1")) {
      game.tap("MessageDialog/btn1");
    } else if (game.find("MessageDialog/btn0")) {
      game.tap("MessageDialog/btn0");
    } else {
      return;
    }
  }
}

/// From the title to a home on which nothing waits.
inline void logInAtHome(Game& game) {
  game.tap("TitleScene/quad");
  game.waitFor("HomeScene");
  closeTheWelcome(game);
}

/// By the lower bar to the world map, settled.
inline void goToTheWorld(Game& game) {
  game.tap("ResidentMenuUI/btn_world");
  game.waitFor("WorldScene/btn_story");
  settle(game);
}

/// To the world map and home again: home opens anew.
inline void comeHomeAgain(Game& game) {
  goToTheWorld(game);
  game.tap("ResidentMenuUI/btn_home");
  game.waitFor("HomeScene");
  settle(game);
}

/// From the world map to the rooms of its first zone.
inline void openTheFirstZonesRooms(Game& game) {
  game.tap("WorldScene/area1");
  game.waitFor("MatchingScene/btn_makeParty");
  settle(game);
}

/// From home by the world map to the rooms of its first zone.
inline void goToTheFirstZonesRooms(Game& game) {
  goToTheWorld(game);
  openTheFirstZonesRooms(game);
}

/// Taps through the lines of the talk on show until it has gone.
inline void hearTalk(Game& game) {
  game.waitFor("TalkScene");
  while (game.find("TalkScene")) {
    game.waitUntil("a line typed out", [&game] {
      const auto arrow = game.find("TalkScene/arrow");
      return !game.find("TalkScene") || (arrow && arrow->visible());
    });
    if (game.find("TalkScene")) game.tap(Point(320, 1000));
    game.wait(0.1);
  }
}

/// In the shop, the first book's free draw from its confirmation to the closed result, the reveal skipped.
inline void playTheFirstDraw(Game& game) {
  game.waitFor("GachaScene/btn_gacha0/button");
  game.waitUntil("the shop at rest", [] { return !Engine::isTouchInputLocked(); });
  game.tap("GachaScene/btn_gacha0/button");
  game.tap("GachaConfirmDialog/btn_start");
  while (!game.find("GachaSingleResultDialog/btn_close")) {
    if (game.find("GachaScene/btn_skip")) game.tap("GachaScene/btn_skip");
    game.wait(0.3);
  }
  game.wait(1);
  game.tap("GachaSingleResultDialog/btn_close");
  game.waitUntilGone("GachaSingleResultDialog");
}

}  // namespace vyx
