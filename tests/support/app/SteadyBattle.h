#pragma once

#include <functional>

#include "base/Ref.h"

namespace vyx {

class Game;
class QuestScene;

/// Enters a battle of four players against the three enemies of the zone's second wave, up to its first question,
/// and holds the stand-in still: from then on only the question's timer, the gauges, the portraits and the start's
/// log lines go on. `atFirstTurn` runs once the party may choose its first question.
Ref<QuestScene> openSteadyBattle(Game& game, const std::function<void()>& atFirstTurn = {});
/// The same from a screen after the title.
Ref<QuestScene> enterSteadyBattle(Game& game, const std::function<void()>& atFirstTurn = {});

}  // namespace vyx
