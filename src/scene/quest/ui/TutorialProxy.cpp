/*
 * Holds tutorial paragraphs until their point in the battle is asked for and plays them through
 * TutorialUI one after another. pool stores a paragraph by type and by arrival, delegate moves it
 * to pending_, and dispatch hands the newest request to play. suspendCount_ counts pooled
 * paragraphs not yet played to the end; the battle screen is suspended when it leaves 0 and
 * released when it returns there.
 */
#include "scene/quest/ui/TutorialProxy.h"

#include <algorithm>
#include <utility>

#include "protocol/PacketUtil.h"
#include "protocol/VyxPacketConstants.h"
#include "runtime/JugglerEx.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/ui/TutorialUI.h"

namespace vyx {

void TutorialProxy::pool(std::int32_t type, const Ref<ProxyParagraphParam>& paragraph) {
  if (!control || !paragraph || finished_) return;
  byType_[type] = paragraph;
  // A second paragraph of the same type replaces the first in byType_ but not here, so the older
  // one can still be reached by delegateAll.
  arrived_.push_back(paragraph);
  if (suspendCount_++ == 0) control->getUILayer().startSuspend();
}

// False means that nothing was pooled and a given callback has already run; true means that it
// runs after the paragraph.
bool TutorialProxy::delegate(std::int32_t type, Action callback, double delay) {
  const auto found = byType_.find(type);
  if (found == byType_.end()) {
    if (callback) callback();
    return false;
  }
  const Ref<ProxyParagraphParam> paragraph = found->second;
  byType_.erase(found);
  std::erase(arrived_, paragraph);
  pending_.push_back({paragraph, std::move(callback), delay});
  dispatch();
  return true;
}

void TutorialProxy::delegateAll(Action callback) {
  if (arrived_.empty()) {
    if (callback) callback();
    return;
  }
  const Ref<ProxyParagraphParam> newest = arrived_.back();
  arrived_.pop_back();
  if (const auto found = byType_.find(newest->type); found != byType_.end() && found->second == newest) {
    byType_.erase(found);
  }
  play(newest, bind([this, callback] { delegateAll(callback); }));
}

void TutorialProxy::finish() {
  if (!control) return;
  // Once the battle is over a lesson would only come over the result: what is still pooled or waits for its turn is
  // never played, and whoever waited on it goes on at once.
  finished_ = true;
  byType_.clear();
  arrived_.clear();
  const std::deque<Request> dropped = std::exchange(pending_, {});
  // The count is zeroed before the player finishes, so the completion of the paragraph now playing
  // does not release the screen a second time.
  if (std::exchange(suspendCount_, 0) > 0) control->getUILayer().finishSuspend();
  if (const Ref<TutorialUI>& player = control->getUILayer().getTutorialUI()) player->finish();
  for (const Request& request : dropped) {
    if (request.callback) request.callback();
  }
}

void TutorialProxy::dispatch() {
  if (waiting_ || pending_.empty()) return;
  if (playing_) {
    scheduleRecheck();
    return;
  }
  Request request = std::move(pending_.back());
  pending_.pop_back();
  // Set before the delay, not at its end, so another request made meanwhile waits instead of
  // starting a second paragraph.
  playing_ = true;
  auto start = [this, request] { play(request.paragraph, request.callback); };
  if (request.delay > 0 && control) {
    control->getSceneJuggler().delayCall(bind(start), request.delay);
  } else {
    start();
  }
  if (!pending_.empty()) scheduleRecheck();
}

void TutorialProxy::scheduleRecheck() {
  if (!control) return;
  // One recheck at a time: while this is set, dispatch returns at once.
  waiting_ = true;
  control->getSceneJuggler().delayCall(bind([this] {
                                         waiting_ = false;
                                         dispatch();
                                       }),
                                       RECHECK_DELAY);
}

void TutorialProxy::play(const Ref<ProxyParagraphParam>& paragraph, Action then) {
  if (!control) return;
  if (finished_) {
    // A delayed start that comes after the battle's end.
    playing_ = false;
    if (then) then();
    return;
  }
  const Ref<TutorialUI>& player = control->getUILayer().getTutorialUI();
  playing_ = true;
  player->show(paragraph, bind([this, type = paragraph->type, then] {
                 if (suspendCount_ > 0 && --suspendCount_ == 0) control->getUILayer().finishSuspend();
                 // Cleared before the follow-up runs, so that it can ask for the next paragraph
                 // and have it start at once.
                 playing_ = false;
                 control->sendPacket(PacketUtil::createWithInt(VyxPacketConstants::QUEST_C_PROXY, type));
                 if (then) then();
               }));
}

void TutorialProxy::onDispose() {
  byType_.clear();
  arrived_.clear();
  pending_.clear();
  playing_ = false;
  QuestProxy::onDispose();
}

}  // namespace vyx
