/*
 * Runs quizzes in which players answer one question and the server returns a list of result
 * entries indexed by player. A tap locks input and sends the answer, answer notices show the
 * panels of those who answered, and a result or timeover packet leads to resultStep. That step
 * marks the panels, sets the outcome and schedules the judgement. The speed variant shares this
 * path but counts one right answer as success for everybody, and skips the voices, the shield and
 * the reveal of the right option.
 */
#include "scene/quest/phase/CollaboCommonQuestionPhase.h"

#include <algorithm>

#include "engine/Engine.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/records/QuizRecords.h"
#include "runtime/JugglerEx.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/collabo/CollaboQuizOptionUI.h"
#include "scene/quest/collabo/CollaboQuizQuestionUI.h"
#include "scene/quest/phase/CollaboPhaseArgs.h"
#include "scene/quest/ui/PlayerUI.h"

namespace vyx {
namespace {

using P = VyxPacketConstants;

constexpr double RESULT_DELAY = 2;
constexpr double TIMEOVER_DELAY = 0.5;

// Anything but a list of integers becomes an empty list, for which resultStep counts no right
// answer and marks no panel.
IntList intsOf(const Value& value) {
  return value.isInts() ? value.ints() : IntList{};
}

}  // namespace

CollaboCommonQuestionPhase::CollaboCommonQuestionPhase(QuestSceneControl& control) : CollaboQuizPhase(control) {
  initPacketHandlers();
}

std::int32_t CollaboCommonQuestionPhase::questionType() const {
  return CollaboQuizQuestionUI::TYPE_TYPING;
}

std::int32_t CollaboSpeedAnswerPhase::questionType() const {
  return CollaboQuizQuestionUI::TYPE_NONE;
}

void CollaboCommonQuestionPhase::initPacketHandlers() {
  packetHandlers[P::QUEST_S_COLLABO_ANSWERED] = bind(&CollaboCommonQuestionPhase::onAnswered);
  // The lambdas call onResult and onTimeover only when a packet arrives, so the speed variant's
  // versions run although the base constructor fills the table.
  packetHandlers[P::QUEST_S_COLLABO_RESULT] = bind([this](const Ref<Packet>& packet) { onResult(packet); });
  packetHandlers[P::QUEST_S_COLLABO_TIMEOVER] = bind([this](const Ref<Packet>& packet) { onTimeover(packet); });
}

void CollaboCommonQuestionPhase::setupForTask(const Ref<TaskQueue>& queue) {
  Engine::setupLayoutForTask(queue, std::string(layoutName()), bind(&CollaboCommonQuestionPhase::onBuilt));
}

void CollaboCommonQuestionPhase::onBuilt(const Ref<BuiltLayout>& layout) {
  bindWidgets(layout, questionType(), NUM_OPTIONS);
}

void CollaboCommonQuestionPhase::start(const QuestSceneControl::PhaseArgs& args) {
  CollaboQuizPhase::start(args);
  // The layout's name also serves as the label for the required data, which is demanded even when
  // the widgets are missing.
  const Ref<QuizData> quiz = CollaboPhaseArgs::require<QuizData>(args, layoutName());
  if (!collaboQuizQuestion) return;
  setQuestion(*quiz);
  // The panels show one by one as the answers come.
  showPhaseLayout();
}

void CollaboCommonQuestionPhase::onOptionTapped(std::int32_t index) {
  // Kept for revealCorrect, which marks this option if it proves wrong.
  answerOption = index;
  // Locking comes before sending, so a second tap cannot send another answer.
  control->lockInputForPhase();
  sendAnswer(index);
  for (const Ref<CollaboQuizOptionUI>& option : collaboQuizOptions) option->moveAnswered(index);
}

// The choice is not stored here, because the speed variant never reaches revealCorrect.
void CollaboSpeedAnswerPhase::onOptionTapped(std::int32_t index) {
  control->lockInputForPhase();
  sendAnswer(index);
  for (const Ref<CollaboQuizOptionUI>& option : collaboQuizOptions) option->moveAnswered(index);
}

// Only moves the options: nothing is sent, and answerOption keeps its value.
void CollaboCommonQuestionPhase::collaboAnswered(std::int32_t index) {
  for (const Ref<CollaboQuizOptionUI>& option : collaboQuizOptions) option->moveAnswered(index);
}

void CollaboCommonQuestionPhase::gotPacketQuizAnswer(const Ref<Packet>& packet) {
  onAnswered(packet);
}

void CollaboCommonQuestionPhase::onAnswered(const Ref<Packet>& packet) {
  showPanel(packet->payloadInt.getOr(0, -1));
}

// Integer 0 is the player whose panel shows and integer 1 the right option, -1 when missing; the
// entries by player come in payloadObj0.
void CollaboCommonQuestionPhase::onResult(const Ref<Packet>& packet) {
  showPanel(packet->payloadInt.getOr(0, -1));
  resultStep(intsOf(packet->payloadObj0), packet->payloadInt.getOr(1, -1), RESULT_DELAY, false);
}

void CollaboCommonQuestionPhase::onTimeover(const Ref<Packet>& packet) {
  control->lockInputForPhase();
  // No player is named in this packet, so the right option is integer 0 here, not 1.
  resultStep(intsOf(packet->payloadObj0), packet->payloadInt.getOr(0, -1), TIMEOVER_DELAY, false);
}

void CollaboSpeedAnswerPhase::onResult(const Ref<Packet>& packet) {
  showPanel(packet->payloadInt.getOr(0, -1));
  // The -1 stands for no right option to reveal.
  resultStep(intsOf(packet->payloadObj0), -1, RESULT_DELAY, true);
}

void CollaboSpeedAnswerPhase::onTimeover(const Ref<Packet>& packet) {
  // The results travel as the notice's own integers here.
  control->lockInputForPhase();
  resultStep(packet->payloadInt, -1, TIMEOVER_DELAY, true);
}

void CollaboCommonQuestionPhase::resultStep(const IntList& results, std::int32_t correctOption, double delay,
                                            bool speed) {
  const auto correctNum = static_cast<std::int32_t>(std::count(results.begin(), results.end(), ENTRY_CORRECT));
  const std::int32_t me = control->getMyPlayerIndex();
  const bool meCorrect = results.getOr(me, 0) == ENTRY_CORRECT;
  // With entries right, wrong, right and this client as player 1, correctNum is 2: the ordinary
  // quiz sets false for this client, the speed quiz true. The phase result below is a success in
  // both.
  control->setCollaboQuizResult(speed ? correctNum > 0 : meCorrect);
  prepareResult(correctNum > 0 ? RESULT_SUCCESS : RESULT_FAILURE);
  if (collaboQuizQuestion && collaboQuizQuestion->isTimerRunning()) collaboQuizQuestion->stopTimer();
  for (std::int32_t player = 0; player < static_cast<std::int32_t>(results.size()); ++player) {
    const std::int32_t entry = results[player];
    // Players with any other entry get neither a mark nor a voice.
    if (entry != ENTRY_CORRECT && entry != ENTRY_INCORRECT) continue;
    markPanel(player, entry == ENTRY_CORRECT);
    if (speed) continue;
    // Who answered right against an enemy's skill is shielded from its attack.
    if (entry == ENTRY_CORRECT && control->isSkillByEnemy() && panelOf(player)) {
      if (const Ref<PlayerUI> panel = control->getUILayer().getPlayerUI(player)) panel->attackedShowShiledEffect = true;
    }
    if (entry == ENTRY_CORRECT) playLeaderVoice(player, isMe(player) ? VOICE_CORRECT_OWN : VOICE_CORRECT_OTHER);
    if (entry == ENTRY_INCORRECT) playLeaderVoice(player, isMe(player) ? VOICE_INCORRECT_OWN : VOICE_INCORRECT_OTHER);
  }
  // The second wait is half the first: after a result the judgement comes at 2 and the right
  // option at 3, after a timeover at 0.5 and 0.75.
  control->getPhaseJuggler().delayCall(bind([this, correctNum, correctOption, meCorrect, delay, speed] {
                                         showJudge(correctNum > 0, 0, correctNum);
                                         // A client that answered right has nothing to be shown.
                                         if (speed || meCorrect || correctOption < 0) return;
                                         control->getPhaseJuggler().delayCall(
                                             bind([this, correctOption] { revealCorrect(correctOption); }), delay / 2);
                                       }),
                                       delay);
}

// If option 2 was tapped and 0 is right, 2 is marked wrong, 0 right, and 1 and 3 stay as they are.
// If nothing was tapped (-1), 1, 2 and 3 are all marked wrong.
void CollaboCommonQuestionPhase::revealCorrect(std::int32_t correctOption) {
  for (const Ref<CollaboQuizOptionUI>& option : collaboQuizOptions) {
    const std::int32_t index = option->getOptionIndex();
    if (index == correctOption) continue;
    if (answerOption == -1 || index == answerOption) option->moveIncorrect();
  }
  if (CollaboQuizOptionUI* correct = optionAt(correctOption)) correct->moveCorrect();
}

void CollaboCommonQuestionPhase::finish() {
  CollaboQuizPhase::finish();
  releaseSharedFont();
  // Otherwise a later quiz run by this object and left unanswered would mark the old choice.
  answerOption = -1;
}

}  // namespace vyx
