/*
 * Shows one answer option with a text that can be masked and a row of marks for the players who
 * chose it. Setting the text hides it whole; the two reveal calls then uncover characters and
 * clear the marks, while hiding leaves the marks alone. Each change of the mask ends with
 * retakePicture. The marks found in the layout are shown one at a time, and chosenMarks keeps
 * those on show, oldest first, so that earlier ones can make room for the next.
 */
#include "scene/quest/collabo/CollaboQuizOptionUI.h"

#include <cmath>

#include "data/master/VyxUtil.h"
#include "layout/tween/TweenAnimator.h"
#include "scene/quest/model/PlayerModel.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/text/MaskedTextField.h"

namespace vyx {

CollaboQuizOptionUI::CollaboQuizOptionUI(Ref<Sprite> display, QuestSceneControl* control, std::int32_t optionIndex,
                                         Triggered callback)
    : QuizOptionUI(std::move(display), control, optionIndex, std::move(callback)) {
  // Null when the option's field is no masked one; the mask calls then skip the field but still
  // reset marks and retake the picture.
  maskedOptionField = optionField.as<MaskedTextField>();
  for (int i = 0; i < NUM_MARKS; ++i)
    choiceMarks[static_cast<std::size_t>(i)] = DisplayTreeUtil::find(*displaySprite, "ChoiceMark" + std::to_string(i));
}

void CollaboQuizOptionUI::setText(std::string_view text) {
  QuizOptionUI::setText(text);
  hideCharAll();
}

void CollaboQuizOptionUI::showCharAt(std::int32_t index) {
  if (maskedOptionField) maskedOptionField->showCharAt(index);
  resetMarks();
  retakePicture();
}

void CollaboQuizOptionUI::showCharAll() {
  if (maskedOptionField) maskedOptionField->showCharAll();
  resetMarks();
  retakePicture();
}

void CollaboQuizOptionUI::hideCharAll() {
  if (maskedOptionField) maskedOptionField->hideCharAll();
  retakePicture();
}

Point CollaboQuizOptionUI::getCharCoordGlobal(std::int32_t index) const {
  if (!maskedOptionField) return DisplayTreeUtil::getCoordGlobal(*displaySprite);
  const Point local = maskedOptionField->getCharPoint(index);
  // The character's point is cut to whole units in the field's own coordinates before it is
  // converted.
  return DisplayTreeUtil::getCoordGlobal(*maskedOptionField, std::floor(local.x), std::floor(local.y));
}

void CollaboQuizOptionUI::showTwoQuizAnswerResult(const Ref<Sprite>& stamp) {
  if (!stamp || !buttonSprite) return;
  stamp->setX(buttonSprite->width() / 2);
  stamp->setY(buttonSprite->height() / 2);
  buttonSprite->addChild(stamp);
  // The callback holds its own reference to the stamp, which keeps it alive until the tween is
  // over.
  TweenAnimator::startItself(stamp, "play", false, TweenCallback(bind([stamp] { stamp->removeFromParent(); })));
}

void CollaboQuizOptionUI::moveSelected() {
  startTweenWithoutFinish("select");
}

void CollaboQuizOptionUI::resetAnswered() {
  startTweenWithoutFinish("reset");
}

void CollaboQuizOptionUI::showChoiceMark(std::int32_t playerIndex) {
  if (playerIndex < 0 || playerIndex >= NUM_MARKS || !control) return;
  const Ref<DisplayObject>& mark = choiceMarks[static_cast<std::size_t>(playerIndex)];
  // A visible mark means that this player is already counted, so a repeated call adds no second
  // entry to chosenMarks.
  if (!mark || mark->visible()) return;
  std::int32_t job = -1;
  try {
    if (const Ref<PlayerModel> player = control->getPlayerModel(playerIndex)) job = player->getPlayerJob();
  } catch (const std::exception&) {
    // A seat without a player keeps the first colour.
  }
  mark->setVisible(true);
  TweenAnimator::startItselfWithoutFinish(mark, VyxUtil::getJobTweenName(job));
  TweenAnimator::startItselfWithoutFinish(mark, "show");
  const auto shown = static_cast<double>(chosenMarks.size());
  for (std::size_t i = 0; i < chosenMarks.size(); ++i) {
    const Ref<DisplayObject>& earlier = chosenMarks[i];
    if (TweenAnimator::isRunning(earlier)) {
      TweenAnimator::finishItself(earlier);
      // A mark still in motion is first put where it stood before this choice: with three on show
      // they belong at 506, 533 and 560, oldest first. The shift below then starts from there.
      earlier->setX(MARK_X - MARK_SHIFT * (shown - static_cast<double>(i) - 1));
    }
    TweenAnimator::startItselfWithoutFinish(earlier, "shift");
  }
  // Added after the loop, so that the new mark is not shifted along with the earlier ones.
  chosenMarks.push_back(mark);
}

void CollaboQuizOptionUI::resetMarks() {
  // Hiding the marks is also what lets showChoiceMark accept the same players again.
  for (const Ref<DisplayObject>& mark : choiceMarks)
    if (mark) mark->setVisible(false);
  chosenMarks.clear();
}

void CollaboQuizOptionUI::onDispose() {
  maskedOptionField = nullptr;
  for (Ref<DisplayObject>& mark : choiceMarks) mark = nullptr;
  chosenMarks.clear();
  QuizOptionUI::onDispose();
}

}  // namespace vyx
