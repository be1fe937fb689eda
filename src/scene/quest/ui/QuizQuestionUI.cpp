/*
 * Fills the panel of a quiz question, types its text and runs the answer timer. A start waits on
 * the phase juggler, then sets off the ticks on the scene juggler together with the typing. The
 * ticks work out the time left from the scene clock instead of counting down, and a frame listener
 * takes suspended spans out of that time and holds ticks and gauge meanwhile. The countdown mode
 * fixes the unit of the total, so it has to be set before a start.
 */
#include "scene/quest/ui/QuizQuestionUI.h"

#include <cmath>
#include <cstdio>

#include "data/master/GameSetting.h"
#include "data/master/VyxUtil.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/Image.h"
#include "protocol/records/QuizRecords.h"
#include "runtime/EngineCore.h"
#include "runtime/JugglerEx.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/PlayerModel.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/PartialBitmapFont.h"
#include "sorv/text/TypingTextField.h"

namespace vyx {
namespace {

constexpr std::int32_t STATUS_BLUNT = 7;
/// Fast enough to show the rest of a question within one frame.
constexpr double REVEAL_SPEED = 2000;

}  // namespace

// Looks up one level only: a parent's own parent is not asked, and a parent that is not found
// leaves the genre's own colour. The mask keeps the low 24 bits, so 0xFF3366CC becomes 0x3366CC.
std::uint32_t genreColor(const QuizGenreDef& genre) {
  const Ref<QuizGenreDef> parent = genre.parent > 0 ? GameSetting::getQuizGenre(genre.parent) : nullptr;
  return static_cast<std::uint32_t>((parent ? parent->color : genre.color)) & 0xFFFFFF;
}

void tintGenreBand(const DisplayObjectContainer& panel, const QuizGenreDef* genre) {
  const Ref<Mesh> band = DisplayTreeUtil::find<Mesh>(panel, "genreBand");
  if (!band) return;
  band->setVisible(genre != nullptr);
  if (genre) band->setColor(genreColor(*genre));
}

QuizQuestionUI::QuizQuestionUI(Ref<Sprite> display, QuestSceneControl* control)
    : QuestUIBase(std::move(display), control) {
  questionField = DisplayTreeUtil::get<TypingTextField>(*displaySprite, "questionText");
  genreField = DisplayTreeUtil::find<ColorTextField>(*displaySprite, "genre");
  difficultyField = DisplayTreeUtil::find<ColorTextField>(*displaySprite, "difficulty");
  timerField = DisplayTreeUtil::find<ColorTextField>(*displaySprite, "timer");
  timeGauge = DisplayTreeUtil::find<Image>(*displaySprite, "timeGauge");
  difficultySprite = DisplayTreeUtil::find<Sprite>(*displaySprite, "difficultySprite");
  // The scale from the layout counts as a full gauge. It is kept because shrinking changes scaleX
  // itself.
  if (timeGauge) gaugeScale = timeGauge->scaleX();
}

void QuizQuestionUI::setQuestion(const QuizData& quiz) {
  questionField->setText(quiz.question);
  if (genreField) {
    const Ref<QuizGenreDef> genre = GameSetting::getQuizGenre(quiz.genre);
    genreField->setText(genre ? genre->name : std::string());
    if (genre) genreField->setOutlineColor(genreColor(*genre));
    tintGenreBand(*displaySprite, genre.get());
  }
  if (difficultyField) {
    // With five borders the hardest level is 4, and a question of that level shows a question mark
    // in place of its percentage.
    const auto hardest = static_cast<int>(GameSetting::rule()->difficultyBorders.size()) - 1;
    const bool isHardest = VyxUtil::getQuizDifficulty(quiz.correctPercent) == hardest;
    difficultyField->setText(isHardest ? "？" : std::to_string(quiz.correctPercent));
  }
}

Ref<PartialBitmapFont> QuizQuestionUI::createAndRegisterBitmaptFont(std::string_view charSet) {
  // The old font goes first: overwriting questionFont would lose the reference needed to
  // unregister it.
  releaseBitmapFont();
  questionFont = PartialBitmapFont::createAndRegisterBitmapFont(*questionField, charSet);
  return questionFont;
}

void QuizQuestionUI::releaseBitmapFont() {
  if (!questionFont) return;
  PartialBitmapFont::unregisterBitmapFont(questionFont, true);
  questionFont = nullptr;
}

void QuizQuestionUI::setCountdownMode(bool on) {
  countdownMode = on;
  if (!timerField) return;
  timerField->setText("00.00");
  TweenAnimator::startItself(timerField, "yellow");
}

// A limit of 20000 ms becomes 2000 hundredths in countdown mode, else 200 tenths. It is converted
// now, but startTimer reads the mode when the delay ends, so the mode must not change in between.
// The delay itself does not use up answer time.
void QuizQuestionUI::start(std::int32_t timeLimit, std::int32_t delayTime, double textSpeed, double delay) {
  if (textSpeed < 0) textSpeed = GameSetting::rule()->quizTextSpeed;
  const std::int32_t limit = countdownMode ? timeLimit / 10 : timeLimit / 100;
  if (timerField) timerField->setText(timerText(limit));
  control->getPhaseJuggler().delayCall(bind([this, limit, delayTime, textSpeed] {
                                         startTimer(limit, delayTime);
                                         startText(textSpeed);
                                       }),
                                       delay);
}

void QuizQuestionUI::startTyping(double textSpeed, double delay) {
  control->getPhaseJuggler().delayCall(bind([this, textSpeed] { startText(textSpeed); }), delay);
}

// The percentages multiply: with 50 for the status and 150 for the hurry-up, a speed of 20 becomes
// 15. A negative hurry-up count leaves the speed alone.
void QuizQuestionUI::startText(double textSpeed) {
  if (textSpeed <= 0) return;
  const RuleDef& rule = *GameSetting::rule();
  const Ref<PlayerModel> me = control->getMyPlayerModel();
  if (me && me->hasStatusEffect(STATUS_BLUNT)) textSpeed *= rule.textSpeedStatusBlunt / 100.0;
  const std::int32_t hurryUp = control->getHurryUpCount();
  if (hurryUp >= 0) textSpeed *= rule.hurryUpTextSpeedPercent.getOr(hurryUp, 100) / 100.0;
  questionField->startText(textSpeed);
}

// Without a timer field nothing starts, which lets tick use the field untested. Removing the
// earlier timer first keeps a restart from leaving two repeating calls.
void QuizQuestionUI::startTimer(std::int32_t time, std::int32_t delayTime) {
  if (!timerField) return;
  removeTimer();
  JugglerEx& clock = control->getSceneJuggler();
  suspended = control->getUILayer().isSuspended();
  // A start during a suspension counts as suspended from this moment, so the release later adds
  // the span since then.
  suspendStart = suspended ? clock.elapsedTime() : 0;
  suspendedTime = 0;
  total = time;
  // A total of 2000 gives 600, so the red look begins with six seconds left.
  if (countdownMode) colorThreshold = static_cast<std::int32_t>(total * 0.3);
  const double interval = countdownMode ? 0.01 : 0.1;
  // A total of zero would repeat without end.
  timerCall = clock.repeatCall(bind(&QuizQuestionUI::tick), interval, std::max(1, total));
  timerCall->setHeld(suspended);
  // The packet's delay moves the start into the past: with 500 ms and a total of 200 tenths, 195
  // are left at once.
  startTime = clock.elapsedTime() - delayTime / 1000.0;
  if (timeGauge && !suspended) shrinkGauge(remainingAt(clock.elapsedTime()), true);
  displaySprite->addEventListener(Event::ENTER_FRAME, bind(&QuizQuestionUI::watchSuspension));
  listening = true;
}

// With a total of 200 tenths and 5.04 seconds used, 50.4 rounds to 50 and 150 are left. Late ticks
// cause no drift, as nothing is summed per tick.
std::int32_t QuizQuestionUI::remainingAt(double now) const {
  const double used = std::round(unitsPerSecond() * (now - (startTime + suspendedTime)));
  return static_cast<std::int32_t>(std::max(0.0, total - used));
}

std::string QuizQuestionUI::timerText(std::int32_t remaining) const {
  char text[32];
  if (countdownMode) {
    // The padding keeps the width steady below ten seconds: 95 hundredths show as 00.95.
    std::snprintf(text, sizeof text, "%05.2f", remaining / 100.0);
  } else {
    std::snprintf(text, sizeof text, "%.1f", remaining / 10.0);
  }
  return text;
}

void QuizQuestionUI::tick() {
  const std::int32_t remaining = remainingAt(control->getSceneJuggler().elapsedTime());
  timerField->setText(timerText(remaining));
  if (countdownMode) {
    // Red starts on the tick that passes the threshold, as from 601 to 600, and not again on those
    // after it. The minimum value means there is no earlier tick to compare with.
    const bool crossed = previousRemaining != std::numeric_limits<std::int32_t>::min() && remaining <= colorThreshold &&
                         previousRemaining > colorThreshold;
    if (crossed) TweenAnimator::startItself(timerField, "red");
    previousRemaining = remaining;
  }
  // Three seconds are 30 tenths or 300 hundredths; the call repeats on each tick from then on.
  if (isCollaboQuiz && remaining <= 3 * unitsPerSecond()) control->getUILayer().startCollaboTimeupCountdownTimer();
}

void QuizQuestionUI::watchSuspension() {
  const bool now = control->getUILayer().isSuspended();
  if (now == suspended) return;
  suspended = now;
  const double clock = control->getSceneJuggler().elapsedTime();
  if (suspended) {
    suspendStart = clock;
    if (timeGauge) TweenAnimator::cancelTween(timeGauge);
    if (timerCall) timerCall->setHeld(true);
  } else {
    // A suspension from 12 to 15 on the scene clock adds 3 seconds, so the time left is what it
    // was at 12. The sum must be updated before remainingAt reads it for the gauge.
    suspendedTime += clock - suspendStart;
    suspendStart = 0;
    if (timeGauge) shrinkGauge(remainingAt(clock), false);
    if (timerCall) timerCall->setHeld(false);
  }
}

// The tween takes off the whole current scale over the seconds left, so 150 tenths empty the gauge
// in 15 seconds.
void QuizQuestionUI::shrinkGauge(std::int32_t remaining, bool fromShare) {
  // At the start the gauge shows the share of time left; after a hold it goes on from where it stood.
  if (fromShare) timeGauge->setScaleX(total > 0 ? gaugeScale * remaining / total : 0);
  TweenAnimator::cancelTween(timeGauge);
  TweenAnimator::startTween(timeGauge, "SCALE_X",
                            {{"deltaX", -timeGauge->scaleX()}, {"time", remaining / unitsPerSecond()}});
}

void QuizQuestionUI::stopTimer() {
  if (timeGauge) TweenAnimator::stopTween(timeGauge);
  // The check has to precede removeTimer, which clears timerCall.
  EngineCore::assertWithTraceLog(static_cast<bool>(timerCall), "already stopped");
  removeTimer();
  if (isCollaboQuiz) control->getUILayer().finishCollaboCountdownTimer();
  questionField->setTypingSpeed(REVEAL_SPEED);
}

void QuizQuestionUI::moveAnswered() {
  startTween("chosen");
}

// Can run repeatedly, since the call and the listener are each removed only if present.
void QuizQuestionUI::removeTimer() {
  if (timerCall) {
    control->getSceneJuggler().remove(timerCall);
    timerCall = nullptr;
  }
  if (listening && displaySprite) {
    displaySprite->removeEventListener(Event::ENTER_FRAME, bind(&QuizQuestionUI::watchSuspension));
  }
  listening = false;
}

void QuizQuestionUI::onDispose() {
  // The timer goes before the base class is disposed, while the juggler and the sprite can still
  // be reached.
  if (control) removeTimer();
  releaseBitmapFont();
  questionField = nullptr;
  difficultySprite = nullptr;
  QuestUIBase::onDispose();
}

}  // namespace vyx
