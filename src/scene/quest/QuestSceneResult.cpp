#include "scene/quest/QuestScene.h"

namespace vyx {

// Until the result phase is built, a finished battle leaves straight for the world map.
void QuestScene::processChangeToResult(const Ref<Packet>& /*packet*/, const Ref<QuestResult>& /*response*/) {
  sendFinishResult();
}

}  // namespace vyx
