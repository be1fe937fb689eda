/*
 * Runs a series of questions in which a seat that misses one is marked as out. After start has
 * shown the first question, packets drive the series: answers place marks, the close of a question
 * leads to answerStep after a short wait, a next packet swaps in another question and unlocks
 * input, and the result packet ends it. The per-seat flags last across questions so that each
 * drop-out is shown once, while a separate flag blocks the local player's taps.
 */
#include "scene/quest/phase/CollaboSurvivalQuizPhase.h"

#include <algorithm>
#include <cstdint>

#include "base/Logger.h"
#include "engine/Engine.h"
#include "layout/tween/TweenAnimator.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/records/QuizRecords.h"
#include "runtime/JugglerEx.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/ServerTimeManager.h"
#include "scene/quest/collabo/CollaboQuizOptionUI.h"
#include "scene/quest/collabo/CollaboQuizQuestionUI.h"
#include "scene/quest/phase/CollaboPhaseArgs.h"
#include "scene/quest/ui/CollaboPlayerUI.h"
#include "sorv/text/ColorTextField.h"
#include "sound/SoundManager.h"

namespace vyx {
namespace {

using P = VyxPacketConstants;

// Seconds between the packet that closes a question and the judging of its answers, so the last
// mark is in view first.
constexpr double ANSWER_STEP_DELAY = 0.5;
constexpr double REVEAL_DELAY = 1;
// Counted from answerStep, so the local player sees the right option 0.5 + 0.4 = 0.9 seconds after
// the packet.
constexpr double OWN_REVEAL_DELAY = 0.4;
constexpr double JUDGE_DELAY = 1;
/// How long the drop-out marks stay once the series has ended.
constexpr double DROPOUT_MARK_TIME = 1.2;
// The code for success in the first int of the result packet; it is not the phase's own
// RESULT_SUCCESS, which is 2.
constexpr std::int32_t SUCCESS = 0;

// A value of another shape becomes an empty list, and answerStep then judges nobody.
IntList intsOf(const Value& value) {
  return value.isInts() ? value.ints() : IntList{};
}

}  // namespace

// The table has to be filled here and not in the base constructor: a virtual call made while the
// base is being constructed would not reach this class's version.
CollaboSurvivalQuizPhase::CollaboSurvivalQuizPhase(QuestSceneControl& control) : CollaboQuizPhase(control) {
  initPacketHandlers();
}

void CollaboSurvivalQuizPhase::initPacketHandlers() {
  packetHandlers[P::QUEST_S_COLLABO_ANSWERED] = bind(&CollaboSurvivalQuizPhase::onAnswered);
  packetHandlers[P::QUEST_S_COLLABO_QUIZ_NEXT] = bind(&CollaboSurvivalQuizPhase::processPacketQuizNext);
  packetHandlers[P::QUEST_S_COLLABO_QUIZ_FINISH] = bind(&CollaboSurvivalQuizPhase::onQuestionFinish);
  packetHandlers[P::QUEST_S_COLLABO_RESULT] = bind(&CollaboSurvivalQuizPhase::onSeriesEnd);
  packetHandlers[P::QUEST_S_COLLABO_TIMEOVER] = bind(&CollaboSurvivalQuizPhase::onQuestionTimeover);
}

void CollaboSurvivalQuizPhase::setupForTask(const Ref<TaskQueue>& queue) {
  Engine::setupLayoutForTask(queue, "CollaboSurvivalQuizLayout", bind(&CollaboSurvivalQuizPhase::onBuilt));
}

void CollaboSurvivalQuizPhase::onBuilt(const Ref<BuiltLayout>& layout) {
  bindWidgets(layout, CollaboQuizQuestionUI::TYPE_TYPING, NUM_OPTIONS);
  currentTextField = layout->get<ColorTextField>("current");
  targetTextField = layout->get<ColorTextField>("target");
  filter = layout->get<DisplayObject>("blindSprite");
}

// The length of the series is the definition's first parameter. When that is missing the result is
// 0, which no running question equals, since they count from 1.
std::int32_t CollaboSurvivalQuizPhase::numQuestions() const {
  return collaboQuizDef ? collaboQuizDef->param.getOr(0, 0) : 0;
}

bool CollaboSurvivalQuizPhase::isPlayerDropOut(std::int32_t playerIndex) const {
  return playerIndex >= 0 && playerIndex < NUM_PLAYERS && droppedOut[static_cast<std::size_t>(playerIndex)];
}

bool CollaboSurvivalQuizPhase::isFilterShown() const {
  return filter && filter->visible();
}

void CollaboSurvivalQuizPhase::start(const QuestSceneControl::PhaseArgs& args) {
  CollaboQuizPhase::start(args);
  dropOut = false;
  droppedOut.fill(false);
  const Ref<QuizData> quiz = CollaboPhaseArgs::require<QuizData>(args, "survival");
  if (!collaboQuizQuestion) return;
  setQuestion(*quiz);
  for (std::int32_t player = 0; player < NUM_PANELS; ++player) {
    if (CollaboPlayerUI* panel = panelOf(player)) panel->setDropout(false);
  }
  showPanels();
  showPhaseLayout();
  currentQuestionIndex = 1;
  currentTextField->setText("1");
  targetTextField->setText(std::to_string(numQuestions()));
  // The filter is put into its initial state and hidden; answerStep shows it when the local player
  // drops out with questions still to come.
  TweenAnimator::startItself(filter, "init");
  filter->setVisible(false);
}

void CollaboSurvivalQuizPhase::onOptionTapped(std::int32_t index) {
  // The next question unlocks input for everyone, so this flag is what keeps a player who is out
  // from answering.
  if (dropOut) return;
  // Locked before the answer is sent, so one question takes one tap; processPacketQuizNext unlocks
  // it. The player's own mark goes up at once, without waiting for the server's notice.
  control->lockInputForPhase();
  sendAnswer(index);
  for (const Ref<CollaboQuizOptionUI>& option : collaboQuizOptions) option->moveAnswered(index);
  showMark(control->getMyPlayerIndex(), index);
}

// Shows the watched player's choice as a tap would, but sends nothing and leaves the input lock
// alone.
void CollaboSurvivalQuizPhase::collaboAnswered(std::int32_t index) {
  for (const Ref<CollaboQuizOptionUI>& option : collaboQuizOptions) option->moveAnswered(index);
  showMark(control->getMyPlayerIndex(), index);
}

// An option of -1 finds no widget, so the handlers can pass on values missing from a packet
// without testing them.
void CollaboSurvivalQuizPhase::showMark(std::int32_t playerIndex, std::int32_t option) {
  if (CollaboQuizOptionUI* chosen = optionAt(option)) chosen->showChoiceMark(playerIndex);
}

void CollaboSurvivalQuizPhase::gotPacketQuizAnswer(const Ref<Packet>& packet) {
  onAnswered(packet);
}

void CollaboSurvivalQuizPhase::onAnswered(const Ref<Packet>& packet) {
  const std::int32_t player = packet->payloadInt.getOr(0, -1);
  const std::int32_t option = packet->payloadInt.getOr(1, -1);
  // An option below zero is no choice, so neither the sound nor a mark follows.
  if (option < 0) return;
  if (!isMe(player)) SoundManager::playEffect("quiz_collabo_survival_other_answer");
  showMark(player, option);
}

// Ints 1 to 3 are a seat, that seat's option and the correct option. The object holds one int for
// each seat, with 1 for a right answer.
void CollaboSurvivalQuizPhase::onQuestionFinish(const Ref<Packet>& packet) {
  showMark(packet->payloadInt.getOr(1, -1), packet->payloadInt.getOr(2, -1));
  const std::int32_t correct = packet->payloadInt.getOr(3, -1);
  const IntList results = intsOf(packet->payloadObj0);
  control->getPhaseJuggler().delayCall(bind([this, results, correct] { answerStep(results, correct); }),
                                       ANSWER_STEP_DELAY);
  if (collaboQuizQuestion->isTimerRunning()) collaboQuizQuestion->stopTimer();
}

void CollaboSurvivalQuizPhase::onQuestionTimeover(const Ref<Packet>& packet) {
  // Not the end: the server goes on with the next question or ends the series.
  const std::int32_t correct = packet->payloadInt.getOr(0, -1);
  const IntList results = intsOf(packet->payloadObj0);
  control->getPhaseJuggler().delayCall(bind([this, results, correct] { answerStep(results, correct); }),
                                       ANSWER_STEP_DELAY);
}

void CollaboSurvivalQuizPhase::processPacketQuizNext(const Ref<Packet>& packet) {
  const Ref<QuizData> quiz = packet->payloadObj0.as<QuizData>();
  if (!quiz || !collaboQuizQuestion) return;
  control->unlockInputForPhase();
  // The old font has to go before setQuestion builds the next one, because that overwrites the
  // field and the old font could no longer be unregistered through it.
  releaseSharedFont();
  for (const Ref<CollaboQuizOptionUI>& option : collaboQuizOptions) option->resetAnswered();
  // The question may come to the screen later than it came in, and the server's clock ran meanwhile.
  const std::int32_t waited = ServerTimeManager::waitedSince(packet->receivedTime);
  if (waited > 0) Logger::debug("survival: the next question waited {} ms before it was handled", waited);
  setQuestion(*quiz, waited);
  ++currentQuestionIndex;
  currentTextField->setText(std::to_string(currentQuestionIndex));
}

// The ints are the outcome, the correct option and, if more than two came, a seat and its option
// to mark. On success the answers are judged first and prepareResult follows in the same delayed
// call. On failure prepareResult runs at once and answerStep is not called, so this packet adds no
// drop-outs.
void CollaboSurvivalQuizPhase::onSeriesEnd(const Ref<Packet>& packet) {
  const IntList& ints = packet->payloadInt;
  if (ints.size() > 2) showMark(ints.getOr(2, -1), ints.getOr(3, -1));
  const bool success = ints.getOr(0, -1) == SUCCESS;
  const std::int32_t correct = ints.getOr(1, -1);
  control->setCollaboQuizResult(success);
  if (success) {
    const IntList results = intsOf(packet->payloadObj0);
    control->getPhaseJuggler().delayCall(bind([this, results, correct] {
                                           answerStep(results, correct);
                                           prepareResult(RESULT_SUCCESS);
                                         }),
                                         ANSWER_STEP_DELAY);
  } else {
    prepareResult(RESULT_FAILURE);
    // Without a correct option in the packet there is nothing to reveal.
    if (correct >= 0)
      control->getPhaseJuggler().delayCall(bind([this, correct] { revealCorrect(correct); }), REVEAL_DELAY);
  }
  if (collaboQuizQuestion->isTimerRunning()) collaboQuizQuestion->stopTimer();
}

// Judges each seat, where 1 is right and anything else is a miss. For results 1, 0, 1, 1 with the
// local player in seat 1, seats 0, 2 and 3 get the right-answer mark and the line for another
// player, while seat 1 has the correct option revealed, plays its own line and drops out.
void CollaboSurvivalQuizPhase::answerStep(const IntList& results, std::int32_t correctOption) {
  // Bounded by both the list and the seats: a short list leaves the later seats unjudged, and
  // entries beyond the fourth are ignored.
  const auto count = std::min<std::int32_t>(static_cast<std::int32_t>(results.size()), NUM_PLAYERS);
  for (std::int32_t player = 0; player < count; ++player) {
    const bool me = isMe(player);
    if (results[player] == 1) {
      markPanel(player, true);
      playLeaderVoice(player, me ? VOICE_CORRECT_OWN : VOICE_CORRECT_OTHER);
      continue;
    }
    if (me && correctOption >= 0) {
      control->getPhaseJuggler().delayCall(bind([this, correctOption] { revealCorrect(correctOption); }),
                                           OWN_REVEAL_DELAY);
      playLeaderVoice(player, VOICE_INCORRECT_OWN);
    } else {
      playLeaderVoice(player, VOICE_INCORRECT_OTHER);
    }
    bool& out = droppedOut[static_cast<std::size_t>(player)];
    // A seat that fell out on an earlier question is not shown dropping out again.
    if (out) continue;
    out = true;
    if (CollaboPlayerUI* panel = panelOf(player)) panel->showDropout();
    playPanelIcon(player, "lose_loop");
    if (!me) continue;
    dropOut = true;
    // With five questions, a miss on the third brings up the filter and a miss on the fifth does
    // not, as no further question is left to sit out.
    if (currentQuestionIndex != numQuestions() && filter) {
      filter->setVisible(true);
      TweenAnimator::startItself(filter, "show");
    }
  }
}

// Callers check for a negative index first; with one, every option would be moved as incorrect and
// none as correct.
void CollaboSurvivalQuizPhase::revealCorrect(std::int32_t correctOption) {
  for (const Ref<CollaboQuizOptionUI>& option : collaboQuizOptions)
    if (option->getOptionIndex() != correctOption) option->moveIncorrect();
  if (CollaboQuizOptionUI* correct = optionAt(correctOption)) correct->moveCorrect();
}

void CollaboSurvivalQuizPhase::prepareResult(std::int32_t code) {
  // Runs first because it stamps the time that the judge banner is measured from.
  CollaboQuizPhase::prepareResult(code);
  // The drop-out marks make way for the judge; who dropped out stays known.
  control->getSceneJuggler().delayCall(bind([this] {
                                         for (std::int32_t player = 0; player < NUM_PANELS; ++player) {
                                           CollaboPlayerUI* panel = panelOf(player);
                                           if (panel && panel->isDropout()) panel->hideDropout();
                                         }
                                       }),
                                       DROPOUT_MARK_TIME);
  showJudge(code == RESULT_SUCCESS, JUDGE_DELAY);
}

void CollaboSurvivalQuizPhase::onDispose() {
  currentTextField = nullptr;
  targetTextField = nullptr;
  filter = nullptr;
  CollaboQuizPhase::onDispose();
}

}  // namespace vyx
