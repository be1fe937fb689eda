/*
 * Looks up a phase's packet handlers by type and, on disposal, disposes its sprite and lets go of
 * layout, scene and handlers.
 */
#include "scene/quest/Phase.h"

namespace vyx {

Phase::PacketHandler Phase::getPacketHandler(std::int32_t packetType) const {
  const auto found = packetHandlers.find(packetType);
  return found == packetHandlers.end() ? PacketHandler{} : found->second;
}

void Phase::onDispose() {
  if (displaySprite) displaySprite->dispose();
  displaySprite = nullptr;
  displayLayout = nullptr;
  control = nullptr;
  packetHandlers.clear();
  Object::onDispose();
}

}  // namespace vyx
