/*
 * Opens and closes the result's small dialogs over their tweens and fills their contents.
 * DialogBase keeps the `shown` state and one callback per showing, which `hide` runs. The quiz
 * dialog closes through its own button and reads its figures from the phase's result data, while
 * the chain battle dialog only picks a tween by type.
 */
#include "scene/quest/result/ResultDialogs.h"

#include <cmath>

#include "base/Number.h"
#include "layout/tween/TweenAnimator.h"
#include "scene/quest/result/ResultPhase.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/text/ColorTextField.h"

namespace vyx {

DialogBase::DialogBase(Ref<Sprite> sprite, QuestSceneControl& control, ResultPhase& phase)
    : QuestUIBase(std::move(sprite), &control), phase(&phase) {
  displaySprite->setVisible(false);
}

const ResultInfo& DialogBase::resultData() const {
  return *phase->resultData;
}

void DialogBase::show(Action callback) {
  // A second call while the dialog is open is ignored along with its callback.
  if (shown) return;
  displaySprite->setVisible(true);
  displaySprite->setTouchable(true);
  TweenAnimator::startItself(displaySprite, "show");
  closeCallback = std::move(callback);
  shown = true;
}

void DialogBase::hide() {
  if (!shown) return;
  // Its shade fades out with it and lets the next tap through at once: the result below takes it.
  displaySprite->setTouchable(false);
  TweenAnimator::startItself(displaySprite, "hide", false, bind([this] { displaySprite->setVisible(false); }));
  shown = false;
  // Called without waiting for the fade. It is taken out first, so it runs once per showing, and
  // it finds `shown` already false.
  if (const Action callback = std::exchange(closeCallback, {})) callback();
}

void DialogBase::onDispose() {
  // From here on resultData must not be called, as it goes through phase.
  phase = nullptr;
  closeCallback = {};
  QuestUIBase::onDispose();
}

QuizScoreDetailsDialog::QuizScoreDetailsDialog(Ref<Sprite> sprite, QuestSceneControl& control, ResultPhase& phase)
    : DialogBase(std::move(sprite), control, phase) {
  DisplayTreeUtil::get<ContainerButton>(*displaySprite, "btn_close")->addEventListener(Event::TRIGGERED, bind([this] {
                                                                                         hide();
                                                                                       }));
}

std::string QuizScoreDetailsDialog::correctPercentText(std::int32_t correct, std::int32_t answers) {
  if (answers <= 0) return "0";
  // Adding a half before the floor rounds to the nearest thousandth: 1 of 16 is 62.5, becomes 63
  // and gives 6.3. The cast comes before the product, which could overflow 32 bits.
  const double permille = std::floor(static_cast<double>(correct) * 1000 / answers + 0.5);
  return numberText(permille / 10);
}

void QuizScoreDetailsDialog::setup() {
  const Ref<PlayerQuizRecord> own = resultData().quizRecords().getOr(control->getMyPlayerIndex());
  // Without a record for this player the texts stay as they are.
  if (!own) return;
  const auto write = [this](const char* name, const std::string& text) {
    DisplayTreeUtil::get<ColorTextField>(*DisplayTreeUtil::get(*displaySprite, name), "num")->setText(text);
  };
  write("correctPercent", correctPercentText(own->correctCount, own->answerCount));
  write("answerCount", std::to_string(own->answerCount));
  write("correctCount", std::to_string(own->correctCount));
  write("consecutiveCorrectCount", std::to_string(own->maxConsecutiveCorrectCount));
  write("difficultyPointCount", std::to_string(own->skillPointAccum));
}

void ChainBattleDialog::setParam(std::int32_t type) {
  // Any value other than TYPE_OK and TYPE_NO plays "check".
  const char* tween = type == TYPE_OK ? "ok" : type == TYPE_NO ? "no" : "check";
  TweenAnimator::startItself(displaySprite, tween);
}

}  // namespace vyx
