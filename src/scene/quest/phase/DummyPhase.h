#pragma once

#include "scene/quest/Phase.h"

namespace vyx {

/// The current phase while an overlay plays or the server restores a phase: nothing takes input or packets.
class DummyPhase : public Phase {
public:
  using Phase::Phase;
};

}  // namespace vyx
