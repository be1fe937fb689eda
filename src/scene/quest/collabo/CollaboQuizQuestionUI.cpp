/*
 * Shows a party quiz's question typed, masked or whole, by the type given at construction. A
 * masked question uses a second field of the layout in place of the base's, and falls back to the
 * base's field when the layout has none. The base gets the question and makes the font in every
 * case, and the masked field is then given the same text and font. The character calls act on the
 * masked field and do nothing without one.
 */
#include "scene/quest/collabo/CollaboQuizQuestionUI.h"

#include <cmath>

#include "protocol/records/QuizRecords.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/MaskedTextField.h"
#include "sorv/text/PartialBitmapFont.h"
#include "sorv/text/TypingTextField.h"

namespace vyx {

CollaboQuizQuestionUI::CollaboQuizQuestionUI(Ref<Sprite> display, QuestSceneControl* control, std::int32_t type)
    : QuizQuestionUI(std::move(display), control), type(type) {
  // For TYPE_NONE the masked field is not even looked up, so it stays null and the character calls
  // have no effect.
  if (type != TYPE_NONE) {
    maskedTextField = DisplayTreeUtil::find<MaskedTextField>(*displaySprite, "questionMaskedText");
    if (maskedTextField) maskedTextField->setVisible(type == TYPE_MASKED);
  }
  // The ordinary field gives way just when a masked one is there to take over; otherwise the
  // question would not be seen at all.
  questionField->setVisible(type != TYPE_MASKED || !maskedTextField);
  isCollaboQuiz = true;
}

void CollaboQuizQuestionUI::setQuestion(const QuizData& quiz) {
  QuizQuestionUI::setQuestion(quiz);
  if (type == TYPE_MASKED && maskedTextField) {
    maskedTextField->setText(quiz.question);
    maskedTextField->hideCharAll();
  }
  // Nothing types a question that stands whole.
  if (type == TYPE_NONE) questionField->startText(TypingTextField::SHOW_ALL);
}

Ref<PartialBitmapFont> CollaboQuizQuestionUI::createAndRegisterBitmaptFont(std::string_view charSet) {
  Ref<PartialBitmapFont> font = QuizQuestionUI::createAndRegisterBitmaptFont(charSet);
  if (type == TYPE_MASKED && maskedTextField && font) maskedTextField->setFontName(font->name());
  return font;
}

void CollaboQuizQuestionUI::showCharAt(std::int32_t index) {
  if (maskedTextField) maskedTextField->showCharAt(index);
}

void CollaboQuizQuestionUI::showCharAll() {
  if (maskedTextField) maskedTextField->showCharAll();
}

void CollaboQuizQuestionUI::hideCharAll() {
  if (maskedTextField) maskedTextField->hideCharAll();
}

Point CollaboQuizQuestionUI::getCharCoordGlobal(std::int32_t index) const {
  // Without a masked field the answer is the place of the whole display, whatever the index.
  if (!maskedTextField) return DisplayTreeUtil::getCoordGlobal(*displaySprite);
  const Point local = maskedTextField->getCharPoint(index);
  return DisplayTreeUtil::getCoordGlobal(*maskedTextField, std::floor(local.x), std::floor(local.y));
}

void CollaboQuizQuestionUI::start(std::int32_t timeLimit, std::int32_t delayTime, double textSpeed, double delay) {
  // Dividing by 100 turns the limit's milliseconds into tenths of a second: 15000 becomes 150, and
  // a rest below 100 is dropped. The text speed and the lead-in delay play no part here.
  if (type == TYPE_NONE) {
    // No lead-in: the first tick writes the time.
    startTimer(timeLimit / 100, delayTime);
    return;
  }
  QuizQuestionUI::start(timeLimit, delayTime, textSpeed, delay);
}

void CollaboQuizQuestionUI::onDispose() {
  if (maskedTextField) maskedTextField->dispose();
  maskedTextField = nullptr;
  QuizQuestionUI::onDispose();
}

}  // namespace vyx
