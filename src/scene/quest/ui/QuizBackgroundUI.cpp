/*
 * Shows and hides the panel behind the quiz options, with `shown` recording whether it is meant to
 * be up. Showing acts at once, while a hide is decided HIDE_DELAY later by the phase reached by
 * then, so a hide asked for between two quiz phases does not make the panel flicker.
 */
#include "scene/quest/ui/QuizBackgroundUI.h"

#include "layout/tween/TweenAnimator.h"
#include "runtime/JugglerEx.h"
#include "scene/quest/Phase.h"
#include "scene/quest/QuestSceneControl.h"
#include "sorv/core/DisplayTreeUtil.h"

namespace vyx {

QuizBackgroundUI::QuizBackgroundUI(Ref<Sprite> display, QuestSceneControl* control)
    : QuestUIBase(std::move(display), control) {
  quizBG = DisplayTreeUtil::get(*displaySprite, "quizBG");
  displaySprite->setTouchable(false);
  quizBG->setVisible(false);
  hideQuizBackground();
}

void QuizBackgroundUI::startQuizBackground() {
  quizBG->setVisible(true);
  TweenAnimator::startItself(quizBG, "start");
  shown = true;
}

void QuizBackgroundUI::showQuizBackground() {
  if (shown) return;
  TweenAnimator::startItself(quizBG, "appear");
  quizBG->setVisible(true);
  shown = true;
}

void QuizBackgroundUI::hideQuizBackground() {
  if (!control) return;
  control->getSceneJuggler().delayCall(bind([this] {
                                         // Read when the delay ends, not when the hide was asked
                                         // for: if the choice phase has given way to
                                         // PHASE_QUIZ_ANSWER within the 0.1, the panel stays.
                                         const std::int32_t phase = control->getCurrentPhaseIndex();
                                         if (phase == Phase::PHASE_QUIZ_CHOICE || phase == Phase::PHASE_QUIZ_ANSWER) {
                                           return;
                                         }
                                         if (!shown) return;
                                         shown = false;
                                         TweenAnimator::startItself(quizBG, "disappear", false, bind([this] {
                                                                      // The panel may have been shown again while it was
                                                                      // disappearing; `shown` is then true, and the old
                                                                      // tween's end must not hide it.
                                                                      if (!shown) quizBG->setVisible(false);
                                                                    }));
                                       }),
                                       HIDE_DELAY);
}

void QuizBackgroundUI::mvoeCenter() {
  quizBG->setVisible(true);
  TweenAnimator::startItself(quizBG, "move3");
}

}  // namespace vyx
