/*
 * Moves the hub between numbered states, asking the server first for all but two of them, and
 * keeps a stack of the states to return to.
 */
#include "ui/Hub.h"

#include "engine/Engine.h"
#include "net/HttpConnector.h"
#include "protocol/PacketUtil.h"
#include "ui/ExtraResponses.h"

namespace vyx {

void Hub::sendChangeState(std::int32_t id, const Action& callback) {
  if (id == STATE_OTHER || id == STATE_DEBUG) {
    currentState_ = id;
    return callback();
  }
  // The state changes only with the answer, so until then `currentState_` still names the old one.
  const auto onAnswer = [this, id, callback] {
    currentState_ = id;
    refresh();
    callback();
  };
  Engine::showLoading();
  HttpConnector::main().sendRequest(PacketUtil::create(id), bindStatic(onAnswer));
}

void Hub::pushSendChangeState(std::int32_t id, const Action& callback) {
  // Saved before the change, because a state that needs no request replaces `currentState_` at
  // once.
  stateStack_.push_back(currentState_);
  sendChangeState(id, callback);
}

void Hub::popSendChangeState(const Action& callback) {
  if (stateStack_.empty()) return sendChangeState(STATE_DEBUG, callback);
  const std::int32_t kept = stateStack_.back();
  stateStack_.pop_back();
  // Already in that state, so no request is sent.
  if (kept == currentState_) return callback();
  sendChangeState(kept, callback);
}

void Hub::setupExtraResponse() {
  HttpConnector::main().setExtraResponseCallback(
      bindStatic([this](const Value& extra) { handleExtraResponse(*this, extra); }));
}

}  // namespace vyx
