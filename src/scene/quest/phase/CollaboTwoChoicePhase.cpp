/*
 * Plays two-choice questions whose right and wrong answers move a shared light meter towards a
 * goal. The start sets up the question, one countdown for the whole quiz, the goal and the lights,
 * which it adds to the global juggler. Answered packets then update the count, the panels and the
 * meter, and next packets bring further questions until a result or time-over packet ends the
 * quiz. Because that juggler does not belong to the phase, the lights are taken off it at either
 * end, on a new start and on disposal.
 */
#include "scene/quest/phase/CollaboTwoChoicePhase.h"

#include <algorithm>

#include "data/master/GameSetting.h"
#include "effects/player/EffectPlayerManager.h"
#include "engine/Engine.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/animation/Juggler.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/records/QuizRecords.h"
#include "runtime/JugglerEx.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/collabo/CollaboQuizOptionUI.h"
#include "scene/quest/collabo/CollaboQuizQuestionUI.h"
#include "scene/quest/phase/CollaboPhaseArgs.h"
#include "scene/quest/ui/CollaboPlayerGroupUI.h"
#include "scene/quest/ui/CollaboPlayerUI.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"
#include "sound/SoundManager.h"

namespace vyx {
namespace {

using P = VyxPacketConstants;

/// A step this long is the clock completing everything at once, not a frame.
constexpr double COMPLETE_ALL_STEP = 120;
constexpr double APPEAR_DELAY = 1;
constexpr double STAMP_TWEEN_DELAY = 1;
// Longer than the flight by 0.65 - 0.45 = 0.2 seconds, so the meter reacts just after the effect
// has reached it.
constexpr double METER_DELAY = 0.65;
constexpr double FLIGHT_TIME = 0.45;
constexpr const char* FLIGHT_EFFECT = "efx-choice";
constexpr double NEXT_TEXT_SPEED = 30;

}  // namespace

// The goal is measured back from the last light, so a smaller goal begins with more lights on:
// with a goal of 3 the base is NUM_LIGHT - 3, and three right answers in a row reach the end. The
// clamp leaves at least one light to win and keeps the base from going below 0.
LightEffects::LightEffects(const Ref<Sprite>& meter, std::int32_t goal)
    : startBaseIndex(NUM_LIGHT - std::clamp(goal, 1, NUM_LIGHT)),
      currentIndex(startBaseIndex),
      newIndex(startBaseIndex) {
  const Ref<Sprite> set = DisplayTreeUtil::get<Sprite>(*meter, "set");
  // The bound is inclusive, so there are NUM_LIGHT + 1 lights counting light0. Those up to the
  // base are green and visible from the start, the yellow ones above wait hidden.
  for (std::int32_t i = 0; i <= NUM_LIGHT; ++i) {
    Ref<DisplayObject>& light = lights[static_cast<std::size_t>(i)];
    light = DisplayTreeUtil::get(*set, "light" + std::to_string(i));
    const bool base = i <= startBaseIndex;
    light->setVisible(base);
    TweenAnimator::startItself(light, base ? "green" : "yellow");
  }
}

void LightEffects::reset() {
  currentIndex = newIndex = startBaseIndex;
}

// The clamp keeps wrong answers from sinking the meter below its base and right ones from passing
// the last light. Advancing by 0 applies the step at once, without waiting for the juggler.
void LightEffects::onLight(bool on) {
  newIndex = std::clamp(newIndex + (on ? 1 : -1), startBaseIndex, NUM_LIGHT);
  advanceTime(0);
}

void LightEffects::onAllLight() {
  for (const Ref<DisplayObject>& light : lights) light->setVisible(true);
}

bool LightEffects::isLit(std::int32_t index) const {
  return index >= 0 && index <= NUM_LIGHT && lights[static_cast<std::size_t>(index)]->visible();
}

// Brings the lights in line with newIndex, which ends as the highest one lit. Going up, the loop
// includes newIndex; going down, it stops just above it. From 1 to 2 it shows lights 1 and 2, and
// from 2 to 1 it hides light 2 alone.
void LightEffects::advanceTime(double seconds) {
  if (seconds >= COMPLETE_ALL_STEP || currentIndex == newIndex) return;
  if (currentIndex < newIndex) {
    for (std::int32_t i = currentIndex; i <= newIndex; ++i) lights[static_cast<std::size_t>(i)]->setVisible(true);
  } else {
    for (std::int32_t i = currentIndex; i > newIndex; --i) lights[static_cast<std::size_t>(i)]->setVisible(false);
  }
  currentIndex = newIndex;
}

CollaboTwoChoicePhase::CollaboTwoChoicePhase(QuestSceneControl& control) : CollaboQuizPhase(control) {
  initPacketHandlers();
}

void CollaboTwoChoicePhase::initPacketHandlers() {
  packetHandlers[P::QUEST_S_COLLABO_ANSWERED] = bind(&CollaboTwoChoicePhase::onAnswered);
  packetHandlers[P::QUEST_S_COLLABO_QUIZ_NEXT] = bind(&CollaboTwoChoicePhase::processPacketQuizNext);
  packetHandlers[P::QUEST_S_COLLABO_RESULT] = bind(&CollaboTwoChoicePhase::onResult);
  packetHandlers[P::QUEST_S_COLLABO_TIMEOVER] = bind(&CollaboTwoChoicePhase::onTimeover);
}

void CollaboTwoChoicePhase::setupForTask(const Ref<TaskQueue>& queue) {
  Engine::setupLayoutForTask(queue, "CollaboTwoQuizLayout",
                             bind([this](const Ref<BuiltLayout>& layout) { onBuilt(layout); }));
  // The stamps are layouts of their own; their root sprites are kept here until an option needs
  // one for a judged answer.
  Engine::setupLayoutForTask(queue, "_Correct2",
                             bind([this](const Ref<BuiltLayout>& layout) { correctSprite = layout->root(); }));
  Engine::setupLayoutForTask(queue, "_Incorrect2",
                             bind([this](const Ref<BuiltLayout>& layout) { incorrectSprite = layout->root(); }));
  EffectPlayerManager::prepareEffectPlayersForTask(queue, {FLIGHT_EFFECT});
}

void CollaboTwoChoicePhase::onBuilt(const Ref<BuiltLayout>& layout, Ref<Sprite> correctStamp,
                                    Ref<Sprite> incorrectStamp) {
  bindWidgets(layout, CollaboQuizQuestionUI::TYPE_TYPING, NUM_OPTIONS);
  meterSprite = layout->get<Sprite>("Meter");
  currentPointText = layout->get<ColorTextField>("Count");
  // A missing stamp keeps the one already held, so the layout can be bound without touching stamps
  // that were loaded on their own.
  if (correctStamp) correctSprite = std::move(correctStamp);
  if (incorrectStamp) incorrectSprite = std::move(incorrectStamp);
}

void CollaboTwoChoicePhase::start(const QuestSceneControl::PhaseArgs& args) {
  CollaboQuizPhase::start(args);
  const Ref<QuizData> quiz = CollaboPhaseArgs::require<QuizData>(args, "two-choice");
  if (!collaboQuizQuestion || !meterSprite) return;
  collaboQuizQuestion->setQuestion(*quiz);
  collaboQuizQuestion->setCountdownMode(true);
  collaboQuizQuestion->start(collaboQuizDef ? collaboQuizDef->quizLimitTime : 0, delayTime,
                             GameSetting::rule()->collaboYesNoQuizTextSpeed);
  // Held to the same range as in LightEffects, so the number shown and the lights to win agree. A
  // missing parameter counts as a goal of 1.
  goalPoint = std::clamp(collaboQuizDef ? collaboQuizDef->param.getOr(0, 1) : 1, 1, LightEffects::NUM_LIGHT);
  currentPointText->setText(std::to_string(goalPoint));
  // Every panel shows from the start, each with its count of right answers.
  for (std::int32_t player = 0; player < NUM_PANELS; ++player) {
    if (CollaboPlayerUI* panel = panelOf(player)) panel->resetPoint();
  }
  showPanels();
  if (const Ref<CollaboPlayerGroupUI>& group = control->getUILayer().getCollaboPlayerGroup())
    group->moveDownCollaboPlayerUi();
  control->getUILayer().changePhaseSprite(displayLayout);

  TweenAnimator::cancelTween(meterSprite);
  TweenAnimator::startItselfWithoutFinish(displaySprite, "loop");
  // Lights from an earlier start must leave the global juggler before the field is overwritten,
  // since removing them later needs that reference.
  detachLights();
  lights = make<LightEffects>(meterSprite, goalPoint);
  lights->reset();
  Juggler::global().add(lights);

  // Transparent until the delayed "appear" tween brings them in.
  for (const Ref<CollaboQuizOptionUI>& option : collaboQuizOptions) option->setAlpha(0);
  control->getPhaseJuggler().delayCall(bind([this] {
                                         for (const auto& option : collaboQuizOptions)
                                           option->startNamedTween("appear");
                                       }),
                                       APPEAR_DELAY);
}

// The option with this index plays "chosen" and the others play "hide". A tap passes false for the
// flag, and the watched player's answer in gallery mode passes true.
void CollaboTwoChoicePhase::moveChosen(std::int32_t index, bool finishRunning) {
  for (const Ref<CollaboQuizOptionUI>& option : collaboQuizOptions) {
    const char* name = option->getOptionIndex() == index ? "chosen" : "hide";
    if (finishRunning) {
      option->startNamedTween(name);
    } else {
      option->startTweenWithoutFinish(name);
    }
  }
}

// Nothing is judged here; the stamp comes with the server's answered packet. The lock lasts until
// the options of the next question appear.
void CollaboTwoChoicePhase::onOptionTapped(std::int32_t index) {
  moveChosen(index, false);
  control->lockInputForPhase();
  sendAnswer(index);
}

void CollaboTwoChoicePhase::collaboAnswered(std::int32_t index) {
  moveChosen(index, true);
}

void CollaboTwoChoicePhase::gotPacketQuizAnswer(const Ref<Packet>& packet) {
  onAnswered(packet);
}

// The ints are the seat, the option, the count to take off the goal and 1 for a right answer. With
// a goal of 5 and a count of 2 the text shows 3, and a count above the goal shows 0. The text is
// updated even without a valid option, while the panel, the meter and the voices need one.
void CollaboTwoChoicePhase::onAnswered(const Ref<Packet>& packet) {
  const std::int32_t player = packet->payloadInt.getOr(0, -1);
  const std::int32_t option = packet->payloadInt.getOr(1, -1);
  const std::int32_t count = packet->payloadInt.getOr(2, 0);
  const bool correct = packet->payloadInt.getOr(3, 0) == 1;
  // Taken wide: a count from the server far below zero must not wrap the difference.
  if (currentPointText)
    currentPointText->setText(std::to_string(std::max<std::int64_t>(0, std::int64_t{goalPoint} - count)));
  if (option < 0 || !lights) return;
  if (CollaboPlayerUI* panel = panelOf(player)) panel->addPoint(correct ? 1 : -1);
  playPanelIcon(player, correct ? "win_loop" : "attacked");
  // The meter moves one light for each answer, independently of the count that the text is made
  // from.
  lights->onLight(correct);
  if (correct) {
    flyToMeter(player);
    control->getPhaseJuggler().delayCall(bind([this] {
                                           // Disposal clears the sprite, so it is tested again
                                           // when the call fires.
                                           if (meterSprite)
                                             TweenAnimator::startItselfWithoutFinish(meterSprite, "correct");
                                         }),
                                         METER_DELAY);
  } else {
    TweenAnimator::startItselfWithoutFinish(meterSprite, "incorrect");
  }
  // Other players' answers end here with their voice line; the stamp, its sound and the option's
  // tween are for the local player.
  if (!isMe(player)) {
    playLeaderVoice(player, correct ? VOICE_CORRECT_OTHER : VOICE_INCORRECT_OTHER);
    return;
  }
  CollaboQuizOptionUI* chosen = optionAt(option);
  if (!chosen) return;
  chosen->showTwoQuizAnswerResult(correct ? correctSprite : incorrectSprite);
  SoundManager::playEffect(correct ? "quiz_collabo_ox_correct" : "quiz_collabo_ox_incorrect");
  control->getPhaseJuggler().delayCall(bind([this, option, correct] {
                                         // Looked up again by index, since disposal empties the
                                         // option list and a pointer captured before the wait
                                         // could dangle.
                                         if (CollaboQuizOptionUI* answered = optionAt(option))
                                           answered->startNamedTween(correct ? "correct" : "incorrect");
                                       }),
                                       STAMP_TWEEN_DELAY);
  playLeaderVoice(player, correct ? VOICE_CORRECT_OWN : VOICE_INCORRECT_OWN);
}

// The effect flies from the middle of the player's panel to the meter's origin. Panel and meter
// have their own coordinates, so both points go through global ones into those of the phase
// container, which the effect is placed in. Without a panel, a meter or a stage the flight is left
// out.
void CollaboTwoChoicePhase::flyToMeter(std::int32_t player) {
  CollaboPlayerUI* panel = panelOf(player);
  const Ref<Sprite>& container = control->getUILayer().getPhaseContainer();
  if (!panel || !meterSprite || !container->stage()) return;
  const DisplayObject& base = *panel->getOriginDisplayObject();
  const Point from = container->globalToLocal(base.localToGlobal({base.width() / 2, base.height() / 2}));
  const Point to = container->globalToLocal(meterSprite->localToGlobal({0, 0}));
  const Ref<EffectPlayer> effect = EffectPlayerManager::acquireEffectPlayer(FLIGHT_EFFECT);
  effect->setPosition(from.x, from.y);
  effect->init(container);
  effect->start();
  effect->movePos(from, to, FLIGHT_TIME);
}

// Only the text is typed anew: the question's start is not called again, so the countdown begun at
// the start of the quiz runs on across all questions.
void CollaboTwoChoicePhase::processPacketQuizNext(const Ref<Packet>& packet) {
  const Ref<QuizData> quiz = packet->payloadObj0.as<QuizData>();
  if (!quiz || !collaboQuizQuestion) return;
  collaboQuizQuestion->setQuestion(*quiz);
  collaboQuizQuestion->startTyping(NEXT_TEXT_SPEED);
  control->getPhaseJuggler().delayCall(bind([this] {
                                         for (const auto& option : collaboQuizOptions)
                                           option->startNamedTween("appear");
                                         // Unlocked together with the return of the options, so a
                                         // tap cannot land on one that is still hidden from the
                                         // previous question.
                                         control->unlockInputForPhase();
                                       }),
                                       APPEAR_DELAY);
}

void CollaboTwoChoicePhase::onResult(const Ref<Packet>& packet) {
  // The outcome is the third int, and a missing one counts as a failure.
  const bool success = packet->payloadInt.getOr(2, 0) == 1;
  control->setCollaboQuizResult(success);
  prepareResult(success ? RESULT_SUCCESS : RESULT_FAILURE);
  if (success && lights) lights->onAllLight();
  if (collaboQuizQuestion->isTimerRunning()) collaboQuizQuestion->stopTimer();
  detachLights();
  showJudge(success);
}

void CollaboTwoChoicePhase::onTimeover(const Ref<Packet>& /*packet*/) {
  // This kind shows the failure banner in place of the time-up one.
  control->lockInputForPhase();
  if (collaboQuizQuestion->isTimerRunning()) collaboQuizQuestion->stopTimer();
  detachLights();
  // Recorded as a time-over although the failure banner shows, so the showing lasts for
  // timeoverDelayTime. It also has to precede showJudge, whose banner is timed from this stamp.
  prepareResult(RESULT_TIMEOVER);
  showJudge(false);
}

// Only the ticking stops; the object stays in the field, so a repeated call is possible and
// onDispose lets go of it afterwards.
void CollaboTwoChoicePhase::detachLights() {
  if (lights) Juggler::global().remove(lights);
}

void CollaboTwoChoicePhase::onDispose() {
  // Has to come before the field is cleared, because the removal needs the reference.
  detachLights();
  lights = nullptr;
  meterSprite = nullptr;
  currentPointText = nullptr;
  correctSprite = nullptr;
  incorrectSprite = nullptr;
  CollaboQuizPhase::onDispose();
}

}  // namespace vyx
