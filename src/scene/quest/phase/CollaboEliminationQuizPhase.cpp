/*
 * Runs a quiz round in which players strike out options until one is left over. A tap locks input
 * and goes to the server; the option moves only when the answer packet comes back, and that one
 * handler serves the picks of every player. The result packet brings the last pick, the option
 * left over and the verdict together, so it strikes out, reveals and judges in staged steps. A
 * timeover only shows its own result.
 */
#include "scene/quest/phase/CollaboEliminationQuizPhase.h"

#include "engine/Engine.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/records/QuizRecords.h"
#include "runtime/JugglerEx.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/collabo/CollaboQuizOptionUI.h"
#include "scene/quest/collabo/CollaboQuizQuestionUI.h"
#include "scene/quest/phase/CollaboPhaseArgs.h"

namespace vyx {
namespace {

using P = VyxPacketConstants;

constexpr double LEFT_OVER_DELAY = 0.5;
constexpr double JUDGE_DELAY = 1.8;

}  // namespace

CollaboEliminationQuizPhase::CollaboEliminationQuizPhase(QuestSceneControl& control) : CollaboQuizPhase(control) {
  initPacketHandlers();
}

void CollaboEliminationQuizPhase::initPacketHandlers() {
  packetHandlers[P::QUEST_S_COLLABO_ANSWERED] = bind(&CollaboEliminationQuizPhase::onAnswered);
  packetHandlers[P::QUEST_S_COLLABO_RESULT] = bind(&CollaboEliminationQuizPhase::onResult);
  packetHandlers[P::QUEST_S_COLLABO_TIMEOVER] = bind(&CollaboEliminationQuizPhase::onTimeover);
}

void CollaboEliminationQuizPhase::setupForTask(const Ref<TaskQueue>& queue) {
  Engine::setupLayoutForTask(queue, "CollaboEliminationQuizLayout", bind(&CollaboEliminationQuizPhase::onBuilt));
}

void CollaboEliminationQuizPhase::onBuilt(const Ref<BuiltLayout>& layout) {
  bindWidgets(layout, CollaboQuizQuestionUI::TYPE_TYPING, NUM_OPTIONS);
}

void CollaboEliminationQuizPhase::start(const QuestSceneControl::PhaseArgs& args) {
  CollaboQuizPhase::start(args);
  const Ref<QuizData> quiz = CollaboPhaseArgs::require<QuizData>(args, "elimination");
  if (!collaboQuizQuestion) return;
  setQuestion(*quiz);
  // An option struck out earlier takes touches again.
  for (const Ref<CollaboQuizOptionUI>& option : collaboQuizOptions) option->getDisplaySprite()->setTouchable(true);
  showPhaseLayout();
}

void CollaboEliminationQuizPhase::onOptionTapped(std::int32_t index) {
  // Nothing moves until the server has taken the pick.
  control->lockInputForPhase();
  sendAnswer(index);
}

void CollaboEliminationQuizPhase::gotPacketQuizAnswer(const Ref<Packet>& packet) {
  onAnswered(packet);
}

void CollaboEliminationQuizPhase::onAnswered(const Ref<Packet>& packet) {
  const std::int32_t player = packet->payloadInt.getOr(0, -1);
  // A missing index reads as -1 and so counts as a refusal. After an accepted pick this handler
  // leaves the lock from onOptionTapped in place, so the picker cannot tap again.
  const std::int32_t option = packet->payloadInt.getOr(1, -1);
  if (option < 0) {
    // A refused pick: its picker may pick again.
    if (isMe(player)) control->unlockInputForPhase();
    return;
  }
  // Every player, the picker too, sees who struck out which.
  showPanel(player);
  eliminate(option);
}

void CollaboEliminationQuizPhase::eliminate(std::int32_t option) {
  CollaboQuizOptionUI* picked = optionAt(option);
  if (!picked) return;
  picked->moveSelected();
  // A struck-out option takes no more touches until the next start turns them back on.
  picked->getDisplaySprite()->setTouchable(false);
}

void CollaboEliminationQuizPhase::onResult(const Ref<Packet>& packet) {
  // Payload order: the player, the option it struck out last, the option left over, the verdict.
  // {2, 4, 0, 1} means player 2 struck out option 4 and option 0, left over, was right; a verdict
  // other than 1 counts as wrong.
  const std::int32_t lastOption = packet->payloadInt.getOr(1, -1);
  const std::int32_t leftOver = packet->payloadInt.getOr(2, -1);
  const bool correct = packet->payloadInt.getOr(3, 0) == 1;
  control->setCollaboQuizResult(correct);
  prepareResult(correct ? RESULT_SUCCESS : RESULT_FAILURE);
  showPanel(packet->payloadInt.getOr(0, -1));
  eliminate(lastOption);
  if (collaboQuizQuestion->isTimerRunning()) collaboQuizQuestion->stopTimer();
  // The option left over answers after the last strike-out has begun and before the judgement: 0.5
  // against 1.8.
  control->getPhaseJuggler().delayCall(bind([this, leftOver] {
                                         if (CollaboQuizOptionUI* left = optionAt(leftOver))
                                           left->moveAnswered(leftOver);
                                       }),
                                       LEFT_OVER_DELAY);
  showJudge(correct, JUDGE_DELAY);
}

void CollaboEliminationQuizPhase::onTimeover(const Ref<Packet>& /*packet*/) {
  // The options stay where they are, and the countdown runs out by itself.
  prepareResult(RESULT_TIMEOVER);
  showTimeover();
}

}  // namespace vyx
