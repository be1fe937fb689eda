/*
 * Gives the shared room list its own layout and its own request to the server, and leaves the rest
 * to RecommendPanel.
 */
#include "scene/matching/ZonePanel.h"

#include "engine/Engine.h"
#include "net/HttpConnector.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxServletConstants.h"

namespace vyx {

void ZonePanel::load(const Ref<TaskQueue>& queue) {
  Engine::setupLayoutForTask(queue, "_MatchingPartyListLayout", bind([this](const Ref<BuiltLayout>& layout) {
                               displaySprite = layout->root();
                               pageSprite = layout->get<Sprite>("page");
                               bindList(pageSprite);
                             }));
}

void ZonePanel::getRoomList(const Done& callback) {
  HttpConnector::main().sendRequest(PacketUtil::createWithInt(VyxServletConstants::GENERAL_LIST_MATCHING_ROOM, 0),
                                    bind([this, callback](const Value& answer) {
                                      // A null answer goes to the retry together with the
                                      // callback, which runs here only after packetReceived has
                                      // taken the list in.
                                      if (answer.isNull()) return retryGetRoomList(callback);
                                      packetReceived(answer);
                                      if (callback) callback();
                                    }));
}

}  // namespace vyx
