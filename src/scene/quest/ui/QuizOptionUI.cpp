/*
 * Drives one answer button: it passes a touch on to the callback with the option's index, and
 * plays the tweens and marks that the quiz asks for. The button is drawn from a picture, normally
 * in a QuizOptionSheet shared by options of the same size, so a change inside the button has to be
 * followed by refreshDrawCache() to be seen.
 */
#include "scene/quest/ui/QuizOptionUI.h"

#include "layout/tween/TweenAnimator.h"
#include "scene/quest/ui/QuizOptionSheet.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/text/ColorTextField.h"
#include "sorv/text/PartialBitmapFont.h"
#include "sound/SoundManager.h"

namespace vyx {

QuizOptionUI::QuizOptionUI(Ref<Sprite> display, QuestSceneControl* control, std::int32_t optionIndex,
                           Triggered callback)
    : QuestUIBase(std::move(display), control), optionIndex(optionIndex), callback(std::move(callback)) {
  buttonSprite = DisplayTreeUtil::get<ContainerButton>(*displaySprite, "option");
  optionField = DisplayTreeUtil::get<ColorTextField>(*buttonSprite, "optionText");
  disableImage = DisplayTreeUtil::get<DisplayObject>(*displaySprite, "incorrect");
  // Not every layout has this image, so each use checks for null.
  answerImage = DisplayTreeUtil::find<DisplayObject>(*buttonSprite, "answer");
  if (answerImage) answerImage->setAlpha(0);
  displaySprite->addEventListener(Event::TRIGGERED, bind(&QuizOptionUI::onTriggered));
}

void QuizOptionUI::onTriggered() {
  if (!buttonSprite->enabled()) return;
  SoundManager::playEffect("quiz_answer");
  if (callback) callback(optionIndex);
}

bool QuizOptionUI::isEnabled() const {
  // onDispose() clears the button, and a disposed option counts as disabled.
  return buttonSprite && buttonSprite->enabled();
}

void QuizOptionUI::setText(std::string_view text) {
  optionField->setText(text);
}

void QuizOptionUI::setSharedFont(const Ref<PartialBitmapFont>& font) {
  if (font) optionField->setFontName(font->name());
}

void QuizOptionUI::moveAnswered(std::int32_t index) {
  startTweenWithoutFinish("chosen" + std::to_string(index));
}

void QuizOptionUI::buttonEnable() {
  disableImage->setAlpha(0);
  if (answerImage) answerImage->setAlpha(0);
  buttonSprite->setEnabled(true);
  refreshDrawCache();
}

void QuizOptionUI::buttonDisable() {
  refreshDrawCache();
  buttonSprite->setEnabled(false);
  disableImage->setAlpha(1);
}

void QuizOptionUI::moveIncorrect() {
  TweenAnimator::startItself(displaySprite, "incorrect");
}

void QuizOptionUI::moveCorrect() {
  TweenAnimator::startItself(displaySprite, "correct");
  setVisibleAnswerImage(true);
}

void QuizOptionUI::setVisibleAnswerImage(bool visible) {
  if (!answerImage) return;
  answerImage->setAlpha(visible ? 1 : 0);
  // The image lies inside the button, so its new alpha shows only once the picture is taken again.
  refreshDrawCache();
}

void QuizOptionUI::refreshDrawCache() {
  // The slot is taken at the first refresh and kept until disposal. If the sheet was full,
  // `sheetSlot` stays empty and each later refresh uses the button's own cache instead.
  if (!sheet) {
    const Rect box = buttonSprite->getBounds(buttonSprite.get());
    sheet = QuizOptionSheet::forSize(Point(box.width, box.height));
    sheetSlot = sheet->acquire(*buttonSprite);
  }
  if (sheetSlot) return sheet->ask(*sheetSlot);
  buttonSprite->enableDrawCache();
}

void QuizOptionUI::retakePicture() {
  // Without a sheet no picture has been taken yet, so there is nothing out of date.
  if (sheet) refreshDrawCache();
}

void QuizOptionUI::onDispose() {
  // Gives the slot back while the sheet is still held, so that another option can take it.
  if (sheet && sheetSlot) sheet->release(*sheetSlot);
  sheet = nullptr;
  buttonSprite = nullptr;
  optionField = nullptr;
  disableImage = nullptr;
  answerImage = nullptr;
  callback = {};
  QuestUIBase::onDispose();
}

}  // namespace vyx
