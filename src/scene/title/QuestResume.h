#pragma once

#include "base/Callback.h"
#include "protocol/Packet.h"

namespace vyx {

/// Sends the inquiry, and returns to the unfinished quest that the server names. Without one it calls back.
void resumeQuestOr(const Ref<Packet>& inquiry, const Action& otherwise);

}  // namespace vyx
