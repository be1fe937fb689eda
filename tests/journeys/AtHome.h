#pragma once

#include "engine/Engine.h"
#include "support/app/Game.h"

namespace vyx {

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

/// To the world map and home again: home opens anew.
inline void comeHomeAgain(Game& game) {
  game.tap("ResidentMenuUI/btn_world");
  game.waitFor("WorldScene/btn_story");
  settle(game);
  game.tap("ResidentMenuUI/btn_home");
  game.waitFor("HomeScene");
  settle(game);
}

}  // namespace vyx
