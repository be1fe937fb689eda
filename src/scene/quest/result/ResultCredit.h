#pragma once

#include "scene/quest/result/ResultInfo.h"

namespace vyx {

struct Packet;

/// What a finished quest does to the player's state, in the order that gives the result its "before" values.
class ResultCredit {
public:
  /// Takes the books, zones and time-attack flags of the answer and builds the record from the state before the
  /// gains. `packet` is the battle server's notice: the battle's outcome, whether a chain battle is offered and how
  /// many came before, then the opinions chosen so far.
  static Ref<ResultInfo> takeResult(const Packet& packet, const QuestResult& response);
  /// Credits the gains, unless the server says that they were credited before.
  static void applyGains(const QuestResult& response);
};

}  // namespace vyx
