/*
 * Counts the open pieces of a sentence stage and runs the follow-up when none is left, and keeps
 * the panels' default timing against the engine clock.
 */
#include "scene/quest/ui/PanelUIBase.h"

#include <algorithm>

#include "runtime/EngineCore.h"

namespace vyx {

Action TutorialSteps::add() {
  ++open_;
  // Shared by the copies of this action, so a second call of the same piece is not counted.
  auto once = std::make_shared<bool>(false);
  return bindStatic([steps = Ref(this), once] {
    if (!std::exchange(*once, true)) steps->pieceDone();
  });
}

void TutorialSteps::start(Action then) {
  started_ = true;
  then_ = std::move(then);
  // The follow-up is taken out before it runs, so it cannot run twice.
  if (open_ == 0 && then_) std::exchange(then_, nullptr)();
}

void TutorialSteps::pieceDone() {
  // Pieces finished before start() only lower the count.
  if (--open_ == 0 && started_ && then_) std::exchange(then_, nullptr)();
}

void PanelUIBase::setup() {
  if (hasDisplay()) setVisible(true);
}

void PanelUIBase::startSentence() {
  // 0 stands for no forced time.
  forcedTime = sentence && sentence->forceTime > 0 ? EngineCore::now + sentence->forceTime : 0;
}

void PanelUIBase::setTimeout(std::int32_t millis) {
  endTime = EngineCore::now + static_cast<std::uint32_t>(std::max(millis, 0));
}

bool PanelUIBase::isForcedTimeUp() const {
  return forcedTime != 0 && EngineCore::now >= forcedTime;
}

void PanelUIBase::onDispose() {
  player = nullptr;
  sentence = nullptr;
  QuestUIBase::onDispose();
}

}  // namespace vyx
