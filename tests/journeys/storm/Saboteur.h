#pragma once

#include <cstdlib>
#include <string>

#include "journeys/storm/Dice.h"
#include "support/server/TestServer.h"

namespace vyx {

/// Makes the server misbehave at random, until it is disposed.
class Saboteur : public Object {
public:
  Saboteur(TestServer& server, std::uint32_t seed);

private:
  void spoilContent(server::Answer& answer);
  void spoilTransfer(server::HttpExchange& exchange, const Bytes& previous);
  Fault anyFault();
  Value anyExtra();
  void garble(server::HttpExchange& exchange);
  void spoilMessage(server::Outgoing& message);
  /// Spoils what a push or a battle packet holds, and sends it whole.
  static void spoilValue(server::Outgoing& message, Dice& dice);
  static void garble(Bytes& bytes, Dice& dice);

  TestServer& server_;
  Dice dice_;
  /// Pushes and battle packets have chance of their own, so that the answers' storm of a seed stays what it was.
  Dice messageDice_;
  /// A battle connection's packets are held back, cut off with their connection, lost, repeated and garbled.
  /// VYX_STORM_LOSSY=0 only holds them back, in their order.
  const bool lossyBattles_ =
      std::getenv("VYX_STORM_LOSSY") == nullptr || std::string(std::getenv("VYX_STORM_LOSSY")) != "0";
  /// One answer in so many goes wrong: some storms are mild enough to let the player get far.
  const int odds_ = 2 << dice_.below(4);
};

}  // namespace vyx
