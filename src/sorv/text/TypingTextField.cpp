/*
 * Shows a text character by character as time passes. Each frame `countCharacters` turns the
 * elapsed time into `charCounter_` and subtracts the waits, which gives `numShowChars_`, the
 * number of records to draw. `fillBatch` lays the text out when needed, draws that many and has
 * `lookAhead` fetch the wait and speed of the next one. Once all are drawn it clears `typing_`,
 * and the next frame runs the callback.
 */
#include "sorv/text/TypingTextField.h"

#include <algorithm>

#include "base/Checked.h"
#include "base/Clock.h"
#include "base/Utf.h"
#include "runtime/EngineCore.h"
#include "sorv/core/SorvGlobal.h"
#include "sorv/text/ApplicationContext.h"

namespace vyx {
namespace {

/// Beyond any text with its waits, and still an `int`.
constexpr double MAX_COUNT = 2e9;

// Milliseconds in an unsigned type, so a difference stays right when the count wraps: from
// 4294967290 to 10 is 16.
std::uint32_t typingClock() {
  return SorvGlobal::isBuilderMode() ? static_cast<std::uint32_t>(Clock::millis()) : EngineCore::now;
}

}  // namespace

const PropertyList& TypingTextField::classProperties() {
  static const PropertyList list(
      ColorTextField::classProperties(),
      {
          property<&TypingTextField::typingSpeed, &TypingTextField::setTypingSpeed>("typingSpeed"),
      });
  return list;
}

void TypingTextField::startText(double speed, Action callback) {
  charCounter_ = numShowChars_ = 0;
  restartText(speed, std::move(callback));
}

// Goes on from the characters already shown, where `startText` begins at none. A speed of 0 stands
// for the field's own `typingSpeed`. The clock is read anew, so time that passed before does not
// count.
void TypingTextField::restartText(double speed, Action callback) {
  currentSpeed_ = speed != 0 ? speed : typingSpeed_;
  typingCallBack_ = std::move(callback);
  typing_ = started_ = true;
  lastCountTick_ = typingClock();
  waitCount_ = 0;
  addEventListener(Event::ENTER_FRAME, bind(&TypingTextField::onEnterFrame));
}

void TypingTextField::setText(std::string_view text) {
  charCounter_ = numShowChars_ = waitCount_ = 0;
  ColorTextField::setText(text);
  dropLayout();
}

// The counters stay, so what was shown remains shown when the longer text is laid out.
void TypingTextField::addText(std::string_view value) {
  ColorTextField::setText(text() + std::string(value));
  dropLayout();
}

void TypingTextField::dropLayout() {
  charLocations_.clear();
  // Typing ends here, so `startText` or `restartText` has to come after the text is set.
  typing_ = laidOut_ = stepped_ = false;
  setRequiresRecomposition();
}

const CharLocationInfo& TypingTextField::record(int index) const {
  return at(charLocations_, index);
}

std::optional<std::string> TypingTextField::getTypingWord() const {
  std::string word;
  if (numShowChars_ == 0) return word;
  // The counter can be ahead of the records while a layout is still due.
  if (!typing_ || numShowChars_ > recordCount()) return std::nullopt;
  utf::append(word, record(numShowChars_ - 1).word);
  return word;
}

int TypingTextField::getTypingWaitCount() const {
  if (!typing_ || numShowChars_ == 0 || numShowChars_ >= recordCount()) return 0;
  // The waits in the records are running totals. With totals of 0, 0 and 3 and two characters
  // shown, the next one waits 3.
  return record(numShowChars_).waitCount - record(numShowChars_ - 1).waitCount;
}

void TypingTextField::updateValuesFrom(const ColorTextField& from) {
  ColorTextField::updateValuesFrom(from);
  const auto* other = dynamic_cast<const TypingTextField*>(&from);
  if (other && std::exchange(numShowChars_, other->numShowChars_) != numShowChars_) requestQuads();
}

void TypingTextField::onEnterFrame() {
  if (!started_) return;
  if (!typing_) {
    // The callback may well start the next text.
    started_ = false;
    // Taken out before the call, so that a callback which the new text stores is not lost.
    if (const Action callback = std::exchange(typingCallBack_, {})) callback();
  } else if (currentSpeed_ < 0) {
    showAll();
  } else {
    countCharacters();
  }
}

void TypingTextField::countCharacters() {
  const std::uint32_t now = typingClock();
  const double due = currentSpeed_ / 1000 * (now - lastCountTick_);
  // The tick moves only when a character is due, so short frames add up: at speed 20, frames of 16
  // ms give 0.32, 0.64, 0.96 and then 1.28.
  if (!(due >= 1)) return;
  charCounter_ = toInt32(std::min(charCounter_ + due, MAX_COUNT));
  lastCountTick_ = now;
  // Waits use up counts: with 2 shown and a wait total of 3, counts of 3 and 4 change nothing, and
  // 6 shows the third.
  if (charCounter_ - waitCount_ < numShowChars_) return;
  numShowChars_ = charCounter_ - waitCount_;
  requestStep();
}

void TypingTextField::showAll() {
  if (!laidOut_) return;
  numShowChars_ = recordCount();
  // Includes the waits, so that the counter less the last total is again the number shown.
  charCounter_ = recordCount() + (charLocations_.empty() ? 0 : charLocations_.back().waitCount);
  requestStep();
}

void TypingTextField::requestStep() {
  // Marks a step of the typing, so that `fillBatch` plays the sound for it and stays silent when
  // it redraws for another reason.
  stepped_ = laidOut_;
  requestQuads();
}

void TypingTextField::fillBatch(double width, double height) {
  if (needsLayout()) {
    // The speed that records without a speed code get, against which `lookAhead` notices a change
    // made by the text.
    markedSpeed_ = typingSpeed_;
    layOut(charLocations_, width, height, typingSpeed_);
    // The glyphs come in a few at a time: room for all of them now, not at each step.
    meshBatch().reserveImages(charLocations_.size());
  }
  laidOut_ = true;
  if (SorvGlobal::isBuilderMode()) numShowChars_ = recordCount();
  PartialBitmapFont::applyMeshBatch(meshBatch(), charLocations_, numShowChars_);
  if (numShowChars_ < recordCount()) {
    lookAhead();
  } else {
    typing_ = false;
  }
  if (std::exchange(stepped_, false) && !soundEffectName_.empty()) ApplicationContext::playSound(soundEffectName_);
}

void TypingTextField::lookAhead() {
  const CharLocationInfo& next = record(numShowChars_);
  waitCount_ = next.waitCount;
  // A typing that shows everything at once is not slowed down by a speed code.
  if (next.typingSpeed == 0 || (typing_ && currentSpeed_ < 0)) return;
  // Only a change in the text counts, so that a speed which the caller has set since the layout holds.
  if (std::exchange(markedSpeed_, next.typingSpeed) != next.typingSpeed) setTypingSpeed(next.typingSpeed);
}

void TypingTextField::onDispose() {
  charLocations_.clear();
  typingCallBack_ = {};
  ColorTextField::onDispose();
}

}  // namespace vyx
