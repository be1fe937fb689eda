/*
 * Shows a running count in three text fields, fed by two clocks: the caller supplies the start and
 * current times, and onEnterFrame then advances the current time by what the engine clock has
 * moved. The elapsed time is derived afresh at each refresh as current minus start minus
 * suspended, until a positive final time replaces it.
 */
#include "scene/quest/ui/TimeAttackUI.h"

#include <algorithm>

#include "base/Event.h"
#include "layout/tween/TweenAnimator.h"
#include "runtime/EngineCore.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"

namespace vyx {
namespace {

constexpr std::int32_t MINUTE = 60000;
constexpr std::int32_t SECOND = 1000;
constexpr std::int32_t HUNDREDTH = 10;

std::string twoDigits(std::int32_t value) {
  return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

TimeAttackUI::TimeAttackUI(Ref<Sprite> display, QuestSceneControl* control) : QuestUIBase(std::move(display), control) {
  const DisplayObject& root = *displaySprite;
  sprite = DisplayTreeUtil::get<Sprite>(root, "sprite");
  minField = DisplayTreeUtil::get<ColorTextField>(root, "min");
  secField = DisplayTreeUtil::get<ColorTextField>(root, "sec");
  milliSecField = DisplayTreeUtil::get<ColorTextField>(root, "milliSec");
  displaySprite->addEventListener(Event::ENTER_FRAME, bind([this] { onEnterFrame(); }));
  displaySprite->setY(displaySprite->y() + displaySprite->height());
  displaySprite->setTouchable(false);
  displaySprite->setVisible(false);
}

// Cuts off rather than rounds: 83456 ms gives 1 minute, 23 seconds and 45 hundredths, shown as 01,
// 23 and 45.
std::array<std::string, 3> TimeAttackUI::texts(std::int32_t elapsed) {
  const std::int32_t minutes = elapsed / MINUTE;
  const std::int32_t seconds = elapsed % MINUTE / SECOND;
  const std::int32_t hundredths = elapsed % SECOND / HUNDREDTH;
  return {twoDigits(minutes), twoDigits(seconds), twoDigits(hundredths)};
}

void TimeAttackUI::begin(std::int32_t start, std::int32_t time) {
  startTime = start;
  currentTime = time;
  // Taken here so that the first frame adds just the time since this call, not the engine's whole
  // run.
  lastEngineTime = EngineCore::now;
  displaySprite->setVisible(true);
  TweenAnimator::startItself(sprite, "appear");
  refresh();
}

void TimeAttackUI::startTimeAttack(std::int32_t time) {
  begin(time, time);
}

void TimeAttackUI::resumeTimeAttack(std::int32_t start, std::int32_t time) {
  if (isRunning()) return;
  begin(start, time);
}

// A positive time stops the count, as isRunning turns false, and refresh then shows this time
// instead of the counted one.
void TimeAttackUI::finishTimeAttack(std::int32_t time) {
  resultTime = time;
  refresh();
}

std::int32_t TimeAttackUI::getElapsedTime() const {
  if (resultTime > 0) return resultTime;
  // currentTime runs on through a suspension, and the span comes off in finishSuspend: started at
  // 1000, now at 9000 with 3000 suspended, the count is 5000. A negative difference counts as 0.
  return std::max(currentTime - startTime - totalSuspendTime, 0);
}

void TimeAttackUI::startSuspend() {
  // The server pairs its suspensions; a second start before a finish would lose the first one's span.
  if (!isRunning() || suspended) return;
  suspended = true;
  suspendStartTime = EngineCore::now;
  displaySprite->setVisible(false);
}

void TimeAttackUI::finishSuspend() {
  if (!isRunning() || !suspended) return;
  suspended = false;
  totalSuspendTime += static_cast<std::int32_t>(EngineCore::now - suspendStartTime);
  displaySprite->setVisible(true);
}

void TimeAttackUI::onEnterFrame() {
  if (!isRunning()) return;
  currentTime += static_cast<std::int32_t>(EngineCore::now - lastEngineTime);
  lastEngineTime = EngineCore::now;
  refresh();
}

void TimeAttackUI::refresh() {
  const std::array<std::string, 3> shown = texts(getElapsedTime());
  minField->setText(shown[0]);
  secField->setText(shown[1]);
  milliSecField->setText(shown[2]);
}

}  // namespace vyx
